#pragma once
// The names keys go by (SDL's: "Space", "Up", "Escape", "Left Shift", ...; a pad's buttons:
// "PadSouth", "PadStart", ...), the same names the window backend gives the key events, so a
// script can be checked before it runs.
#include <string>
#include <string_view>

namespace brunt::engine {

bool isKeyName(std::string_view name);
// A key's number (SDL's key code, the same on every machine: "W" is 119) and back, for a
// file of numbers that keeps key bindings; 0 and "" for what is no key.
int keyCodeOf(std::string_view name);
std::string keyNameOf(int code);

}  // namespace brunt::engine
