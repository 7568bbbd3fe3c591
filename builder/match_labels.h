#pragma once

#include <array>

#include "common/coupon_table.h"

struct Teams {
  Text home;
  Text away;
};
using TeamNames = std::array<Teams, kMatchCount>;

// What the printout calls each match, padded to a column but never cut.
using MatchLabels = std::array<Text, kMatchCount>;

// The narrow printout, for a week without team names. Match 1 alone decides.
enum class CompactLayout { kOff, kOn };

CompactLayout FormMatchLabels(const TeamNames& names, MatchLabels& labels);
