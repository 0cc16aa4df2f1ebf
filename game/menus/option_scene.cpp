// The options screen: the volume in eleven steps between minus and plus, the tutorial
// again, and, once Paris is won, the gallery of every newspaper page. The volume is held as
// a whole number of tenths, so ten steps down and ten up land exactly where they began.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "game/common/scene_builder.hpp"
#include "game/common/scene_support.hpp"
#include "game/common/scene_template.hpp"
#include "game/data/progress.hpp"
#include "game/menus/menu_scenes.hpp"

namespace brunt::game {

namespace {

constexpr int kTenthsMax = 10;
constexpr int kFadeOutMs = 200;
constexpr float kSliderY = 74;
constexpr float kButtonBeside = 87 + 24;  // the plus and minus buttons from the slider's middle
constexpr float kCaptionBelow = 36;       // a caption's middle under its control's middle
constexpr float kTutorialY = 185, kNewsY = 270;
constexpr float kSettingsFromRight = 12 + 95 / 2.0f;
constexpr TextStyle kCaption{"Umbrage", 20, {0.17f, 0.15f, 0.19f, 1}};

// The stored volume as tenths: rounded to the nearest tenth and kept within 0..1. A value
// out of range is said in the log; it is stored again only when the player changes it.
int readTenths(const Progress& progress) {
  const double stored = progress.volume();
  const double tenths = std::clamp(std::round(stored * kTenthsMax), 0.0, double(kTenthsMax));
  if (!(stored >= 0 && stored <= 1))
    engine::log::warn("option: stored volume " + formatNumber(stored) + " is outside 0..1; using " +
                      formatNumber(tenths / kTenthsMax));
  return static_cast<int>(tenths);
}

}  // namespace

// What one visit builds; a new one on every visit.
struct OptionVisit : VisitValues {
  using VisitValues::VisitValues;
  engine::Sprite* slider = nullptr;
  int tenths = kTenthsMax;
  engine::SoundHandle plusSound = engine::kNoSound, moinSound = engine::kNoSound, click = engine::kNoSound;
};

class OptionScene : public SceneTemplate<OptionVisit> {
 public:
  using SceneTemplate::SceneTemplate;

  void create(engine::Group& view, const engine::SceneParams&) override {
    auto& engine = shared_->engine;
    auto& display = engine.display();
    const auto& screen = engine.screen();
    startVisit(view);
    v_->tenths = readTenths(Progress{shared_->gameData});
    applyVolume(*shared_);
    auto& audio = engine.audio();
    v_->plusSound = audio.loadSound("sound/plus.wav");
    v_->moinSound = audio.loadSound("sound/moin.wav");
    v_->click = audio.loadSound("sound/click.mp3");

    const float cx = screen.centerX();
    SceneBuilder place(engine, view);
    place.image("background", "interface/wall.png", engine::kWidestContent, 384, {.x = cx, .y = screen.centerY()});
    place.image("btBack", "interface/btBack.png", 60, 61, {.x = screen.leftEdge() + 30, .y = screen.topEdge() + 30.5f})
        ->addTouchListener([this](const engine::TouchEvent&) { return goBack(); });
    // The settings page, in the top right corner as the way back is in the top left.
    engine::Image* settings = place.image("btSettings", "interface/btSettings.png", 95, 30, {.x = cx, .y = 30});
    settings->addTapListener([this](const engine::TapEvent&) { return goSettings(); });
    display.pin(*settings, {engine::HEdge::Right, -kSettingsFromRight, engine::VEdge::Top, 30});

    place.image("moin", "interface/volume/moin.png", 34, 34, {.x = cx - kButtonBeside, .y = kSliderY})
        ->addTapListener([this](const engine::TapEvent&) { return moinVolume(); });
    // Always the double-size sheet, drawn at half scale, held on the frame of the volume.
    v_->slider = display.newSprite(
        view, {{display.newImageSheet("interface/volume/volume-x2.png", 348, 136, kTenthsMax + 1), 1, kTenthsMax + 1}},
        {engine::Sequence{"slider", 1, kTenthsMax + 1, 1000, 0}});
    v_->slider->name = "volumeControl";
    v_->slider->x = cx;
    v_->slider->y = kSliderY;
    v_->slider->xScale = v_->slider->yScale = 0.5f;
    v_->slider->setSequence("slider");
    v_->slider->setFrame(v_->tenths + 1);
    place.image("plus", "interface/volume/plus.png", 34, 34, {.x = cx + kButtonBeside, .y = kSliderY})
        ->addTapListener([this](const engine::TapEvent&) { return plusVolume(); });
    place.text("volumeTitre", "Volume Control", kCaption, {.x = cx, .y = kSliderY + 51});

    place.image("tutorial", "interface/bt_tutorial.png", 95, 30, {.x = cx, .y = kTutorialY})
        ->addTapListener([this](const engine::TapEvent&) { return playTutorial(); });
    place.text("tutorialTitre", "Replay the tutorial", kCaption, {.x = cx, .y = kTutorialY + kCaptionBelow});

    // Before Paris is won the gallery is not there at all, so its place takes no touch.
    if (Progress{shared_->gameData}.completed(kParisRecord)) {
      place.image("btNews", "interface/btNewspaper.png", 95, 30, {.x = cx, .y = kNewsY})
          ->addTouchListener([this](const engine::TouchEvent&) { return goNews(); });
      place.text("resetTitre", "Look all newspapers", kCaption, {.x = cx, .y = kNewsY + kCaptionBelow});
    }

    probes().add("volumeTenths", [this] { return engine::ProbeValue(v_ ? double(v_->tenths) : 0.0); });
  }

  void entered() override {
    playMenuMusic(*shared_);
    v_->visit.everyFrame([this] { update(); });
    v_->visit.onKeyPress({"Escape"}, [this] { return goBack(); });
  }

  void exited() override { v_->slider = nullptr; }

 private:
  bool plusVolume() {
    if (!live()) return false;
    if (v_->tenths < kTenthsMax) setTenths(v_->tenths + 1);
    shared_->engine.audio().play(v_->plusSound);
    return true;
  }

  bool moinVolume() {
    if (!live()) return false;
    if (v_->tenths > 0) setTenths(v_->tenths - 1);
    shared_->engine.audio().play(v_->moinSound);
    return true;
  }

  void setTenths(int tenths) {
    v_->tenths = tenths;
    v_->slider->setFrame(tenths + 1);
    Progress progress{shared_->gameData};
    progress.setVolume(double(tenths) / kTenthsMax);
    progress.save();
  }

  // The master volume follows the stored value every frame, so a step is heard at once.
  void update() { applyVolume(*shared_); }

  bool playTutorial() {
    if (!live()) return false;
    if (!sceneReady(*shared_, "tutorial")) return true;
    stopMenuMusic(*shared_);
    v_->visit.leave("tutorial", {engine::Effect::Fade, kFadeOutMs});
    return true;
  }

  bool goSettings() {
    if (!live()) return false;
    shared_->engine.audio().play(v_->click);
    v_->visit.leave("settings", {engine::Effect::SlideUp, kSlideToMenuMs});
    return true;
  }

  bool goNews() {
    if (!live()) return false;
    stopMenuMusic(*shared_);
    v_->visit.leave("newspaper", {engine::Effect::Fade, kFadeOutMs});
    return true;
  }

  bool goBack() { return backToMenu(v_->click, engine::Effect::SlideDown); }
};

template std::unique_ptr<engine::Scene> newScene<OptionScene>(std::shared_ptr<Shared>);

}  // namespace brunt::game
