#include "builder/check.h"

#include <algorithm>

namespace {

constexpr int kFirstYear = 2002;
constexpr int kLastWeek = 54;

// What the 16 coupons play when every safe match has one sign.
constexpr int kSystemRowCount = 540;

int CountMatches(const SignGrid& grid, bool (*test)(const MatchMarks&)) {
  return static_cast<int>(std::ranges::count_if(grid, test));
}

bool HasBothMarks(const MatchMarks& marks) { return IsSafe(marks) && IsMarkedU(marks); }

bool HasNoSign(const MatchMarks& marks) { return SignsOf(marks).empty(); }

bool HasSeveralUSigns(const MatchMarks& marks) {
  return NeedsUSign(marks) && SignsOf(marks).size() > 1;
}

}  // namespace

std::optional<Text> CheckWeekKey(const WeekKey& key) {
  if (LeadingNumber(FirstCharacters(key, 4)) < kFirstYear) return U"Fel årtal i ÅÅÅÅ-VV";
  if (key.size() < 5 || key[4] != U'-') return U"Ange - mellan ÅÅÅÅ och VV";
  const double week = LeadingNumber(LastCharacters(key, 2));
  if (week < 1) return U"För litet veckonummer i ÅÅÅÅ-VV";
  if (week > kLastWeek) return U"För stort veckonummer i ÅÅÅÅ-VV";
  return std::nullopt;
}

std::optional<Text> CheckMarkCounts(const SignGrid& grid) {
  const int safe_count = CountMatches(grid, IsSafe);
  const int u_count = CountMatches(grid, IsMarkedU);
  const int both_count = CountMatches(grid, HasBothMarks);
  const bool safe_right = safe_count == kSafeMatchCount;
  const bool u_right = u_count == kUMatchCount;
  if (safe_right && u_right) return std::nullopt;

  const Text wrong = u_right      ? U"fel antal säkra matcher."
                     : safe_right ? U"fel antal U-tecken."
                                  : U"fel antal säkra matcher och fel antal U-tecken.";
  if (both_count == 0) return (safe_right || u_right ? U"Du har valt " : U"Du har  valt ") + wrong;

  const Text both = both_count > 1 ? U"flera matcher med både säker och U-tecken."
                    : u_right      ? U"en match med säkert och U-tecken."
                                   : U"en match med både säker och U-tecken.";
  return U"Du har valt " + both + U" Du har även valt " + wrong;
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
    if (IsSafe(marks) && !HasNoSign(marks)) rows *= static_cast<int>(SignsOf(marks).size());
  }
  return rows;
}
