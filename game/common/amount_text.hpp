#pragma once
// A counter as a player reads it (money, a best score, a price): whole units, since nothing
// is earned by halves (a stored 12.7 reads 12), in full while it fits the room its panel
// gives it, else shortened to thousands, millions, billions or trillions with at most one
// decimal, never rounded up (12,345,678 reads 12.3M), and only past that drawn smaller.
#include <string>
#include <string_view>

#include "engine/engine.hpp"

namespace brunt::game {

// The whole units of a stored amount: toward zero; not a number reads 0.
std::string wholeAmount(double value);

// The amount shortened with the unit letter; `decimals` is 0 or 1 ("12.3M", "12M"). An
// amount under a thousand is its whole units.
std::string shortAmount(double value, int decimals);

// Prints `value` (then `suffix`, as " pts") on `text` in the longest of the forms above
// whose width is at most `room` content units; when even the shortest is wider, it is
// drawn scaled down to `room`. The text's font and size are its own.
void showAmount(engine::Text& text, double value, float room, std::string_view suffix = {});

}  // namespace brunt::game
