/*
 * Grades a known week through the window and reads back the list, the tallies and the row. The
 * tests press more than once, since what matters is how one grading affects the next: which parts
 * are replaced, which are emptied and which stay after a failure.
 */
#include "grading/m_ratta.h"

#include <QListWidget>

#include "tests/support/windows.h"

namespace {

// All 13 right on coupon 1 of the expected week.
constexpr const char* kWinningRow = "1xx122112XX21";

// Starts with a copy of the expected week's file in the folder, so "2026-52" can be graded at
// once.
class GradingWindow : public InEmptyFolder {
 protected:
  GradingWindow() {
    std::filesystem::copy_file(kExpected / "rat2026-52.txt", "rat2026-52.txt");
    ShowAndActivate(window_);
  }

  // Gives the messages that the press brought up; an empty list means that the grading went
  // through.
  QStringList Grade(const QString& key, const QString& row) {
    Paste(window_, "Text1", key);
    Paste(window_, "rattrad", row);
    return Press(window_, "Command2");
  }

  QStringList List() {
    const auto* list = Find<QListWidget>(window_, "List1");
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    return lines;
  }

  // From 13 right down to 10.
  QString Tallies() {
    return Shown(window_, "ant_13") + "," + Shown(window_, "ant_12") + "," +
           Shown(window_, "ant_11") + "," + Shown(window_, "ant_10");
  }

  M_ratta window_;
};

TEST_F(GradingWindow, ListsAndTalliesTheLatestGradingOnly) {
  EXPECT_EQ(Tallies(), ",,,");
  // Any 13 characters are accepted, and the emoji counts as one although QString stores it as two
  // units. None of them is a correct sign, so no coupon has a hit.
  EXPECT_EQ(Grade("2026-52", "😀??? abc3456?"), QStringList{});
  EXPECT_EQ(List().value(6), "Talong  7 minst  0 rätt");
  EXPECT_EQ(Tallies(), "0,0,0,0");

  Grade("2026-52", "1XX1221122X21");
  EXPECT_EQ(Tallies(), "0,2,4,4");

  Grade("2026-52", kWinningRow);
  // One coupon has 13 right, three have 11 and eight have 10. The other four have 9 or 7, which
  // appear in the list but in no tally.
  EXPECT_EQ(Tallies(), "1,0,3,8");
  EXPECT_EQ(List(), (QStringList{"Talong  1 ----->  13 rätt", "Talong  2 minst  11 rätt",
                                 "Talong  3 minst  10 rätt", "Talong  4 minst  10 rätt",
                                 "Talong  5 minst  10 rätt", "Talong  6 minst  10 rätt",
                                 "Talong  7 minst  11 rätt", "Talong  8 minst  11 rätt",
                                 "Talong  9 minst  9 rätt", "Talong  10 minst  9 rätt",
                                 "Talong  11 minst  10 rätt", "Talong  12 minst  10 rätt",
                                 "Talong  13 minst  10 rätt", "Talong  14 minst  10 rätt",
                                 "Talong  15 minst  9 rätt", "Talong  16 minst  7 rätt"}));
}

TEST_F(GradingWindow, ARowOfTheWrongLengthEmptiesTheListAndChangesNothingElse) {
  const std::pair<QString, QString> cases[] = {
      {"", "Du måste ange den Stryktipsrad som ska rättas dvs 13 st tecken! Prova om."},
      {"1x21x21x21x2", "Du har ej angett 13 tecken! Prova om."},
      {"1x21x21x21x21 ", "Du har ej angett 13 tecken! Prova om."},
  };
  for (const auto& [row, message] : cases) {
    // Graded anew for each case, so that there is a list to empty and tallies to keep.
    Grade("2026-52", kWinningRow);
    EXPECT_EQ(Grade("2026-52", row), QStringList{message});
    // Still with its small x: the row is rewritten only after its length has passed.
    EXPECT_EQ(Shown(window_, "rattrad"), row);
    EXPECT_EQ(List(), QStringList{});
    EXPECT_EQ(Tallies(), "1,0,3,8");
  }
}

TEST_F(GradingWindow, AFileThatCannotBeReadIsReportedAndTheNextPressWorks) {
  WriteBytes("ratshort.txt", Repeated("1\r\n", 207));
  std::filesystem::create_directory("ratfolder.txt");
  for (const QString key :
       {"2026-52 ", "short", "folder", "folder.txt/../rat2026-52", "<b>1</b>"}) {
    EXPECT_EQ(Grade(key, kWinningRow),
              QStringList{"Du har ingen fil som kan refereras mot ditt valda datum " + key +
                          ". Ange rätt datum och prova om eller tillbaka och avsluta."});
    // The row has passed by then, so its capitals stay even though the file fails.
    EXPECT_EQ(Shown(window_, "rattrad"), "1XX122112XX21");
    EXPECT_EQ(List(), QStringList{});

    EXPECT_EQ(Grade("2026-52", kWinningRow), QStringList{});
    EXPECT_EQ(List().size(), 16);
  }
}

}  // namespace
