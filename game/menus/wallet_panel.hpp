#pragma once
// The wallet panel: the wallet picture with the three amounts one above the other, US
// dollars on top, Canadian dollars in the middle, euros at the bottom, in whole units in
// black "FrancoisOne" at size 14 (shortened as 12.3M when a long one would leave the
// picture), in the bottom-left corner of the visible area. The texts are named
// "walletUsa", "walletCan" and "walletEur", the picture "walletPicture", the group "wallet".
#include "engine/engine.hpp"
#include "game/data/progress.hpp"

namespace brunt::game {

engine::Group* makeWalletPanel(engine::Engine& engine, engine::Group& parent, const Progress& progress);
// Prints the wallet's amounts again (the shop, after a purchase).
void showWallet(engine::Group& panel, const Progress& progress);

}  // namespace brunt::game
