/*
 * Checks a typed row, unifies its letters and compares it with the coupons, match by match.
 * CountHits indexes the row without a check of its own, so CheckRow has to pass first, and
 * NormaliseRow must have run too, since a small x never counts as a hit.
 */
#include "grading/hits.h"

#include <algorithm>

namespace {

constexpr TextView kSigns = U"1X2";

// Neither side can be trusted: the row is typed, and the file may have been edited or damaged.
bool IsHit(const SignCell& cell, char32_t correct) {
  // The row's character must be a sign itself, so a blank in both row and cell is no hit. A cell
  // of four, such as "1X21", hits nothing.
  return kSigns.find(correct) != TextView::npos && cell.size() <= kSigns.size() &&
         cell.find(correct) != Text::npos;
}

}  // namespace

std::optional<Text> CheckRow(const Text& row) {
  if (row.empty()) {
    return U"Du måste ange den Stryktipsrad som ska rättas dvs 13 st tecken! Prova om.";
  }
  if (row.size() != kMatchCount) return U"Du har ej angett 13 tecken! Prova om.";
  return std::nullopt;
}

Text NormaliseRow(Text row) {
  std::ranges::replace(row, U'x', U'X');
  return row;
}

HitCounts CountHits(const Text& row, const CouponTable& table) {
  HitCounts counts{};
  for (int coupon = 0; coupon < kCouponCount; ++coupon) {
    for (int match = 0; match < kMatchCount; ++match) {
      if (IsHit(table[coupon][match], row[match])) ++counts[coupon];
    }
  }
  return counts;
}

int Tally(const HitCounts& counts, int hits) {
  return static_cast<int>(std::ranges::count(counts, hits));
}

Text ResultLine(int coupon, int hits) {
  const Text separator = hits == kMatchCount ? U" -----> " : U" minst ";
  return U"Talong " + SignedNumberText(coupon + 1) + separator + SignedNumberText(hits) + U" rätt";
}
