#pragma once
// Readying the game data box at start: every missing key gets its default, and the box is
// saved once. Defaults never replace a stored value of the right kind; keys the game does
// not know (a newer save) are kept and saved back.
#include <string>
#include <vector>

#include "engine/store.hpp"

namespace brunt::game {

// Keys whose stored value is not of the kind their default is (a list where a number
// belongs or the reverse, a list of the wrong length, or no number at all), sorted.
std::vector<std::string> wrongKindKeys(const engine::Box& box);
// Keys of the right kind holding a number outside what the game can produce for them
// (dataRange), sorted.
std::vector<std::string> outOfRangeKeys(const engine::Box& box);

// Readies an opened "gameData" for play. A value of the wrong kind counts as absent and
// one out of its range is brought into it: either way the file as it was is first kept
// aside and the log names the keys. Then every missing key takes its default and the box
// is saved.
void prepareGameData(engine::Box& box);

}  // namespace brunt::game
