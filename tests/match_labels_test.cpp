/*
 * Names only match 1 and looks at the first and last labels. Without a name both are 15 wide; one
 * character, even a blank, makes them 55. Shorter labels are padded, longer ones stay whole: 56
 * letters plus " - b" give 60.
 */
#include "builder/match_labels.h"

#include <gtest/gtest.h>

namespace {

TEST(FormMatchLabels, MatchOneChoosesTheWidthAndNoLabelIsCutOrTrimmed) {
  const struct {
    Teams first;
    Text label;
    std::size_t width;
  } cases[] = {
      {{U"", U""}, U"Match  1" + Text(7, U' '), 15},
      {{U"ÖSK", U""}, U"ÖSK - " + Text(49, U' '), 55},
      {{U"", U"😀"}, U" - 😀" + Text(51, U' '), 55},
      {{U" ", U""}, U"  - " + Text(51, U' '), 55},
      {{Text(56, U'a'), U"b"}, Text(56, U'a') + U" - b", 55},
  };
  for (const auto& [first, label, width] : cases) {
    MatchLabels labels;
    const CompactLayout compact = FormMatchLabels({first}, labels);
    EXPECT_EQ(compact == CompactLayout::kOn, width == 15);
    EXPECT_EQ(labels.front(), label);
    EXPECT_EQ(labels.back(), U"Match  13" + Text(width - 9, U' '));
  }
}

}  // namespace
