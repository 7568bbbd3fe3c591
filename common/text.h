#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// One element is one character, so lengths and columns hold for å, ä and ö too.
using Text = std::u32string;
using TextView = std::u32string_view;

// Both give the whole text when it is shorter than `count`.
Text FirstCharacters(TextView text, std::size_t count);
Text LastCharacters(TextView text, std::size_t count);

// "540", "-5".
Text PlainNumberText(int number);

// " 540", "-5": a blank stands where the minus sign would.
Text SignedNumberText(int number);

// The decimal number that the text begins with, blanks aside; 0 when there is none.
double LeadingNumber(TextView text);
