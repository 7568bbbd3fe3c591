#pragma once

#include <optional>

#include "builder/sign_grid.h"

// The rules behind "Kostnad + Kontroll". A check gives the message for the first thing that is
// wrong, or nothing when all is well.

[[nodiscard]] std::optional<Text> CheckWeekKey(const WeekKey& key);

// Six matches marked S and seven marked U.
[[nodiscard]] std::optional<Text> CheckMarkCounts(const SignGrid& grid);

// No U-match with several signs, and no match without one.
[[nodiscard]] std::optional<Text> CheckSigns(const SignGrid& grid);

// In kronor, one for each row played.
int Price(const SignGrid& grid);
