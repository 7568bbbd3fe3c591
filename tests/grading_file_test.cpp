/*
 * Writes and reads grading files in an empty folder, checking their exact bytes, how many fields
 * they need and which week keys are refused.
 */
#include "common/grading_file.h"

#include "tests/support/files.h"

namespace {

using GradingFile = InEmptyFolder;

TEST_F(GradingFile, HoldsOneCellALineCouponByCouponAndReplacesAnEarlierFile) {
  CouponTable table;
  table[0][1] = U"1X2";
  table[1][0] = U"X2";
  table[15][12] = U"2";
  // Longer than the new content, so any remains of it would show.
  WriteBytes("rat2002-03 .txt", Repeated("earlier\r\n", 300));

  const Text name = GradingFileName(U"2002-03 ");
  ASSERT_TRUE(WriteGradingFile(name, table));
  EXPECT_EQ(ReadBytes("rat2002-03 .txt"),
            "\r\n1X2\r\n" + Repeated("\r\n", 11) + "X2\r\n" + Repeated("\r\n", 193) + "2\r\n");

  CouponTable read;
  ASSERT_TRUE(ReadGradingFile(name, read));
  EXPECT_EQ(read, table);
}

TEST_F(GradingFile, NeedsAll208FieldsAndIgnoresTheRest) {
  for (const int lines : {0, 207, 208, 209}) {
    WriteBytes("rat.txt", Repeated("1\r\n", lines));
    CouponTable table;
    EXPECT_EQ(ReadGradingFile(GradingFileName(U""), table), lines >= 208) << lines;
  }
}

TEST_F(GradingFile, AWeekKeyCannotSteerThePath) {
  // Each key would reach a complete file if it were let through.
  const std::pair<WeekKey, std::string> cases[] = {
      {U"2026-/../x01", "x01.txt"},
      {U"2026-\\01", "rat2026-\\01.txt"},
      {Text(U"2026-01") + U'\0', "rat2026-01"},
  };
  // Without this directory the path through "rat2026-/.." would lead nowhere, and the first key
  // would fail for the wrong reason. The key with NUL aims at a name cut off there.
  std::filesystem::create_directory("rat2026-");
  const std::string content = Repeated("1\r\n", 208);
  for (const auto& [key, target] : cases) {
    WriteBytes(target, content);
    const Names before = FolderContent();
    CouponTable table;
    EXPECT_FALSE(WriteGradingFile(GradingFileName(key), table)) << target;
    EXPECT_FALSE(ReadGradingFile(GradingFileName(key), table)) << target;
    EXPECT_EQ(ReadBytes(target), content);
    EXPECT_EQ(FolderContent(), before);
  }
}

}  // namespace
