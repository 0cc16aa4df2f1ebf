// The achievements screen: eight trophies on two shelves, each the won picture or the
// locked one, read from the progress when the screen is built. Touching a trophy puts its
// name, what it asks and its status on the plaque; the back button slides up to the main
// menu. Trophies and the back button answer every event of a touch. The screen only reads.
#include <array>
#include <memory>
#include <string>

#include "engine/engine.hpp"
#include "game/common/scene_builder.hpp"
#include "game/common/scene_support.hpp"
#include "game/common/scene_template.hpp"
#include "game/data/progress.hpp"
#include "game/menus/menu_scenes.hpp"

namespace brunt::game {

namespace {

constexpr float kTrophyW = 80, kTrophyH = 100;
constexpr float kShelfW = 440, kShelfH = 24;
constexpr float kShelfTops[] = {146, 264};  // where the trophies stand, top shelf then bottom
// Centred on the shelf, 20 apart, so the first keeps clear of the back button in the corner
// of a 4:3 screen.
constexpr float kTrophyStep = 100;
constexpr float kPlaqueW = 430, kPlaqueH = 86, kPlaqueY = 335;
constexpr float kTextLeft = 62;
constexpr float kNameY = 314, kInfoY = 336, kStatusY = 355;
constexpr int kPerShelf = 4;

// A trophy carries the three texts the plaque shows for it.
struct Trophy {
  engine::Image* picture = nullptr;
  std::string name, info, status;
};

}  // namespace

struct AchievementVisit : VisitValues {
  using VisitValues::VisitValues;
  std::array<Trophy, kAchievementCount> trophies;
  engine::Text* plaqueName = nullptr;
  engine::Text* plaqueInfo = nullptr;
  engine::Text* plaqueStatus = nullptr;
  engine::SoundHandle click = engine::kNoSound;
};

class AchievementScene : public SceneTemplate<AchievementVisit> {
 public:
  using SceneTemplate::SceneTemplate;

  void create(engine::Group& view, const engine::SceneParams&) override {
    auto& engine = shared_->engine;
    const auto& screen = engine.screen();
    const Progress progress{shared_->gameData};
    startVisit(view);
    AchievementVisit& v = *v_;
    SceneBuilder place(engine, view);
    applyVolume(*shared_);
    v.click = engine.audio().loadSound("sound/click.mp3");

    const float cx = screen.centerX();
    place.image("wall", "interface/achievement/wall.png", 700, 384, {.x = cx, .y = screen.centerY()});
    for (int shelf = 0; shelf < 2; ++shelf)
      place.image(shelf == 0 ? "shelfTop" : "shelfBottom", "interface/achievement/shelf.png", kShelfW, kShelfH,
                  {.x = cx, .y = kShelfTops[shelf] + kShelfH / 2});
    for (size_t i = 0; i < kAchievements.size(); ++i) {
      const AchievementInfo& a = kAchievements[i];
      Trophy& t = v.trophies[i];
      t.name = a.name;
      t.info = a.description;
      t.status = progress.statusLine(a.achievement);
      const bool won = progress.won(a.achievement);
      const int shelf = static_cast<int>(i) / kPerShelf, slot = static_cast<int>(i) % kPerShelf;
      // Standing on the shelf by its lower-left corner.
      const float left = cx - (3 * kTrophyStep + kTrophyW) / 2 + kTrophyStep * static_cast<float>(slot);
      t.picture = place.image("trophy" + std::to_string(i + 1), won ? a.trophy : kLockedTrophy, kTrophyW, kTrophyH,
                              {.x = left, .y = kShelfTops[shelf], .anchorX = 0, .anchorY = 1});
      t.picture->addTouchListener([this, i](const engine::TouchEvent&) { return achievement(i); });
    }

    place.image("plaque", "interface/achievement/plaque.png", kPlaqueW, kPlaqueH, {.x = cx, .y = kPlaqueY});
    const float textLeft = cx - kPlaqueW / 2 + (kTextLeft - 41);
    v.plaqueName = place.text("plaqueName", "", {"Umbrage", 20}, {.x = textLeft, .y = kNameY, .anchorX = 0});
    // The description wraps inside the plaque.
    v.plaqueInfo = engine.display().newText(view, "", textLeft, kInfoY, "FrancoisOne", 15, kPlaqueW - 2 * (kTextLeft - 41));
    v.plaqueInfo->anchorX = 0;
    v.plaqueInfo->name = "plaqueInfo";
    v.plaqueStatus = place.text("plaqueStatus", "", {"FrancoisOne", 15}, {.x = textLeft, .y = kStatusY, .anchorX = 0});

    auto* back = place.image("btBack", "interface/btBack.png", 61, 60,
                             {.pin = {engine::HEdge::Left, 8 + 30.5f, engine::VEdge::Top, 8 + 30}});
    back->addTouchListener([this](const engine::TouchEvent&) { return goBack(); });
  }

  void entered() override {
    v_->visit.onKeyPress({"Escape"}, [this] { return goBack(); });
  }

 private:
  bool achievement(size_t index) {
    if (!live()) return false;
    const Trophy& t = v_->trophies[index];
    v_->plaqueName->setText(t.name);
    v_->plaqueInfo->setText(t.info);
    v_->plaqueStatus->setText(t.status);
    return true;
  }

  bool goBack() { return backToMenu(v_->click, engine::Effect::SlideUp); }
};

template std::unique_ptr<engine::Scene> newScene<AchievementScene>(std::shared_ptr<Shared>);

}  // namespace brunt::game
