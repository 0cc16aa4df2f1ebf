#pragma once
// The names keys go by (SDL's: "Space", "Up", "Escape", "Left Shift", ...; a pad's buttons:
// "PadSouth", "PadStart", ...), the same names the window backend gives the key events, so a
// script can be checked before it runs.
#include <string_view>

namespace brunt::engine {

bool isKeyName(std::string_view name);

}  // namespace brunt::engine
