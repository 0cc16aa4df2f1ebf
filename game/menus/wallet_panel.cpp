/*
 * Builds the wallet picture with its amounts and prints them again on request. The group is the
 * only handle: building names each text, and printing finds it by that name, so callers keep no
 * text pointers.
 */
#include "game/menus/wallet_panel.hpp"

#include "game/common/amount_text.hpp"

namespace brunt::game {

namespace {
constexpr float kWidth = 110, kHeight = 76;
constexpr float kMargin = 4;
constexpr float kTextX = 40;                    // from the picture's left edge
constexpr float kTextRight = 104;               // the amounts end before the picture's rim
constexpr float kRows[] = {18, 38, 58};         // from its top
// Indexed by row when the texts are made and by currency value when they are filled, so the order
// must match the currency values.
constexpr const char* kNames[] = {"walletUsa", "walletCan", "walletEur"};
}  // namespace

engine::Group* makeWalletPanel(engine::Engine& engine, engine::Group& parent, const Progress& progress) {
  auto& display = engine.display();
  engine::Group* panel = display.newGroup(parent);
  panel->name = "wallet";
  // The group's origin is the picture's top-left corner.
  display.pin(*panel, {engine::HEdge::Left, kMargin, engine::VEdge::Bottom, -kMargin - kHeight});
  auto* picture = display.newImage(*panel, "interface/wallet.png", kWidth, kHeight);
  picture->anchorX = picture->anchorY = 0;
  picture->name = "walletPicture";
  for (int i = 0; i < kCurrencyCount; ++i) {
    auto* text = display.newText(*panel, "", kTextX, kRows[i], "FrancoisOne", 14);
    text->anchorX = 0;
    text->color = {0, 0, 0, 1};
    text->name = kNames[i];
  }
  // The texts start empty and are looked up by name, so this first fill must follow the loop.
  showWallet(*panel, progress);
  return panel;
}

void showWallet(engine::Group& panel, const Progress& progress) {
  for (const WalletInfo& w : kWallets) {
    auto* text = dynamic_cast<engine::Text*>(panel.findByName(kNames[static_cast<size_t>(w.currency)]));
    // Amounts get 104 - 40 = 64 units of width; a text not found is skipped.
    if (text) showAmount(*text, progress.money(w.currency), kTextRight - kTextX);
  }
}

}  // namespace brunt::game
