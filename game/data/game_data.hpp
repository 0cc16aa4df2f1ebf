#pragma once
// Opening the game data box at start: every missing key gets its default, and the box is
// saved once. Defaults never replace a stored value of the right kind; keys the game does
// not know (a newer save) are kept and saved back.
#include <string>
#include <vector>

#include "engine/store.hpp"

namespace brunt::game {

// Keys whose stored value is not of the kind their default is (a list where a number
// belongs or the reverse, a list of the wrong length, or no number at all), sorted.
std::vector<std::string> wrongKindKeys(const engine::Box& box);

// Opens "gameData". A value of the wrong kind counts as absent: the file as it was is
// first kept aside, then those keys take their defaults, and the log names them.
engine::Box& openGameData(engine::Store& store);

}  // namespace brunt::game
