#pragma once

#include <array>
#include <optional>

#include "common/coupon_table.h"

// The rules behind "Rätta". The correct row has one character for each match.

// For each coupon, the number of matches on which it plays the correct sign.
using HitCounts = std::array<int, kCouponCount>;

// Gives a message unless the row has 13 characters, whichever they are.
[[nodiscard]] std::optional<Text> CheckRow(const Text& row);

Text NormaliseRow(Text row);

// The row must have passed CheckRow.
HitCounts CountHits(const Text& row, const CouponTable& table);

// The number of coupons with exactly this many hits.
int Tally(const HitCounts& counts, int hits);

// A coupon's line in the list: "Talong  1 minst  12 rätt".
Text ResultLine(int coupon, int hits);
