#pragma once
// The wallet panel: the wallet picture with the three amounts one above the other, US
// dollars on top, Canadian dollars in the middle, euros at the bottom, printed as stored
// in black "FrancoisOne" at size 14, in the bottom-left corner of the visible area.
// The texts are named "walletUsa", "walletCan" and "walletEur", the group "wallet".
#include "engine/engine.hpp"
#include "game/data/progress.hpp"

namespace brunt::game {

engine::Group* makeWalletPanel(engine::Engine& engine, engine::Group& parent, const Progress& progress);
// Prints the wallet's amounts again (the shop, after a purchase).
void showWallet(engine::Group& panel, const Progress& progress);

}  // namespace brunt::game
