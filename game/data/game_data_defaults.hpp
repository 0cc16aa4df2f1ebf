#pragma once
// Every key of the game data box "gameData" with its default: settings, wallets, city
// progress and best scores, upgrades and items, achievements and their counters, and the
// shop's price lists (US dollars, Canadian dollars, euros). One table: the boot stores
// each default that is missing, the shop reads the prices back from the box.
#include <span>
#include <string_view>
#include <vector>

#include "engine/store.hpp"

namespace brunt::game {

struct DataDefault {
  std::string_view key;
  engine::StoreValue value;  // a number, or a list of two (a position) or three (a price)
};

std::span<const DataDefault> gameDataDefaults();
// The default of one key, or null for a key the game does not know.
const DataDefault* findDataDefault(std::string_view key);

}  // namespace brunt::game
