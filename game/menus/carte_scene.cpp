// The world map: the three cities as markers, unlocked one after the other by the stored
// flags; a marker raises its city's postcard with the best score and a Run button, which
// starts the run through the loading relay. On the first visits the tutorial is offered,
// and until it is answered only Yes and No are live.
#include <array>
#include <memory>
#include <set>
#include <string>

#include "engine/engine.hpp"
#include "game/common/amount_text.hpp"
#include "game/common/scene_builder.hpp"
#include "game/common/scene_support.hpp"
#include "game/common/scene_template.hpp"
#include "game/data/progress.hpp"
#include "game/menus/menu_scenes.hpp"
#include "game/menus/postcard.hpp"
#include "game/menus/wallet_panel.hpp"

namespace brunt::game {

namespace {

constexpr int kFadeToLoadingMs = 150;
constexpr int kFadeToTutorialMs = 200;
constexpr float kCardW = 230, kCardH = 150;
// A best score's left edge on its card, and the room it has before the endless button
// (100 wide, 60 left of the card's right edge) with a little gap.
constexpr float kScoreLeft = -kCardW / 2 + 20;
constexpr float kScoreRoom = (kCardW / 2 - 60 - 100 / 2) - 6 - kScoreLeft;
constexpr float kOutOfSight = -1000;  // the answered prompt moves up by this much

enum City { kRoad = 0, kMontreal = 1, kParis = 2 };

struct CitySpec {
  const char* marker;
  const char* markerFile;
  float x, y;
  const char* card;
  const char* runButton;
  const CourseRecord* record;  // its best score
  const char* scoreText;
};

constexpr std::array<CitySpec, 3> kCities{{
    {"texas", "interface/carte/markerTexas.png", 150, 190, "postcard66", "btStartRoad", &kRoad66Record, "bestRoad"},
    {"montreal", "interface/carte/markerMontreal.png", 265, 120, "postcardMontreal", "btStartMontreal",
     &kMontrealRecord, "bestMontreal"},
    {"paris", "interface/carte/markerParis.png", 380, 160, "postcardParis", "btStartParis", &kParisRecord,
     "bestParis"},
}};

}  // namespace

struct CarteVisit : VisitValues {
  using VisitValues::VisitValues;
  std::array<Postcard, 3> cards;
  engine::Image* prompt[3] = {nullptr, nullptr, nullptr};  // window, Yes, No
  engine::SoundHandle levelStart = engine::kNoSound, click = engine::kNoSound;
  bool controlsLive = false;  // back button, markers, Run and Endless
  bool promptLive = false;    // Yes and No
  std::set<std::string> reported;  // missing scenes already logged
};

class CarteScene : public SceneTemplate<CarteVisit> {
 public:
  using SceneTemplate::SceneTemplate;

  void create(engine::Group& view, const engine::SceneParams&) override {
    auto& engine = shared_->engine;
    auto& display = engine.display();
    const auto& screen = engine.screen();
    const Progress progress{shared_->gameData};
    startVisit(view);
    applyVolume(*shared_);
    v_->levelStart = engine.audio().loadSound("sound/levelStart.wav");
    v_->click = engine.audio().loadSound("sound/click.mp3");

    image(view, "wall", "interface/carte/wall.png", 700, 384, screen.centerX(), screen.centerY());
    image(view, "map", "interface/carte/map.png", 470, 300, screen.centerX(), screen.centerY() - 20);

    // Each city opens once the one before it is finished.
    const bool unlocked[3] = {true, progress.completed(kRoad66Record), progress.completed(kMontrealRecord)};
    for (int c = 0; c < 3; ++c) {
      const CitySpec& spec = kCities[c];
      auto* marker = image(view, spec.marker, spec.markerFile, 50, 50, spec.x, spec.y);
      marker->isVisible = unlocked[c];  // a hidden marker takes no touches
      if (c == kParis) {
        marker->addTapListener([this](const engine::TapEvent&) { return onMarker(kParis); });
      } else {
        marker->addTouchListener([this, c](const engine::TouchEvent&) { return onMarker(c); });
      }
    }

    const bool paris = progress.completed(kParisRecord);
    const char* cardFiles[3] = {"interface/postCard66.png",
                                paris ? "interface/postCardMontreal_2.png" : "interface/postCardMontreal.png",
                                "interface/postCardParis.png"};
    // A card's x keeps to the right edge of the screen (pinned below); it only rises and sinks.
    const engine::Vec2 hidden{screen.rightEdge() - kCardW / 2, engine::kContentHeight + kCardH / 2};
    const engine::Vec2 shown{hidden.x, engine::kContentHeight - kCardH / 2};
    for (int c = 0; c < 3; ++c) {
      const CitySpec& spec = kCities[c];
      Postcard& card = v_->cards[c];
      card.group = display.newGroup(view);
      card.group->name = spec.card;
      display.pin(*card.group, {engine::HEdge::Right, -kCardW / 2});
      card.group->y = hidden.y;
      card.hiddenAt = hidden;
      card.shownAt = shown;
      image(*card.group, std::string(spec.card) + "Picture", cardFiles[c], kCardW, kCardH, 0, 0);
      scoreText(*card.group, spec.scoreText, progress.bestScore(*spec.record), 0);
      auto* run = image(*card.group, spec.runButton, "interface/carte/btRun.png", 80, 34, kCardW / 2 - 50,
                        kCardH / 2 - 25);
      run->addTouchListener([this, c](const engine::TouchEvent&) { return startCity(c); });
    }
    // The Montreal card's second look once Paris is done: the endless course and its best.
    Postcard& montreal = v_->cards[kMontreal];
    auto* endless = image(*montreal.group, "endless", "interface/carte/btEndless.png", 100, 34, kCardW / 2 - 60,
                          kCardH / 2 - 65);
    endless->isVisible = paris;
    endless->addTouchListener([this](const engine::TouchEvent&) { return startEndless(); });
    scoreText(*montreal.group, "bestEndless", progress.bestScore(kEndlessRecord), -30)->isVisible = paris;

    makeWalletPanel(engine, view, shared_->gameData);
    auto* back = image(view, "btBack", "interface/btBack.png", 56, 40, 0, 0);
    display.pin(*back, {engine::HEdge::Left, 8 + 28, engine::VEdge::Top, 8 + 20});
    back->addTouchListener([this](const engine::TouchEvent&) { return goBack(); });
    // Escape and the pad's east button: the back button, under its own conditions.
    setBackControls({"btBack"});

    if (!Progress{shared_->gameData}.completed(kTutorialRecord)) {
      const float cx = screen.centerX(), cy = screen.centerY();
      v_->prompt[0] = image(view, "window", "interface/carte/tutoWindow.png", 300, 190, cx, cy);
      v_->prompt[1] = image(view, "btYes", "interface/carte/btYes.png", 80, 36, cx - 60, cy + 55);
      v_->prompt[2] = image(view, "btNo", "interface/carte/btNo.png", 80, 36, cx + 60, cy + 55);
      v_->prompt[1]->addTouchListener([this](const engine::TouchEvent&) { return startTuto(); });
      v_->prompt[2]->addTouchListener([this](const engine::TouchEvent&) { return closeTuto(); });
      // Until it is answered, the keyboard's highlight stays on Yes and No.
      limitFocusTo({v_->prompt[1], v_->prompt[2]});
    }

    probes().add("postcard66.state", [this] { return cardState(kRoad); });
    probes().add("postcardMontreal.state", [this] { return cardState(kMontreal); });
    probes().add("postcardParis.state", [this] { return cardState(kParis); });
    probes().add("mode", [this] {
      return engine::ProbeValue(std::string(v_ && v_->controlsLive ? "free" : "prompt"));
    });
  }

