// The shop: the ten items in their grid, each standing on the picture of its level. A tap
// on an item selects it and prints the price of its next level; the buy button lights
// while the wallet covers that price in all three currencies, and a purchase raises the
// level, pays, and leaves nothing selected. Menu slides back to the main menu with the
// music going on; Run, live only when the shop was entered from a city's results, starts
// that city again through the loading relay.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/engine.hpp"
#include "game/common/amount_text.hpp"
#include "game/common/goal_unlock.hpp"
#include "game/common/scene_builder.hpp"
#include "game/common/scene_support.hpp"
#include "game/common/scene_template.hpp"
#include "game/data/progress.hpp"
#include "game/menus/menu_scenes.hpp"
#include "game/menus/wallet_panel.hpp"

namespace brunt::game {

namespace {

constexpr int kFadeToLoadingMs = 150;
constexpr float kDimButton = 0.5f;
constexpr float kDimRun = 0.3f;
constexpr float kItemW = 70, kItemH = 60;
constexpr float kPanelW = 470, kPanelH = 250, kPanelCentreY = 150;

// Where the grid's slots sit on the panel picture, from its top-left corner.
constexpr float kColX[] = {58, 138, 218, 298};
constexpr float kRowY[] = {60, 130, 200};
struct Slot {
  int col, row;
};
// upgrade01 .. upgrade10: the six upgrades two by two, Dynamite over Boost, 8-Bits over
// Fun Fair.
constexpr std::array<Slot, kItemCount> kSlots{{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}, {2, 0}, {2, 1},
                                               {3, 1}, {3, 0}}};

// The info corner of the panel: the title's box, the description's box, the buy button.
constexpr float kTitleX = 400, kTitleY = 24;
constexpr float kInfoX = 345, kInfoY = 50, kInfoW = 110, kInfoH = 76;
constexpr float kBuyX = 400, kBuyY = 185, kBuyW = 120, kBuyH = 90;
constexpr float kPriceX = 384, kPriceFirstY = 176, kPriceStep = 18;
constexpr float kPriceRoom = kBuyX + kBuyW / 2 - 8 - kPriceX;  // to the buy button's rim

// The runs whose results can send the player here and back again.
constexpr std::string_view kCityRuns[] = {"route66", "montreal", "paris"};

constexpr const char* kCostNames[] = {"costUsa", "costCan", "costEur"};

std::string itemName(size_t index) {
  return std::string(index + 1 < 10 ? "upgrade0" : "upgrade") + std::to_string(index + 1);
}

}  // namespace

struct ShopVisit : VisitValues {
  using VisitValues::VisitValues;
  std::array<engine::FrameList*, kItemCount> items{};
  engine::Image* selectFrame = nullptr;
  engine::Image* buyButton = nullptr;
  std::array<engine::Text*, kCurrencyCount> costs{};
  engine::Text* titre = nullptr;
  engine::Text* info = nullptr;
  engine::Image* playBtn = nullptr;
  engine::Image* rePlay = nullptr;
  engine::Group* wallet = nullptr;
  engine::Sprite* goalUnlock = nullptr;
  engine::SoundHandle purchase = engine::kNoSound, click = engine::kNoSound;

  std::string previous;               // the scene the shop was entered from
  std::optional<size_t> selected;     // selectBuy: the item last tapped
  bool buyable = false;               // newUpdate: the selected item has a next level
  Amounts price{};                    // usa, can, eur: that level's price
  Amounts playerWallet{};             // the wallet as last read
  bool buyLive = false;               // the buy button at full opacity
  bool runLive = false;               // entered from a city run
};

class ShopScene : public SceneTemplate<ShopVisit> {
 public:
  using SceneTemplate::SceneTemplate;

