#pragma once

#include "common/coupon_table.h"

// The GradingFile carries a week's coupons from the build to the grading, and is all that the two
// share. It has one cell a line: the 13 matches of coupon 1, then those of coupon 2, and so on.

Text GradingFileName(const WeekKey& key);

[[nodiscard]] bool WriteGradingFile(const Text& name, const CouponTable& table);

// After a failure the table is partly filled and of no use.
[[nodiscard]] bool ReadGradingFile(const Text& name, CouponTable& table);
