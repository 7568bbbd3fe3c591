/*
 * Makes the name under which each match is printed, and picks the narrow or wide layout that sets
 * its padding.
 */
#include "builder/match_labels.h"

namespace {

constexpr std::size_t kCompactLabelWidth = 15;
constexpr std::size_t kWideLabelWidth = 55;

bool IsUnnamed(const Teams& teams) { return teams.home.empty() && teams.away.empty(); }

}  // namespace

CompactLayout FormMatchLabels(const TeamNames& names, MatchLabels& labels) {
  const bool compact = IsUnnamed(names.front());
  const std::size_t label_width = compact ? kCompactLabelWidth : kWideLabelWidth;
  for (int match = 0; match < kMatchCount; ++match) {
    const Teams& teams = names[match];
    Text& label = labels[match];
    label = IsUnnamed(teams) ? U"Match " + SignedNumberText(match + 1)
                             : teams.home + U" - " + teams.away;
    // In the narrow layout "1X2 - AB" would grow from 8 to 15 characters. A longer label keeps its
    // length and pushes its signs to the right.
    if (label.size() < label_width) label.resize(label_width, U' ');
  }
  return compact ? CompactLayout::kOn : CompactLayout::kOff;
}
