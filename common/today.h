#pragma once

#include "common/text.h"

// Month, day and year, as in "03-24-2002".
Text TodayText();
