/*
 * Drives the main window as a user would, by pasting, pressing and tabbing, and reads back what it
 * shows. The price on offer serves as the sign of whether a build is possible, and the tests
 * follow it through passed and failed checks.
 */
#include <QCheckBox>
#include <QTest>

#include "tests/support/entry.h"
#include "tests/support/windows.h"

namespace {

using MainWindow = InMainWindow;

QStringList Numbered(const QString& kind, int count) {
  QStringList names;
  for (int number = 1; number <= count; ++number) names << kind + QString::number(number);
  return names;
}

TEST_F(MainWindow, OffersTheBuildOnlyForTheEntryThatLastPassed) {
  EXPECT_EQ(PriceOnOffer(), "");
  EXPECT_EQ(Check("2026-52", kPlainEntry), QStringList{});
  EXPECT_EQ(PriceOnOffer(), "540");

  // A bad week key stops the check before it looks at the marks.
  EXPECT_EQ(Check("2026-55", ""), QStringList{"För stort veckonummer i ÅÅÅÅ-VV"});
  EXPECT_EQ(PriceOnOffer(), "540");

  // Here the key is good and the marks are looked at, so their failure withdraws the offer.
  EXPECT_EQ(Check("2026-52", "S S S S S S"), QStringList{"Du har valt fel antal U-tecken."});
  EXPECT_EQ(PriceOnOffer(), "");

  EXPECT_EQ(Check("2026-52", "1U 1U 1U 1U 1U 1U 1U 1X2S 1X2S 1X2S 1X2S 1X2S 1X2S"), QStringList{});
  EXPECT_EQ(PriceOnOffer(), "393660");

  EXPECT_EQ(Check("2026-52", "U U 1U 1U 1U 1U 1U 1S 1S 1S 1S 1S 1S"),
            QStringList{"Du har missat att markera ett tecken i  2 matcher"});
  EXPECT_EQ(PriceOnOffer(), "");
}

TEST_F(MainWindow, ClearsTheTeamNamesAndNothingElse) {
  for (const QString& name : Numbered("Text", 26)) Paste(window_, name, "Lag");
  Paste(window_, "T_anvandare", "Åsa");
  Check("2026-52", kPlainEntry);

  Press(window_, "Command2");
  for (const QString& name : Numbered("Text", 26)) EXPECT_EQ(Shown(window_, name), "");
  EXPECT_EQ(Shown(window_, "T_anvandare"), "Åsa");
  EXPECT_EQ(PriceOnOffer(), "540");
  // No message means that the week key and the marks outlived the clearing.
  EXPECT_EQ(Press(window_, "Command3"), QStringList{});
}

TEST_F(MainWindow, ABoxKeepsNoPastedLineBreak) {
  for (const char* name : {"Text1", "Text26", "T_anvandare", "vecka"}) {
    // A break inside the text becomes one blank, and so does a pair such as CR LF or \v\f. Breaks
    // at the ends vanish, while real blanks there stay.
    Paste(window_, name, "\n a\r\nb\rc\u2028d\u2029e\u0085f\v\fg  \r\n");
    EXPECT_EQ(Shown(window_, name), " a b c d e f g  ") << name;
  }
}

TEST_F(MainWindow, TabWalksTheControlsInOrder) {
  // Two team names and five check boxes for each of the 13 matches.
  QStringList order = Numbered("Text", 26);
  order << "Command2" << Numbered("Check", 65) << QStringList{"Command3", "T_anvandare", "vecka"};
  EXPECT_EQ(FocusRound(window_), order);

  Check("2026-52", kPlainEntry);
  Find(window_, "Text1")->setFocus();
  // Command1 joins the round only once a check has passed.
  EXPECT_EQ(FocusRound(window_), order << "Command1");
}

TEST_F(MainWindow, GridControlsTellTheirMatchAndColumn) {
  // The numbers do not run row by row. Check1 to Check5 are match 1; then come three signs for
  // each further match, so match 13 has 39 to 41; then a safe and a U box for each, from 42 and 43
  // for match 2 up to 64 and 65.
  const std::pair<QString, QString> cases[] = {
      {"Text1", "Match 1, hemmalag"},    {"Text26", "Match 13, bortalag"},
      {"Check5", "Match 1, U-match"},    {"Check7", "Match 2, tecken X"},
      {"Check41", "Match 13, tecken 2"}, {"Check42", "Match 2, säker match"},
  };
  for (const auto& [name, spoken] : cases) EXPECT_EQ(Find(window_, name)->accessibleName(), spoken);
}

}  // namespace
