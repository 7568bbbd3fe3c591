#pragma once

#include <optional>

#include "builder/coupons.h"

// The reduced system: for each coupon, one code for each of the seven matches that are not safe.
inline constexpr auto SystemTableFile = U"gr70540.txt";

// Fills SafeRows and CodedCouponTable from SafeMatchList and the file. Gives a message on failure.
[[nodiscard]] std::optional<Text> ReadSystemTable(BuildTables& tables);
