/*
 * Cuts texts and converts between numbers and text for the checks, labels and file names.
 */
#include "common/text.h"

#include <algorithm>

namespace {

bool StartsWithDigit(TextView text) {
  return !text.empty() && text.front() >= U'0' && text.front() <= U'9';
}

}  // namespace

Text FirstCharacters(TextView text, std::size_t count) { return Text(text.substr(0, count)); }

Text LastCharacters(TextView text, std::size_t count) {
  // Without the minimum, a short text would make the unsigned subtraction wrap round and substr
  // throw.
  return Text(text.substr(text.size() - std::min(count, text.size())));
}

Text PlainNumberText(int number) {
  const std::string digits = std::to_string(number);
  return {digits.begin(), digits.end()};
}

Text SignedNumberText(int number) { return (number < 0 ? U"" : U" ") + PlainNumberText(number); }

// By hand, because the library's parsers also accept "2e10" and "inf".
double LeadingNumber(TextView text) {
  while (text.starts_with(U' ')) text.remove_prefix(1);
  const bool negative = text.starts_with(U'-');
  if (negative || text.starts_with(U'+')) text.remove_prefix(1);

  // The digits are gathered as a whole number and divided once at the end: "2.75" becomes 275 /
  // 100. Reading stops at the first other character, so " 5:X" gives 5, and an empty text gives 0
  // / 1.
  double digits = 0;
  double divisor = 1;
  for (; StartsWithDigit(text); text.remove_prefix(1)) digits = digits * 10 + (text[0] - U'0');
  if (text.starts_with(U'.')) {
    for (text.remove_prefix(1); StartsWithDigit(text); text.remove_prefix(1)) {
      digits = digits * 10 + (text[0] - U'0');
      divisor *= 10;
    }
  }
  return (negative ? -digits : digits) / divisor;
}
