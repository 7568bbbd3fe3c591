/*
 * Pins down how numbers turn into text and how text is read as a number.
 */
#include "common/text.h"

#include <gtest/gtest.h>
#include <utility>

TEST(Text, SignedNumbersHaveABlankOrAMinusInFront) {
  EXPECT_EQ(SignedNumberText(0), U" 0");
  EXPECT_EQ(SignedNumberText(13), U" 13");
  EXPECT_EQ(SignedNumberText(-5), U"-5");
}

TEST(Text, LeadingNumberReadsAPlainDecimalAndNoMore) {
  // Reading stops at the first character that does not fit, so "12.25.5" gives 12.25. Exponents
  // and "inf" are not understood, and text without a leading number gives 0.
  const std::pair<Text, double> cases[] = {
      {U"05", 5}, {U" 5:", 5}, {U"-5", -5}, {U"+7", 7},  {U".5", 0.5}, {U"12.25.5", 12.25},
      {U"", 0},   {U"ab", 0},  {U"-", 0},   {U"1 2", 1}, {U"3e10", 3}, {U"inf", 0},
  };
  for (const auto& [text, number] : cases) {
    EXPECT_EQ(LeadingNumber(text), number) << testing::PrintToString(text);
  }
}
