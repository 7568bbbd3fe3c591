/*
 * Fills the last coupon with one cell and grades it against 13 equal characters, so a cell hits on
 * all matches or on none. The other coupons stay empty and must count 0, which ties the hits to
 * their coupon.
 */
#include "grading/hits.h"

#include <gtest/gtest.h>

namespace {

TEST(CountHits, AMatchAddsOneHitWhenItsCellHoldsTheCorrectSign) {
  const struct {
    SignCell cell;
    char32_t correct;
    bool hit;
  } cases[] = {
      {U"1", U'1', true},     {U"1X", U'X', true},  {U"1X2", U'2', true},  {U"12", U'X', false},
      {U"XX", U'X', true},    {U"XXX", U'X', true}, {U"x", U'X', false},   {U"", U'1', false},
      {U"1X21", U'1', false}, {U"a", U'a', false},  {U"1 2", U' ', false},
  };
  for (const auto& [cell, correct, hit] : cases) {
    CouponTable table;
    table.back().fill(cell);
    HitCounts expected{};
    expected.back() = hit ? 13 : 0;
    EXPECT_EQ(CountHits(Text(13, correct), table), expected) << testing::PrintToString(cell);
  }
}

}  // namespace
