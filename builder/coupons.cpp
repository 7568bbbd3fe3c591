/*
 * Turns the checked grid into what each coupon plays. The safe matches become short texts, from
 * which their match indexes and signs are read back, and the other matches get their U-sign.
 * ExpandCouponCell needs the safe rows, the coded table and the U-signs to be filled before it is
 * called.
 */
#include "builder/coupons.h"

namespace {

// The table is written as if every U-sign were 1, so "X2" means "the two other signs".
SignCell Expand(const Text& code, const Sign& u_sign) {
  if (code == U"1X2" || code == U"1X" || code == U"12") return code;
  // Any text but the four known codes, "1" included, plays the U-sign itself.
  if (code != U"X2") return u_sign;
  if (u_sign == U"X") return U"12";
  if (u_sign == U"2") return U"1X";
  return U"X2";
}

}  // namespace

SafeMatchList CollectSafeMatches(const SignGrid& grid) {
  SafeMatchList list;
  int found = 0;
  for (int match = 0; match < kMatchCount && found < kSafeMatchCount; ++match) {
    if (IsSafe(grid[match])) {
      // Every marked sign is paid for, so every one is played.
      list[found++] = SignedNumberText(match + 1) + U":" + SignsOf(grid[match]);
    }
  }
  return list;
}

// " 5:X" gives 5 and so row 4, since reading stops at the colon. An empty entry gives -1, which is
// no match index.
int SafeRowOf(const Text& entry) { return static_cast<int>(LeadingNumber(entry)) - 1; }

SignCell SafeSignOf(const Text& entry) { return entry.substr(entry.find(U':') + 1); }

std::optional<int> FindSafeRow(const SafeRows& safe_rows, int match) {
  for (int place = 0; place < kSafeMatchCount; ++place) {
    if (safe_rows[place] == match) return place;
  }
  return std::nullopt;
}

void SetUSigns(const SignGrid& grid, USigns& signs) {
  for (int match = 0; match < kMatchCount; ++match) {
    signs[match] = NeedsUSign(grid[match]) ? SignsOf(grid[match]) : U"";
  }
}

SignCell ExpandCouponCell(BuildTables& tables, int coupon, int match) {
  const Text& value = tables.coded_coupon_table[coupon][match];
  SignCell& cell = tables.coupon_table[coupon][match];
  cell = FindSafeRow(tables.safe_rows, match) ? value : Expand(value, tables.u_signs[match]);
  return cell;
}
