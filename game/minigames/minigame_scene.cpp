// The arcade cabinet: one row a game, its title and play button once it is bought in the
// shop, and its best score whether bought or not. The keys are read when the screen is
// built, so a new unlock or a new best shows on the next visit.
#include <memory>
#include <string>

#include "engine/engine.hpp"
#include "game/common/amount_text.hpp"
#include "game/common/scene_builder.hpp"
#include "game/common/scene_support.hpp"
#include "game/common/scene_template.hpp"
#include "game/data/progress.hpp"
#include "game/minigames/minigame_scenes.hpp"

namespace brunt::game {

namespace {

constexpr int kFadeToGameMs = 200;
constexpr float kLockedX = 2000;  // a locked game's play button: out of sight and reach
constexpr const char* kLockedTitle = "---------";

// One row of the cabinet's screen. The title's left edge and the best score's right edge
// line up with the screen's inner margins; the play button sits under the title.
struct Row {
  const char* titleName;
  const char* title;
  const char* playName;
  const char* scoreName;
  Item unlock;              // bought in the shop
  Achievement best;         // its counter is the game's best score
  const char* scene;
  float y;  // the title line
};

constexpr Row kRows[] = {
    {"wackNerd", "Duru'r'Azir ........", "wackPlay", "wackScore", Item::FunFair, Achievement::Hammerfist, "wacknerd",
     110},
    {"bruntFall", "BruntFall ..............", "fallPlay", "fallScore", Item::EightBits, Achievement::BruntsRising,
     "bruntfall", 205},
};
constexpr float kTitleLeft = 40, kScoreRight = 472;
constexpr float kScoreGap = 8;  // at least this between the title's dots and the best
constexpr float kPlayBelow = 36;  // from the title line to the button's centre
constexpr float kPlayW = 138, kPlayH = 32;
const TextStyle kRowText{"PixelSix", 24, {1, 1, 1, 1}};

}  // namespace

struct MinigameVisit : VisitValues {
  using VisitValues::VisitValues;
  engine::Image* back = nullptr;
  engine::Image* play[2] = {nullptr, nullptr};
  bool unlocked[2] = {false, false};
  engine::SoundHandle click = engine::kNoSound;
};

class MinigameScene : public SceneTemplate<MinigameVisit> {
 public:
  using SceneTemplate::SceneTemplate;

  void create(engine::Group& view, const engine::SceneParams&) override {
    auto& engine = shared_->engine;
    const auto& screen = engine.screen();
    const Progress progress{shared_->gameData};
    startVisit(view);
    v_->click = engine.audio().loadSound("sound/click.mp3");

    SceneBuilder place(engine, view);
    place.image("background", "interface/minigame.png", 579, 368, {.x = screen.centerX(), .y = screen.centerY()});
    v_->back = place.image("btBack", "interface/btBack.png", 61, 60,
                           {.anchorX = 0, .anchorY = 0, .pin = {engine::HEdge::Left, 0, engine::VEdge::Top, 0}});
    for (size_t i = 0; i < std::size(kRows); ++i) {
      const Row& row = kRows[i];
      const bool unlocked = progress.unlocked(row.unlock);
      engine::Text* title = place.text(row.titleName, unlocked ? row.title : kLockedTitle, kRowText,
                                       {.x = kTitleLeft, .y = row.y, .anchorX = 0});
      v_->play[i] = place.image(row.playName, "interface/playMinigame.png", kPlayW, kPlayH,
                                {.x = unlocked ? kTitleLeft + kPlayW / 2 : kLockedX, .y = row.y + kPlayBelow});
      // The best keeps clear of the title's dots, however long it grows.
      engine::Text* best = place.text(row.scoreName, "", kRowText, {.x = kScoreRight, .y = row.y, .anchorX = 1});
      showAmount(*best, progress.counter(row.best), kScoreRight - (title->x + title->width() + kScoreGap), " pts");
      v_->unlocked[i] = unlocked;
    }
  }

  void entered() override {
    playMenuMusic(*shared_);
    for (size_t i = 0; i < std::size(kRows); ++i) {
      v_->play[i]->addTapListener([this, i](const engine::TapEvent&) { return startGame(i); });
    }
    v_->back->addTapListener([this](const engine::TapEvent&) { return goBack(); });
    v_->visit.onKeyPress({"Escape"}, [this] { return goBack(); });
  }

 private:
  // startWack, startFall: every sound stops and the menu music waits at its start for the
  // player's return. A game this build lacks leaves the cabinet as it is, music and all.
  bool startGame(size_t i) {
    if (!live() || !v_->unlocked[i]) return false;
    const char* scene = kRows[i].scene;
    if (!sceneReady(*shared_, scene)) return true;
    shared_->engine.audio().stop(engine::Audio::kAllChannels);
    stopMenuMusic(*shared_);
    v_->visit.leave(scene, {engine::Effect::Fade, kFadeToGameMs});
    return true;
  }

  bool goBack() { return backToMenu(v_->click, engine::Effect::SlideDown); }
};

template std::unique_ptr<engine::Scene> newScene<MinigameScene>(std::shared_ptr<Shared>);

}  // namespace brunt::game
