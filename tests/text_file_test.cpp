/*
 * Tests writing and reading of text files against raw bytes, in a folder of their own. The reading
 * tests go through FieldsOf or open the file themselves, and the writing tests compare the saved
 * bytes. Failure cases cover names that are no regular file, endless input and a write cut off by
 * a size limit.
 */
#include "common/text_file.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <random>

#include "tests/support/files.h"

namespace {

using TextFile = InEmptyFolder;
using Fields = std::vector<Text>;

Fields FieldsOf(const std::string& bytes) {
  WriteBytes("in.txt", bytes);
  // Throws if the file does not open.
  InputFile file = InputFile::Open(U"in.txt").value();
  Fields fields;
  while (const auto field = file.ReadField()) fields.push_back(*field);
  return fields;
}

TEST_F(TextFile, WritesOneByteACharacterAndEndsLinesWithCrLf) {
  OutputFile file;
  // The last three characters are bytes 80, 96 and 9F in Windows-1252. Characters without a byte
  // there become one question mark each, even those beyond 16 bits.
  file.WriteLine(U"åäöÅÄÖ €–Ÿ");
  file.WriteLine();
  file.WriteLine(U"Łódź ⚽😀\u0085");
  file.WriteLine(U"<", 1, -16, U">");
  ASSERT_TRUE(file.SaveAs(U"rätt.txt"));
  EXPECT_EQ(ReadBytes("rätt.txt"),
            "\xE5\xE4\xF6\xC5\xC4\xD6 \x80\x96\x9F\r\n"
            "\r\n"
            "?\xF3"
            "d? ???\r\n"
            "< 1 -16 >\r\n");
}

TEST_F(TextFile, ReadsFields) {
  // A comma, CR LF, LF or CR ends a field, and the last line end adds no empty one. Blanks are
  // trimmed outside quotes and kept inside, and a quote that never closes gives no field.
  const std::pair<std::string, Fields> cases[] = {
      {"", {}},
      {"1\r\nX\n2\r1X,12", {U"1", U"X", U"2", U"1X", U"12"}},
      {"1\r\n\r\n,2\r\n", {U"1", U"", U"", U"2"}},
      {"  X2 ,1 X\r\n  ", {U"X2", U"1 X"}},
      {" \" a,\nb\" ,\"\"\r\nc\"d", {U" a,\nb", U"", U"c\"d"}},
      {"1,\"cut short", {U"1"}},
      {"\xE5\x80", {U"å€"}},
  };
  for (const auto& [bytes, fields] : cases) EXPECT_EQ(FieldsOf(bytes), fields) << bytes;
}

TEST_F(TextFile, RefusesToReadWhatIsNoFile) {
  std::filesystem::create_directory("folder");
  std::filesystem::create_symlink("/dev/zero", "endless");
  // Opening a pipe that has no writer would normally block, so a plain open could hang the test.
  ASSERT_EQ(mkfifo("pipe", 0600), 0);
  for (const Text name : {U"missing", U"folder", U"endless", U"pipe", U""}) {
    EXPECT_FALSE(InputFile::Open(name)) << testing::PrintToString(name);
  }
}

TEST_F(TextFile, ComesToTheEndOfNoiseAndOfAHugeFile) {
  // The fixed seed makes the same noise on every run.
  std::mt19937 random(1);
  std::string noise(100'000, 0);
  for (char& byte : noise) byte = static_cast<char>(random());
  EXPECT_FALSE(FieldsOf(noise).empty());

  WriteBytes("huge.txt", "1,");
  // Extends the file with zero bytes to 4 GiB, so the second field never meets a separator.
  std::filesystem::resize_file("huge.txt", 1ULL << 32);
  InputFile huge = InputFile::Open(U"huge.txt").value();
  EXPECT_EQ(huge.ReadField(), U"1");
  EXPECT_FALSE(huge.ReadField());
}

TEST_F(TextFile, AFailedWriteLeavesTheEarlierFileAndNothingElse) {
  WriteBytes("out.txt", "earlier");
  rlimit usual{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &usual), 0);
  // Only the soft limit is lowered, because an unprivileged process could not raise the hard one
  // again.
  const rlimit small{2048, usual.rlim_max};

  // Qt buffers the first size and writes the second at once, so they fail in different places.
  for (const int size : {8'000, 80'000}) {
    OutputFile file;
    file.WriteLine(Text(size, U'x'));
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = file.SaveAs(U"out.txt");
    // The limit holds for the whole process, so it is lifted before anything else is written.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &usual), 0);

    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadBytes("out.txt"), "earlier");
    // No half-written or temporary file may remain.
    EXPECT_EQ(FolderContent(), Names{"out.txt"});
  }
}

}  // namespace
