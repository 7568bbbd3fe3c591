#pragma once

#include "builder/coupons.h"

// The file that the user prints: the matches, the odds, the 16 coupons and whom to contact.
inline constexpr auto CouponPrintout = U"talong7.txt";

// The coupon table is filled line by line as the coupons are written, so the two cannot differ.
[[nodiscard]] bool WriteCouponPrintout(const WeekKey& key, const Text& contact,
                                       CompactLayout compact, BuildTables& tables);
