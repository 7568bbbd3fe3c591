/*
 * Builds through the main window and compares messages and files with what is expected. The tests
 * share one pattern: an entry is checked, Command1 is pressed, and the working directory is read
 * back. Later presses in the same test show that neither an earlier build nor a failed one leaves
 * anything behind.
 */
#include <ctime>

#include "tests/support/entry.h"
#include "tests/support/windows.h"

namespace {

using Building = InMainWindow;
namespace fs = std::filesystem;

constexpr const char* kPrintoutSaved = "Har sparat talong7.txt klart.";
const QStringList kBothSaved = {kPrintoutSaved, "Har också sparat rättningsfilen rat2026-52.txt"};

// The date has ten characters, but strftime also counts its closing NUL, hence the + 1. That NUL
// lands on the string's own terminator.
std::string Today() {
  const std::time_t now = std::time(nullptr);
  std::string text(10, ' ');
  std::strftime(text.data(), text.size() + 1, "%m-%d-%Y", std::localtime(&now));
  return text;
}

// Names for match 2 alone leave the printout compact; names for match 1 make it wide. The grading
// file is the same in both layouts.
TEST_F(Building, WritesBothFilesByteForByteInBothLayouts) {
  Paste(window_, "T_anvandare", "Åsa Öberg");
  Paste(window_, "Text3", "Djurgården");
  Paste(window_, "Text4", "Mjällby");
  EXPECT_EQ(Build("2026-52", kExpectedEntry), kBothSaved);
  EXPECT_EQ(ReadBytes("talong7.txt"), ReadBytes(kExpected / "talong7-compact.txt"));
  EXPECT_EQ(ReadBytes("rat2026-52.txt"), ReadBytes(kExpected / "rat2026-52.txt"));

  Paste(window_, "Text1", "Malmö FF");
  Paste(window_, "Text2", "Häcken");
  EXPECT_EQ(Press(window_, "Command1"), kBothSaved);
  EXPECT_EQ(ReadBytes("talong7.txt"), ReadBytes(kExpected / "talong7-wide.txt"));
  EXPECT_EQ(ReadBytes("rat2026-52.txt"), ReadBytes(kExpected / "rat2026-52.txt"));
}

TEST_F(Building, EachFileIsSavedJustBeforeItsMessage) {
  Check("2026-52", kPlainEntry);
  std::vector<Names> seen;
  // The callback runs at each message, so the first list shows the folder before the grading file
  // exists.
  Press(window_, "Command1", [&] { seen.push_back(FolderContent()); });
  EXPECT_EQ(seen, (std::vector<Names>{{"gr70540.txt", "talong7.txt"},
                                      {"gr70540.txt", "talong7.txt", "rat2026-52.txt"}}));
}

// The marks are wiped after the check, yet the grading file keeps its expected content. The key
// "7" would fail a check, but the build takes it for both the heading and the file name.
TEST_F(Building, TakesTheMarksFromTheCheckButTheWeekKeyAsItNowStands) {
  Check("2026-52", kExpectedEntry);
  Mark("");
  Paste(window_, "vecka", "7");
  Press(window_, "Command1");
  EXPECT_EQ(ReadLines("talong7.txt").at(0), "Stryktipset 7 vecka 7");
  EXPECT_EQ(ReadBytes("rat7.txt"), ReadBytes(kExpected / "rat2026-52.txt"));
}

TEST_F(Building, OnlyAnEmptyContactNameGetsTheNoticeAndTheDate) {
  const std::string before = Today();  // midnight may pass during the build
  Build("2026-52", kPlainEntry);
  const std::string line = ReadLines("talong7.txt").at(296);
  const std::string notice = "som tyv\xE4rr inte har registrerat sig. ";
  EXPECT_TRUE(line == notice + before || line == notice + Today()) << line;
  EXPECT_EQ(Shown(window_, "T_anvandare"), QString::fromLatin1(line));

  // A single blank counts as a name and is printed as it is.
  Paste(window_, "T_anvandare", " ");
  Press(window_, "Command1");
  EXPECT_EQ(ReadLines("talong7.txt").at(296), " ");
}

// The last match has a bare X and must play like XU. The build with 2U in between would show up as
// a 2 if its sign were carried over. The first match is marked SU to bring the U-marks back to
// seven, and still plays as a safe match.
TEST_F(Building, AMatchWithNeitherMarkPlaysItsOwnSignWhateverWasBuiltBefore) {
  Build("2026-01", "1S 1S 1S 1S 1S 1S 1U 1U 1U 1U 1U 1U XU");
  const std::string as_u_match = ReadBytes("talong7.txt");
  Build("2026-01", "1S 1S 1S 1S 1S 1S 1U 1U 1U 1U 1U 1U 2U");
  Build("2026-01", "1SU 1S 1S 1S 1S 1S 1U 1U 1U 1U 1U 1U X");
  EXPECT_EQ(ReadBytes("talong7.txt"), as_u_match);
}

TEST_F(Building, AMissingOrShortTableIsReportedAndChangesNoFile) {
  WriteBytes("talong7.txt", "earlier");
  fs::remove("gr70540.txt");
  EXPECT_EQ(Build("2026-52", kPlainEntry),
            QStringList{"Filen gr70540.txt saknas eller går inte att läsa."});
  // One field short of the 112 that the table needs, seven for each of 16 coupons.
  WriteBytes("gr70540.txt", Repeated("1\r\n", 111));
  EXPECT_EQ(Press(window_, "Command1"), QStringList{"Filen gr70540.txt tar slut för tidigt."});
  EXPECT_EQ(FolderContent(), (Names{"gr70540.txt", "talong7.txt"}));
  EXPECT_EQ(ReadBytes("talong7.txt"), "earlier");

  WriteBytes("gr70540.txt", ReadBytes(kShippedTable));
  EXPECT_EQ(Press(window_, "Command1"), kBothSaved);
}

TEST_F(Building, AFileThatCannotBeSavedIsReportedAndEndsTheBuild) {
  WriteBytes("rat2026-52.txt", "earlier");
  // A directory of that name makes the save fail.
  fs::create_directory("talong7.txt");
  EXPECT_EQ(Build("2026-52", kPlainEntry), QStringList{"Kunde inte spara talong7.txt."});
  EXPECT_EQ(ReadBytes("rat2026-52.txt"), "earlier");

  fs::remove("talong7.txt");
  // This key passes the check, with its year, hyphen and final 01, but its slashes make the file
  // name unusable. The printout has a fixed name and is saved before that.
  EXPECT_EQ(Build("2026-/../x01", kPlainEntry),
            (QStringList{kPrintoutSaved, "Kunde inte spara rättningsfilen rat2026-/../x01.txt"}));
  EXPECT_EQ(Build("2026-52", kPlainEntry), kBothSaved);
}

}  // namespace
