#pragma once

#include <array>

#include "common/coupon_table.h"

inline constexpr int kSafeMatchCount = 6;
inline constexpr int kUMatchCount = kMatchCount - kSafeMatchCount;

enum Column { kColumn1, kColumnX, kColumn2, kColumnS, kColumnU, kColumnCount };
inline constexpr std::array<TextView, kColumnCount> kColumnLetters = {U"1", U"X", U"2", U"S", U"U"};

// A cell holds its column's letter when it is marked, and is empty otherwise.
using MatchMarks = std::array<Text, kColumnCount>;

// The check boxes as the last check read them. The build works from this and not from the boxes,
// so it always plays the entry whose price is on screen.
using SignGrid = std::array<MatchMarks, kMatchCount>;

inline SignCell SignsOf(const MatchMarks& marks) {
  return marks[kColumn1] + marks[kColumnX] + marks[kColumn2];
}

inline bool IsSafe(const MatchMarks& marks) { return !marks[kColumnS].empty(); }

inline bool IsMarkedU(const MatchMarks& marks) { return !marks[kColumnU].empty(); }

// When one match is marked both S and U, another has neither mark and is played as a U-match.
inline bool NeedsUSign(const MatchMarks& marks) { return IsMarkedU(marks) || !IsSafe(marks); }
