// The achievements screen: eight trophies on two shelves, each the won picture or the
// locked one, read from the progress when the screen is built. Touching a trophy puts its
// name, what it asks and its status on the plaque; the back button slides up to the main
// menu. Trophies and the back button answer every event of a touch. The screen only reads.
#include <array>
#include <memory>
#include <string>

#include "engine/engine.hpp"
#include "game/common/scene_support.hpp"
#include "game/data/progress.hpp"
#include "game/menus/menu_scenes.hpp"

namespace brunt::game {

namespace {

constexpr int kSlideToMenuMs = 200;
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

class AchievementScene : public engine::Scene {
 public:
  explicit AchievementScene(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

  void create(engine::Group& view, const engine::SceneParams&) override {
    auto& engine = shared_->engine;
    const auto& screen = engine.screen();
    const Progress progress{shared_->gameData};
    v_ = std::make_unique<Visit>();
    Visit& v = *v_;
    v.view = &view;
    applyVolume(*shared_);
    v.click = engine.audio().loadSound("sound/click.mp3");

    const float cx = screen.centerX();
    image(view, "wall", "interface/achievement/wall.png", 700, 384, cx, screen.centerY());
    for (int shelf = 0; shelf < 2; ++shelf)
      image(view, shelf == 0 ? "shelfTop" : "shelfBottom", "interface/achievement/shelf.png", kShelfW, kShelfH, cx,
            kShelfTops[shelf] + kShelfH / 2);
    for (size_t i = 0; i < kAchievements.size(); ++i) {
      const AchievementInfo& a = kAchievements[i];
      Trophy& t = v.trophies[i];
      t.name = a.name;
      t.info = a.description;
      t.status = progress.statusLine(a.achievement);
      const bool won = progress.won(a.achievement);
      const int shelf = static_cast<int>(i) / kPerShelf, place = static_cast<int>(i) % kPerShelf;
      // Standing on the shelf by its lower-left corner.
      t.picture = image(view, "trophy" + std::to_string(i + 1), won ? a.trophy : kLockedTrophy, kTrophyW, kTrophyH,
                        cx - (3 * kTrophyStep + kTrophyW) / 2 + kTrophyStep * static_cast<float>(place),
                        kShelfTops[shelf]);
      t.picture->anchorX = 0;
      t.picture->anchorY = 1;
      t.picture->addTouchListener([this, i](const engine::TouchEvent&) { return achievement(i); });
    }

    image(view, "plaque", "interface/achievement/plaque.png", kPlaqueW, kPlaqueH, cx, kPlaqueY);
    const float textLeft = cx - kPlaqueW / 2 + (kTextLeft - 41);
    v.plaqueName = plaqueText(view, "plaqueName", "Umbrage", 20, textLeft, kNameY, 0);
    v.plaqueInfo = plaqueText(view, "plaqueInfo", "FrancoisOne", 15, textLeft, kInfoY, kPlaqueW - 2 * (kTextLeft - 41));
    v.plaqueStatus = plaqueText(view, "plaqueStatus", "FrancoisOne", 15, textLeft, kStatusY, 0);

    auto* back = image(view, "btBack", "interface/btBack.png", 61, 60, screen.leftEdge() + 8 + 30.5f,
                       screen.topEdge() + 8 + 30);
    back->addTouchListener([this](const engine::TouchEvent&) { return goBack(); });
  }

  void enter() override {
    v_->live = true;
    v_->keys = shared_->engine.input().addKeyListener([this](const engine::KeyEvent& k) {
      if (!k.down || k.repeat || k.keyName != "Escape") return false;
      goBack();
      return true;
    });
  }

  void exit() override {
    if (!v_) return;
    v_->live = false;
    if (v_->keys) shared_->engine.input().removeListener(v_->keys);
    v_->keys = 0;
    tearDown(*v_->view);
  }

  void destroy() override { v_.reset(); }

 private:
  // A trophy carries the three texts the plaque shows for it.
  struct Trophy {
    engine::Image* picture = nullptr;
    std::string name, info, status;
  };
  struct Visit {
    engine::Group* view = nullptr;
    std::array<Trophy, kAchievementCount> trophies;
    engine::Text* plaqueName = nullptr;
    engine::Text* plaqueInfo = nullptr;
    engine::Text* plaqueStatus = nullptr;
    engine::SoundHandle click = engine::kNoSound;
    bool live = false;
    bool leaving = false;
    engine::ListenerId keys = 0;
  };

  engine::Image* image(engine::Group& parent, std::string name, std::string_view file, float w, float h, float x,
                       float y) {
    auto* img = shared_->engine.display().newImage(parent, file, w, h);
    img->name = std::move(name);
    img->x = x;
    img->y = y;
    return img;
  }

  // Left-aligned, centred on its line; with a box width it wraps inside the plaque.
  engine::Text* plaqueText(engine::Group& view, const char* name, const char* font, float size, float left, float y,
                           float boxWidth) {
    auto* t = shared_->engine.display().newText(view, "", left, y, font, size, boxWidth);
    t->anchorX = 0;
    t->name = name;
    return t;
  }

  bool achievement(size_t index) {
    if (!v_->live || v_->leaving) return false;
    const Trophy& t = v_->trophies[index];
    v_->plaqueName->setText(t.name);
    v_->plaqueInfo->setText(t.info);
    v_->plaqueStatus->setText(t.status);
    return true;
  }

  bool goBack() {
    if (!v_->live || v_->leaving) return false;
    shared_->engine.audio().play(v_->click);
    v_->leaving = true;
    if (!shared_->engine.scenes().gotoScene("menu", {engine::Effect::SlideUp, kSlideToMenuMs}) && v_)
      v_->leaving = false;
    return true;
  }

  std::shared_ptr<Shared> shared_;
  std::unique_ptr<Visit> v_;
};

}  // namespace

std::unique_ptr<engine::Scene> makeAchievementScene(std::shared_ptr<Shared> shared) {
  return std::make_unique<AchievementScene>(std::move(shared));
}

}  // namespace brunt::game
