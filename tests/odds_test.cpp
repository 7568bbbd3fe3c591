// Plays the coupons that the printout holds and compares the result with what it promises.

#include <map>
#include <sstream>
#include <tuple>

#include "tests/support/windows.h"

namespace {

using Odds = InMainWindow;
using Lines = std::vector<std::string>;
using Row = std::string;

// A line without a blank comes back whole, since npos + 1 is 0.
std::string LastWord(const std::string& line) { return line.substr(line.rfind(' ') + 1); }

// Every row that takes one sign from each cell.
std::vector<Row> RowsOf(const std::vector<std::string>& cells) {
  // The single empty row is what the first cell extends: cells 1X and 2 give 1 and X, then 12 and
  // X2. An empty cell would leave no rows at all.
  std::vector<Row> rows = {""};
  for (const std::string& cell : cells) {
    std::vector<Row> longer;
    for (const Row& row : rows) {
      for (const char sign : cell) longer.push_back(row + sign);
    }
    rows = longer;
  }
  return rows;
}

// How many times each row is played.
std::map<Row, int> RowsPlayed(const Lines& printout) {
  std::map<Row, int> played;
  for (int coupon = 0; coupon < 16; ++coupon) {
    std::vector<std::string> cells(13);
    for (int match = 0; match < 13; ++match) {
      // Coupon blocks start 15 lines apart from index 54, so match 2 of coupon 1, counted from
      // zero, is at 54 + 15 + 2 = 71. A printout that is too short throws here.
      cells[match] = LastWord(printout.at(54 + 15 * coupon + match));
    }
    // A cell with several signs makes the coupon play several rows, and a row that returns on
    // another coupon adds to its count.
    for (const Row& row : RowsOf(cells)) ++played[row];
  }
  return played;
}

struct Winners {
  int with_13 = 0;
  int with_12 = 0;
};

Winners Play(const std::map<Row, int>& played, const Row& outcome) {
  Winners winners;
  for (const auto& [row, times] : played) {
    int right = 0;
    for (int match = 0; match < 13; ++match) right += row[match] == outcome[match] ? 1 : 0;
    // A row with 13 right is not counted under 12 as well.
    if (right == 13) winners.with_13 += times;
    if (right == 12) winners.with_12 += times;
  }
  return winners;
}

// The first three columns of the guarantee table: wrong U-signs, rows with 13 and rows with 12.
using Result = std::tuple<int, std::string, std::string>;

// How many outcomes of the open matches give each result.
using Tally = std::map<Result, int>;

// Turns table lines into numbers of outcomes: 21 ways to get two U-signs wrong stand for 21 << 2 =
// 84 outcomes. Lines with no ways are skipped, because the tally from play has no zero entries to
// match them.
Tally Promised(const Lines& printout) {
  // The ways to choose the wrong signs among seven, indexed by how many are wrong.
  constexpr std::array kWaysToChoose = {1, 7, 21, 35, 35, 21, 7, 1};
  Tally tally;
  for (int line = 26; line < 49; ++line) {
    SCOPED_TRACE(printout.at(line));
    Result result;
    auto& [wrong, with_13, with_12] = result;
    int ways = 0;
    char colon = 0;
    int of = 0;
    int percent = 0;
    std::istringstream(printout[line]) >> wrong >> with_13 >> with_12 >> ways >> colon >> of >>
        percent;
    EXPECT_EQ(of, kWaysToChoose.at(wrong));
    // A margin below one accepts a percentage rounded either up or down.
    EXPECT_LT(std::abs(percent - 100.0 * ways / of), 1);
    // Each wrong U-sign can be wrong in two ways.
    if (ways > 0) tally[result] += ways << wrong;
  }
  return tally;
}

TEST_F(Odds, ThePrintedGuaranteeHoldsForAll2187Outcomes) {
  Build("2026-52", "XU 1S 2U XS 1U 2S 2U 1S XU 1U XS 2U 1S");
  const Row tip = "X12X1221X1X21";
  const std::string any = "1X2";
  // The seven matches marked U are open and the six marked S keep the sign of the tip. That gives
  // 3^7 = 2187 outcomes, and `wrong` can only count U-signs.
  const auto outcomes = RowsOf({any, "1", any, "X", any, "2", any, "1", any, any, "X", any, "1"});
  ASSERT_EQ(outcomes.size(), 2187);

  const Lines printout = ReadLines("talong7.txt");
  const auto played = RowsPlayed(printout);
  Tally tally;
  for (const Row& outcome : outcomes) {
    int wrong = 0;
    for (int match = 0; match < 13; ++match) wrong += outcome[match] == tip[match] ? 0 : 1;
    const auto [with_13, with_12] = Play(played, outcome);
    EXPECT_GE(with_12, 2) << outcome;
    // Worded as in the table, so that the tallies compare equal: "-" for no 13, and "+" in place
    // of the number of 12s once there is a 13.
    ++tally[with_13 == 0 ? Result(wrong, "-", std::to_string(with_12))
                         : Result(wrong, std::to_string(with_13), "+")];
  }
  EXPECT_EQ(tally, Promised(printout));
}

TEST_F(Odds, ThePriceIsTheNumberOfDifferentRowsPlayed) {
  for (const char* entry :
       {"1S XS 2S 1S XS 2S 1U XU 2U 1U XU 2U 1U", "1U XU 2U 1U XU 2U 1U 1XS X2S 12S 1X2S 1S 2S",
        "1SU 2SU 1XS 1S 1S 1S X 2 1U 1U 1U 1U 1U"}) {
    Build("2026-52", entry);
    const auto played = RowsPlayed(ReadLines("talong7.txt"));
    EXPECT_EQ(PriceOnOffer(), QString::number(played.size())) << entry;
    // The map merges equal rows, so its size equals the number of rows played only if none is
    // played twice.
    EXPECT_TRUE(std::ranges::all_of(played, [](const auto& row) { return row.second == 1; }));
  }
}

}  // namespace
