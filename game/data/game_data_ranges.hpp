#pragma once
// What the game can ever put under each key of "gameData": a saved number outside its
// key's range did not come from the game (a hand-edited or damaged file) and is brought
// back into it at start, so no screen shows an amount the game could not have paid.
#include <optional>
#include <string_view>

namespace brunt::game {

struct DataRange {
  double min = 0, max = 0;
};

// Money, counters, scores, goals and prices stay below this: far beyond any play, and
// every whole number up to it converts to an integer exactly.
inline constexpr double kMaxAmount = 1e12;

// The range of one key (of every number of a list), or nothing for a key the game does
// not know.
std::optional<DataRange> dataRange(std::string_view key);

}  // namespace brunt::game
