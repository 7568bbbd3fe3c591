/*
 * Feeds the entry checks and the price with week keys and short mark strings, and compares the
 * exact message or sum. GridOf turns a string into a grid, one word for each match from the first
 * on: signs, then S for a safe match and U for a U-match. Matches left out at the end are
 * unmarked.
 */
#include "builder/check.h"

#include <gtest/gtest.h>

#include "tests/support/entry.h"

namespace {

// No message means that the entry passes.
struct Case {
  std::string entry;
  std::optional<Text> message;
};

TEST(Check, WeekKey) {
  const Text year = U"Fel årtal i ÅÅÅÅ-VV";
  const Text hyphen = U"Ange - mellan ÅÅÅÅ och VV";
  const Text small = U"För litet veckonummer i ÅÅÅÅ-VV";
  const Text large = U"För stort veckonummer i ÅÅÅÅ-VV";
  // The year is judged first, then the hyphen, then the number: "2001/99" is wrong in more than
  // one way but gets the year's message. The year is the first four characters, so a leading blank
  // spoils it. Weeks up to 54 pass.
  const std::pair<WeekKey, std::optional<Text>> cases[] = {
      {U"2002-01", std::nullopt},  {U"2002-54", std::nullopt},
      {U"2002-123", std::nullopt},  // only the last two characters count
      {U"2002-", std::nullopt},     // and here they spell 2
      {U"2002-5😀", std::nullopt},  {U"", year},
      {U"abcd-01", year},          {U"2001/99", year},
      {U" 2002-01", year},         {U"2002", hyphen},
      {U"2002–05", hyphen},                             // an en dash
      {U"2002-00", small},         {U"2002-5", small},  // the last two characters spell -5
      {U"2002-.5", small},         {U"2002-55", large},
  };
  for (const auto& [key, message] : cases) {
    EXPECT_EQ(CheckWeekKey(key), message) << testing::PrintToString(key);
  }
}

TEST(Check, MarkCounts) {
  // Six safe matches and seven U-matches are required, and SU counts as one of each. The second
  // entry has two SU, four S and five U, which makes 6 and 7, so it passes in spite of the double
  // marks. The third has 7 and 7, so only the safe count is wrong. Double marks are mentioned only
  // when a count is wrong, and the wording differs between one such match and several.
  const Case cases[] = {
      {"S S S S S S U U U U U U U", std::nullopt},
      {"SU SU S S S S U U U U U - -", std::nullopt},
      {"SU S S S S S S U U U U U U",
       U"Du har valt en match med säkert och U-tecken. Du har även valt fel antal säkra matcher."},
      {"SU S S S S S U U U U U U U",
       U"Du har valt en match med både säker och U-tecken. Du har även valt fel antal U-tecken."},
      {"SU",
       U"Du har valt en match med både säker och U-tecken. "
       U"Du har även valt fel antal säkra matcher och fel antal U-tecken."},
      {"SU SU U U U U U",
       U"Du har valt flera matcher med både säker och U-tecken. "
       U"Du har även valt fel antal säkra matcher."},
      {"SU SU S S S S",
       U"Du har valt flera matcher med både säker och U-tecken. "
       U"Du har även valt fel antal U-tecken."},
      {"SU SU S S S S S U U U U U U",
       U"Du har valt flera matcher med både säker och U-tecken. "
       U"Du har även valt fel antal säkra matcher och fel antal U-tecken."},
      {"U U U U U U U", U"Du har valt fel antal säkra matcher."},
      {"S S S S S S", U"Du har valt fel antal U-tecken."},
      {"S S S S S U U U U U U U U",
       U"Du har  valt fel antal säkra matcher och fel antal U-tecken."},
  };
  for (const auto& [entry, message] : cases) {
    EXPECT_EQ(CheckMarkCounts(GridOf(entry)), message) << entry;
  }
}

TEST(Check, Signs) {
  const Text several = U"Du har valt en match med flera U-tecken. Markera om!";
  // Only a match marked S and not U may have more than one sign. SU with a single sign passes, SU
  // with two does not. The entries all keep six safe and seven U-marks, so that the signs alone
  // decide.
  const Case cases[] = {
      {"1X2S 1S 1S 1S 1S 1S 1U XU 2U 1U 1U 1U 1U", std::nullopt},
      {"1SU 1S 1S 1S 1S 1S 1U 1U 1U 1U 1U 1U X", std::nullopt},
      {"1S 1S 1S 1S 1S 1S 1U 1U 1U 1U 1U 1U X2U", several},
      {"12SU 1S 1S 1S 1S 1S 1U 1U 1U 1U 1U 1U X", several},
      {"1SU 1S 1S 1S 1S 1S 1U 1U 1U 1U 1U 1U 1X", several},  // neither S nor U
      {"S 1S 1S 1S 1S 1S 1U 1U 1U 1U 1U 1U 1X2U", several},  // comes before the missing sign
      {"S 1S 1S 1S 1S 1S 1U 1U 1U 1U 1U 1U 1U",
       U"Du har missat att markera ett tecken i  1 matcher"},
      {"S S S S S S U U U U U U U", U"Du har missat att markera ett tecken i  13 matcher"},
  };
  for (const auto& [entry, message] : cases) EXPECT_EQ(CheckSigns(GridOf(entry)), message) << entry;
}

TEST(Check, PriceGrowsWithTheSignsOfSafeMatchesOnly) {
  // The plain entry's 540 is multiplied by the number of signs on each safe match. In the third
  // entry 1XS gives 2 and 1X2S gives 3, so 540 x 6 = 3240; the S without a sign counts as one, and
  // 1XU and X2 change nothing. Six full matches give 3 to the sixth, 729 times 540.
  const std::pair<std::string, int> cases[] = {
      {kPlainEntry, 540},
      {"12S XS 2S 1S 1S 1S", 1080},
      {"1XS 1X2S S 1S 1S 1S 1XU X2", 3240},
      {"1X2S 1X2S 1X2S 1X2S 1X2S 1X2S", 393660},
  };
  for (const auto& [entry, price] : cases) EXPECT_EQ(Price(GridOf(entry)), price) << entry;
}

}  // namespace
