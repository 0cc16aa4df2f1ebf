// The options screen: the volume in eleven steps between minus and plus, the tutorial
// again, and, once Paris is won, the gallery of every newspaper page. The volume is held as
// a whole number of tenths, so ten steps down and ten up land exactly where they began.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "game/common/scene_support.hpp"
#include "game/menus/menu_scenes.hpp"

namespace brunt::game {

namespace {

constexpr int kTenthsMax = 10;
constexpr int kSlideToMenuMs = 200;
constexpr int kFadeOutMs = 200;
constexpr float kSliderY = 74;
constexpr float kButtonBeside = 87 + 24;  // the plus and minus buttons from the slider's middle
constexpr float kCaptionBelow = 36;       // a caption's middle under its control's middle

// The stored volume as tenths: rounded to the nearest tenth and kept within 0..1. A value
// out of range is said in the log; it is stored again only when the player changes it.
int readTenths(const engine::Box& data) {
  const double stored = data.number("volume", 1);
  const double tenths = std::clamp(std::round(stored * kTenthsMax), 0.0, double(kTenthsMax));
  if (!(stored >= 0 && stored <= 1))
    engine::log::warn("option: stored volume " + formatNumber(stored) + " is outside 0..1; using " +
                      formatNumber(tenths / kTenthsMax));
  return static_cast<int>(tenths);
}

class OptionScene : public engine::Scene {
 public:
  explicit OptionScene(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

  void create(engine::Group& view, const engine::SceneParams&) override {
    auto& engine = shared_->engine;
    auto& display = engine.display();
    const auto& screen = engine.screen();
    const engine::Box& data = shared_->gameData;
    v_ = std::make_unique<Visit>();
    v_->view = &view;
    v_->tenths = readTenths(data);
    applyVolume(*shared_);
    auto& audio = engine.audio();
    v_->plusSound = audio.loadSound("sound/plus.wav");
    v_->moinSound = audio.loadSound("sound/moin.wav");
    v_->click = audio.loadSound("sound/click.mp3");

    const float cx = screen.centerX();
    image(view, "background", "interface/wall.png", 675, 384, cx, screen.centerY());
    auto* back =
        image(view, "btBack", "interface/btBack.png", 60, 61, screen.leftEdge() + 30, screen.topEdge() + 30.5f);
    back->addTouchListener([this](const engine::TouchEvent&) { return goBack(); });

    auto* moin = image(view, "moin", "interface/volume/moin.png", 34, 34, cx - kButtonBeside, kSliderY);
    moin->addTapListener([this](const engine::TapEvent&) { return moinVolume(); });
    // Always the double-size sheet, drawn at half scale.
    v_->sliderSheet = display.newImageSheet("interface/volume/volume-x2.png", 348, 136, kTenthsMax + 1);
    v_->slider = display.newSprite(view, {{v_->sliderSheet, 1, kTenthsMax + 1}},
                                   {engine::Sequence{"slider", 1, kTenthsMax + 1, 1000, 0}});
    v_->slider->name = "volumeControl";
    v_->slider->x = cx;
    v_->slider->y = kSliderY;
    v_->slider->xScale = v_->slider->yScale = 0.5f;
    v_->slider->setSequence("slider");
    v_->slider->setFrame(v_->tenths + 1);
    auto* plus = image(view, "plus", "interface/volume/plus.png", 34, 34, cx + kButtonBeside, kSliderY);
    plus->addTapListener([this](const engine::TapEvent&) { return plusVolume(); });
    caption(view, "volumeTitre", "Volume Control", cx, kSliderY + 51);

    constexpr float kTutorialY = 185, kNewsY = 270;
    auto* tutorial = image(view, "tutorial", "interface/bt_tutorial.png", 95, 30, cx, kTutorialY);
    tutorial->addTapListener([this](const engine::TapEvent&) { return playTutorial(); });
    caption(view, "tutorialTitre", "Replay the tutorial", cx, kTutorialY + kCaptionBelow);

    // Before Paris is won the gallery is not there at all, so its place takes no touch.
    if (data.number("paris") == 1) {
      auto* news = image(view, "btNews", "interface/btNewspaper.png", 95, 30, cx, kNewsY);
      news->addTouchListener([this](const engine::TouchEvent&) { return goNews(); });
      caption(view, "resetTitre", "Look all newspapers", cx, kNewsY + kCaptionBelow);
    }

    probes().add("volumeTenths", [this] { return engine::ProbeValue(v_ ? double(v_->tenths) : 0.0); });
  }

  void enter() override {
    auto& engine = shared_->engine;
    playMenuMusic(*shared_);
    v_->live = true;
    v_->tick = engine.addFrameListener([this] { update(); });
    v_->keys = engine.input().addKeyListener([this](const engine::KeyEvent& k) {
      if (!k.down || k.repeat || k.keyName != "Escape") return false;
      return goBack();
    });
  }

  void exit() override {
    if (!v_) return;
    v_->live = false;
    shared_->engine.removeFrameListener(v_->tick);
    shared_->engine.input().removeListener(v_->keys);
    v_->slider = nullptr;
    v_->sliderSheet.reset();
    tearDown(*v_->view);
  }

  void destroy() override { v_.reset(); }

 private:
  // What one visit builds; a new one on every visit.
  struct Visit {
    engine::Group* view = nullptr;
    engine::Sprite* slider = nullptr;
    std::shared_ptr<engine::ImageSheet> sliderSheet;
    int tenths = kTenthsMax;
    engine::SoundHandle plusSound = engine::kNoSound, moinSound = engine::kNoSound, click = engine::kNoSound;
    engine::ListenerId tick = 0, keys = 0;
    bool live = false;     // from enter to exit
    bool leaving = false;  // a switch is asked for: one per visit
  };

  engine::Image* image(engine::Group& parent, std::string name, std::string_view file, float w, float h, float x,
                       float y) {
    auto* img = shared_->engine.display().newImage(parent, file, w, h);
    img->name = std::move(name);
    img->x = x;
    img->y = y;
    return img;
  }

  void caption(engine::Group& parent, std::string name, std::string_view words, float x, float y) {
    auto* text = shared_->engine.display().newText(parent, words, x, y, "Umbrage", 20);
    text->name = std::move(name);
    text->color = {0.17f, 0.15f, 0.19f, 1};
  }

  bool acting() const { return v_ && v_->live && !v_->leaving; }

  bool plusVolume() {
    if (!acting()) return false;
    if (v_->tenths < kTenthsMax) setTenths(v_->tenths + 1);
    shared_->engine.audio().play(v_->plusSound);
    return true;
  }

  bool moinVolume() {
    if (!acting()) return false;
    if (v_->tenths > 0) setTenths(v_->tenths - 1);
    shared_->engine.audio().play(v_->moinSound);
    return true;
  }

  void setTenths(int tenths) {
    v_->tenths = tenths;
    v_->slider->setFrame(tenths + 1);
    shared_->gameData.store("volume", double(tenths) / kTenthsMax);
    shared_->gameData.save();
  }

  // The master volume follows the stored value every frame, so a step is heard at once.
  void update() { applyVolume(*shared_); }

  bool playTutorial() {
    if (!acting()) return false;
    if (!sceneReady(*shared_, "tutorial")) return true;
    stopMenuMusic(*shared_);
    leave("tutorial", {engine::Effect::Fade, kFadeOutMs});
    return true;
  }

  bool goNews() {
    if (!acting()) return false;
    stopMenuMusic(*shared_);
    leave("newspaper", {engine::Effect::Fade, kFadeOutMs});
    return true;
  }

  bool goBack() {
    if (!acting()) return false;
    shared_->engine.audio().play(v_->click);
    leave("menu", {engine::Effect::SlideDown, kSlideToMenuMs});
    return true;
  }

  void leave(std::string_view scene, engine::Transition transition) {
    v_->leaving = true;
    const bool switched = shared_->engine.scenes().gotoScene(scene, transition);
    if (!switched && v_) v_->leaving = false;  // refused: the screen stays live
  }

  std::shared_ptr<Shared> shared_;
  std::unique_ptr<Visit> v_;
};

}  // namespace

std::unique_ptr<engine::Scene> makeOptionScene(std::shared_ptr<Shared> shared) {
  return std::make_unique<OptionScene>(std::move(shared));
}

}  // namespace brunt::game