  void create(engine::Group& view, const engine::SceneParams&) override {
    auto& engine = shared_->engine;
    auto& display = engine.display();
    const auto& screen = engine.screen();
    const Progress progress{shared_->gameData};
    startVisit(view);
    ShopVisit& v = *v_;
    SceneBuilder place(engine, view);
    v.previous = engine.scenes().previousName();
    v.playerWallet = progress.wallet();
    applyVolume(*shared_);
    v.purchase = engine.audio().loadSound("sound/purchase.wav");
    v.click = engine.audio().loadSound("sound/click.mp3");

    place.image("wall", "interface/shop/wall.png", 700, 384, {.x = screen.centerX(), .y = screen.centerY()});
    auto* panel =
        place.image("panel", "interface/shop/panel.png", kPanelW, kPanelH, {.x = screen.centerX(), .y = kPanelCentreY});
    const float left = panel->x - kPanelW / 2, top = panel->y - kPanelH / 2;

    for (size_t i = 0; i < kItems.size(); ++i) {
      const ItemInfo& item = kItems[i];
      std::vector<std::string> files;
      for (int level = 0; level <= item.topLevel; ++level) files.push_back(frameFile(engine, itemPicture(item, level)));
      auto* picture = display.newFrameList(view, files, kItemW, kItemH);
      picture->name = itemName(i);
      picture->x = left + kColX[kSlots[i].col];
      picture->y = top + kRowY[kSlots[i].row];
      picture->addTapListener([this, i](const engine::TapEvent&) { return select(i); });
      v.items[i] = picture;
    }
    showLevels();
    // A run left for the shop takes a used dynamite or boost away in its exit, which comes
    // after this screen is built: the pictures follow the store on every frame from the
    // first one of the fade in, so a used item never shows as still held.
    v.visit.everyFrame([this] { showLevels(); });

    v.selectFrame = place.image("selectFrame", "interface/shop/selection.png", 80, 70, {});
    v.selectFrame->isVisible = false;

    v.buyButton =
        place.image("shoppingIcon", "interface/shop/btBuy.png", kBuyW, kBuyH, {.x = left + kBuyX, .y = top + kBuyY});
    v.buyButton->addTapListener([this](const engine::TapEvent&) { return buy(); });
    for (int c = 0; c < kCurrencyCount; ++c) {
      const float y = top + kPriceFirstY + kPriceStep * static_cast<float>(c);
      v.costs[static_cast<size_t>(c)] = place.text(kCostNames[c], "0", {"Umbrage", 16}, {.x = left + kPriceX, .y = y,
                                                                                        .anchorX = 0});
    }
    v.titre = place.text("titre", "", {"Umbrage", 14}, {.x = left + kTitleX, .y = top + kTitleY});
    v.info = display.newText(view, "", left + kInfoX, top + kInfoY, "FrancoisOne", 14, kInfoW, kInfoH);
    v.info->anchorX = v.info->anchorY = 0;
    v.info->name = "info";

    v.playBtn = place.image("playBtn", "interface/shop/btMenu.png", 80, 34, {.pin = {engine::HEdge::Right, -150, engine::VEdge::Bottom, -40}});
    v.playBtn->addTapListener([this](const engine::TapEvent&) { return goBack(); });
    v.rePlay = place.image("rePlay", "interface/shop/btReplay.png", 90, 34, {.pin = {engine::HEdge::Right, -55, engine::VEdge::Bottom, -40}});
    v.rePlay->addTapListener([this](const engine::TapEvent&) { return returnGame(); });
    v.wallet = makeWalletPanel(engine, view, progress);

    // Until the last permanent level is bought the animation rests on its first frame, at
    // the top centre, over the panel's header rather than over the grid.
    v.goalUnlock = placeGoalUnlock(place);
    v.goalUnlock->x = screen.centerX();
    v.goalUnlock->y = screen.topEdge() + 40;

    clearSelection();
    v.runLive = false;
    for (std::string_view city : kCityRuns) v.runLive = v.runLive || v.previous == city;
    v.rePlay->alpha = v.runLive ? 1.0f : kDimRun;

    probes().add("selectBuy", [this] {
      return engine::ProbeValue(std::string(v_ && v_->selected ? kItems[*v_->selected].key : ""));
    });
    probes().add("newUpdate", [this] { return engine::ProbeValue(v_ && v_->buyable); });
    probes().add("usa", [this] { return engine::ProbeValue(v_ ? v_->price[0] : 0.0); });
    probes().add("can", [this] { return engine::ProbeValue(v_ ? v_->price[1] : 0.0); });
    probes().add("eur", [this] { return engine::ProbeValue(v_ ? v_->price[2] : 0.0); });
  }

  void entered() override {
    playMenuMusic(*shared_);
    v_->visit.everyFrame([this] { updateText(); });
    v_->visit.onKeyPress({"Escape"}, [this] { return goBack(); });
  }

 private:
  void setBuyLive(bool on) {
    v_->buyLive = on;
    v_->buyButton->alpha = on ? 1.0f : kDimButton;
  }

  void showLevels() {
    const Progress progress{shared_->gameData};
    for (size_t i = 0; i < kItems.size(); ++i) v_->items[i]->setFrame(progress.level(kItems[i].item) + 1);
  }

  void showPrice(const Amounts& amounts) {
    for (size_t c = 0; c < amounts.size(); ++c) showAmount(*v_->costs[c], amounts[c], kPriceRoom);
  }

  // upgrade01_price .. upgrade10_price.
  bool select(size_t index) {
    if (!live()) return false;
    ShopVisit& v = *v_;
    const ItemInfo& item = kItems[index];
    v.selectFrame->x = v.items[index]->x;
    v.selectFrame->y = v.items[index]->y;
    v.selectFrame->isVisible = true;
    v.selected = index;
    const std::optional<Amounts> price = Progress{shared_->gameData}.nextPrice(item.item);
    v.buyable = price.has_value();
    v.price = price.value_or(Amounts{});
    showPrice(v.price);
    if (!v.buyable) setBuyLive(false);
    v.titre->setText(item.title);
    v.info->setText(item.description);
    return true;
  }

  // updateText: the buy button follows the wallet while a buyable item is selected.
  void updateText() {
    if (v_->buyable) setBuyLive(Progress::covers(v_->playerWallet, v_->price));
  }

  bool buy() {
    if (!live() || !v_->buyLive || !v_->selected) return false;
    ShopVisit& v = *v_;
    Progress progress{shared_->gameData};
    const Purchase p = progress.buy(kItems[*v.selected].item);
    if (!p.bought) return true;  // the wallet changed under the selection: nothing is taken
    if (p.earnedLoadsOfMoney) playGoalUnlock(*v.goalUnlock);
    progress.save();
    shared_->engine.audio().play(v.purchase);
    v.playerWallet = progress.wallet();
    showWallet(*v.wallet, progress);
    clearSelection();
    showLevels();
    return true;
  }

  void clearSelection() {
    ShopVisit& v = *v_;
    setBuyLive(false);
    v.selected.reset();
    v.buyable = false;
    v.price = {};
    showPrice(v.price);
    v.titre->setText("");
    v.info->setText("");
    v.selectFrame->isVisible = false;
  }

  bool goBack() { return backToMenu(v_->click, engine::Effect::SlideDown); }

  bool returnGame() {
    if (!live() || !v_->runLive) return false;
    if (!sceneReady(*shared_, "loading")) return true;
    stopMenuMusic(*shared_);
    v_->visit.leave("loading", {engine::Effect::Fade, kFadeToLoadingMs}, {{"city", v_->previous}});
    return true;
  }
};

template std::unique_ptr<engine::Scene> newScene<ShopScene>(std::shared_ptr<Shared>);

}  // namespace brunt::game
