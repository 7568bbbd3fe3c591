#pragma once

#include <array>

#include "common/text.h"

// Tables count both from 0; the user sees them from 1.
inline constexpr int kMatchCount = 13;
inline constexpr int kCouponCount = 16;

// A week as the user typed it, "ÅÅÅÅ-VV". It is never trimmed or tidied.
using WeekKey = Text;

// One outcome of a match: "1", "X" or "2".
using Sign = Text;

// The signs that one coupon plays on one match, in the order 1, X, 2.
using SignCell = Text;

using Coupon = std::array<SignCell, kMatchCount>;

// Indexed [coupon][match]. Read from a file, a cell may hold any text.
using CouponTable = std::array<Coupon, kCouponCount>;
