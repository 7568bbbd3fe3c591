#pragma once

#include "common/text.h"

// Shows the text in a modal box and returns when the user has pressed OK.
void ShowMessage(const Text& text);
