#pragma once

#include <sstream>
#include <string>

#include "builder/sign_grid.h"

// An entry is written as one word a match with the letters of its marked boxes, "-" for none.
inline constexpr const char* kPlainEntry = "1S 1U XS XU 2S 2U 1S 1U 1S XU XS 2U 1U";

// The entry behind the files in tests/expected.
inline constexpr const char* kExpectedEntry = "1S 1U 1XS XU 2S 2U 1S 1U X2S XU XS 2U 1U";

inline SignGrid GridOf(const std::string& entry) {
  SignGrid grid;
  std::istringstream words(entry);
  for (MatchMarks& marks : grid) {
    std::string word;
    words >> word;
    for (const char letter : word) {
      if (letter != '-') marks.at(std::string("1X2SU").find(letter)) = Text(1, letter);
    }
  }
  return grid;
}
