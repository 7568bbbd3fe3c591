/*
 * Checks a week's entry and prices it. CountMatches runs the small tests over the grid, and the
 * checks turn a broken rule into the Swedish message for the user. Nothing is stored between
 * calls. Huvud checks the week first, then the mark counts, and asks for the price before it
 * checks the signs, so Price must cope with a match that has no sign yet.
 */
#include "builder/check.h"

#include <algorithm>

namespace {

constexpr int kFirstYear = 2002;
constexpr int kLastWeek = 54;

// What the 16 coupons play when every safe match has one sign.
constexpr int kSystemRowCount = 540;

// One text for each way to fail: wrong number of S marks, of U marks, or of both.
struct WrongCountMessages {
  const char32_t* safe;
  const char32_t* u;
  const char32_t* safe_and_u;
};

// For none, one and several matches marked both S and U. The uneven wording and the double blank
// are meant to stay.
constexpr WrongCountMessages kWrongCountMessages[] = {
    {U"Du har valt fel antal säkra matcher.", U"Du har valt fel antal U-tecken.",
     U"Du har  valt fel antal säkra matcher och fel antal U-tecken."},

    {U"Du har valt en match med säkert och U-tecken. Du har även valt fel antal säkra matcher.",
     U"Du har valt en match med både säker och U-tecken. Du har även valt fel antal U-tecken.",
     U"Du har valt en match med både säker och U-tecken. "
     U"Du har även valt fel antal säkra matcher och fel antal U-tecken."},

    {U"Du har valt flera matcher med både säker och U-tecken. "
     U"Du har även valt fel antal säkra matcher.",
     U"Du har valt flera matcher med både säker och U-tecken. "
     U"Du har även valt fel antal U-tecken.",
     U"Du har valt flera matcher med både säker och U-tecken. "
     U"Du har även valt fel antal säkra matcher och fel antal U-tecken."},
};

int CountMatches(const SignGrid& grid, bool (*test)(const MatchMarks&)) {
  return static_cast<int>(std::ranges::count_if(grid, test));
}

bool HasBothMarks(const MatchMarks& marks) { return IsSafe(marks) && IsMarkedU(marks); }

bool HasNoSign(const MatchMarks& marks) { return SignsOf(marks).empty(); }

// A match marked both S and U is tested too, so it may have only one sign although it also counts
// as safe.
bool HasSeveralUSigns(const MatchMarks& marks) {
  return NeedsUSign(marks) && SignsOf(marks).size() > 1;
}

}  // namespace

std::optional<Text> CheckWeekKey(const WeekKey& key) {
  if (LeadingNumber(FirstCharacters(key, 4)) < kFirstYear) return U"Fel årtal i ÅÅÅÅ-VV";
  if (key.size() < 5 || key[4] != U'-') return U"Ange - mellan ÅÅÅÅ och VV";
  // A week below 10 needs its zero: "2010-7" ends in "-7", which reads as -7 and is called too
  // small, while "2010-07" gives 7.
  const double week = LeadingNumber(LastCharacters(key, 2));
  if (week < 1) return U"För litet veckonummer i ÅÅÅÅ-VV";
  if (week > kLastWeek) return U"För stort veckonummer i ÅÅÅÅ-VV";
  return std::nullopt;
}

std::optional<Text> CheckMarkCounts(const SignGrid& grid) {
  const int safe_count = CountMatches(grid, IsSafe);
  const int u_count = CountMatches(grid, IsMarkedU);
  const int both_count = CountMatches(grid, HasBothMarks);
  if (safe_count == kSafeMatchCount && u_count == kUMatchCount) return std::nullopt;

  // Three or more double marks share the last row, since the table ends at index 2.
  const WrongCountMessages& messages = kWrongCountMessages[std::min(both_count, 2)];
  if (u_count == kUMatchCount) return messages.safe;
  if (safe_count == kSafeMatchCount) return messages.u;
  return messages.safe_and_u;
}

std::optional<Text> CheckSigns(const SignGrid& grid) {
  if (std::ranges::any_of(grid, HasSeveralUSigns)) {
    return U"Du har valt en match med flera U-tecken. Markera om!";
  }
  if (const int missing = CountMatches(grid, HasNoSign); missing > 0) {
    return U"Du har missat att markera ett tecken i " + SignedNumberText(missing) + U" matcher";
  }
  return std::nullopt;
}

int Price(const SignGrid& grid) {
  int rows = kSystemRowCount;
  for (const MatchMarks& marks : grid) {
    // Safe matches with 2 and 3 signs give 540 * 2 * 3 = 3240 rows. One without a sign is left
    // out, as a factor of 0 would wipe out the price.
    if (IsSafe(marks) && !HasNoSign(marks)) rows *= static_cast<int>(SignsOf(marks).size());
  }
  return rows;
}
