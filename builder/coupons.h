#pragma once

#include <array>
#include <optional>

#include "builder/match_labels.h"
#include "builder/sign_grid.h"

// From a checked entry to the 16 coupons.

// The safe matches in match order, each as its number, a colon and its signs: " 5:X", " 13:12".
using SafeMatchList = std::array<Text, kSafeMatchCount>;

// The row of SignGrid, that is the match index, that each entry of SafeMatchList names.
using SafeRows = std::array<int, kSafeMatchCount>;

// Indexed [coupon][match]: the signs of a safe match, or the system table's code for any other.
using CodedCouponTable = std::array<std::array<Text, kMatchCount>, kCouponCount>;

// Empty for a match that needs no U-sign.
using USigns = std::array<Sign, kMatchCount>;

// The tables of a build, in the order in which its stages fill them. Each build rewrites them all.
struct BuildTables {
  SafeMatchList safe_match_list;
  SafeRows safe_rows{};
  CodedCouponTable coded_coupon_table;
  MatchLabels match_labels;
  USigns u_signs;
  CouponTable coupon_table;
};

SafeMatchList CollectSafeMatches(const SignGrid& grid);

// The two halves of an entry of SafeMatchList.
int SafeRowOf(const Text& entry);
SignCell SafeSignOf(const Text& entry);

// The place of a match in SafeRows, and so in SafeMatchList; nothing when it is not safe.
std::optional<int> FindSafeRow(const SafeRows& safe_rows, int match);

// The check has left exactly one sign on each match that needs a U-sign.
void SetUSigns(const SignGrid& grid, USigns& signs);

// The signs that a coupon plays on a match. They are also stored in the coupon table.
SignCell ExpandCouponCell(BuildTables& tables, int coupon, int match);