  void entered() override {
    playMenuMusic(*shared_);
    const bool promptMode = !Progress{shared_->gameData}.completed(kTutorialRecord);
    v_->controlsLive = !promptMode;
    v_->promptLive = v_->prompt[0] != nullptr;
  }

  void exited() override { v_->controlsLive = v_->promptLive = false; }

 private:
  engine::Image* image(engine::Group& parent, std::string_view name, std::string_view file, float w, float h, float x,
                       float y) {
    return SceneBuilder(shared_->engine, parent).image(name, file, w, h, {.x = x, .y = y});
  }

  // Best scores on the left of the card; a score the box lacks prints as 0.
  engine::Text* scoreText(engine::Group& card, const char* name, double score, float dy) {
    auto* text = shared_->engine.display().newText(card, "", kScoreLeft, dy, "FrancoisOne", 25);
    text->anchorX = 0;
    text->name = name;
    showAmount(*text, score, kScoreRoom);
    return text;
  }

  engine::ProbeValue cardState(int c) const {
    return engine::ProbeValue(std::string(v_ ? toString(v_->cards[c].state) : "hidden"));
  }

  // onRoad, onMontreal, onParis.
  bool onMarker(int city) {
    if (!live() || !v_->controlsLive) return false;
    showOnly(shared_->engine.tweens(), v_->cards, static_cast<size_t>(city));
    return true;
  }

  // startRoad, startMontreal, startParis: the story comes before the first Road 66 run.
  bool startCity(int city) {
    if (city == kRoad) return startSequence(Progress{shared_->gameData}.seen(StoryMark::Intro) ? "route66" : "story");
    return startSequence(city == kMontreal ? "montreal" : "paris");
  }

  bool startEndless() { return startSequence("endless"); }

  bool startSequence(const std::string& city) {
    if (!live() || !v_->controlsLive) return false;
    if (!ready(city)) return true;
    shared_->engine.audio().play(v_->levelStart);
    stopMenuMusic(*shared_);
    leave("loading", {engine::Effect::Fade, kFadeToLoadingMs}, {{"city", city}});
    return true;
  }

  bool goBack() {
    if (!live() || !v_->controlsLive) return false;
    shared_->engine.audio().play(v_->click);
    leave("menu", {engine::Effect::SlideUp, kSlideToMenuMs});
    return true;
  }

  bool startTuto() {
    if (!live() || !v_->promptLive) return false;
    if (!ready("tutorial")) return true;
    shared_->engine.audio().play(v_->click);
    stopMenuMusic(*shared_);
    leave("tutorial", {engine::Effect::Fade, kFadeToTutorialMs});
    return true;
  }

  // A scene this build lacks leaves the player here, music and all; said once a visit.
  bool ready(const std::string& scene) {
    if (shared_->engine.scenes().has(scene)) return true;
    if (v_->reported.insert(scene).second) sceneReady(*shared_, scene);
    return false;
  }

  // Further events of the same touch do nothing once a switch is asked for.
  void leave(std::string_view scene, engine::Transition transition, engine::SceneParams params = {}) {
    v_->visit.leave(scene, transition, std::move(params));  // refused: the map stays live
  }

  bool closeTuto() {
    if (!live() || !v_->promptLive) return false;
    shared_->engine.audio().play(v_->click);
    Progress progress{shared_->gameData};
    progress.complete(kTutorialRecord);
    progress.save();
    v_->promptLive = false;
    v_->controlsLive = true;
    for (auto* o : v_->prompt) o->y += kOutOfSight;
    limitFocusTo({});
    return true;
  }
};

template std::unique_ptr<engine::Scene> newScene<CarteScene>(std::shared_ptr<Shared>);

}  // namespace brunt::game
