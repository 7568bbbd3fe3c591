#pragma once

// Sets the style and the font of all windows. Call it before the first one is made.
void ApplyLook();
