// The title: a street scrolls slowly until the player touches the screen; then the
// building rushes in, the view zooms into it and the main menu fades in, once.
#include <memory>

#include "engine/engine.hpp"
#include "game/boot/boot_scenes.hpp"
#include "game/common/scene_support.hpp"

namespace brunt::game {

namespace {

constexpr float kStreetWidth = 671;            // each backdrop; they overlap by 2
constexpr float kStreetGone = -(671.0f + 75);  // a backdrop this far left goes round
constexpr float kRushSpeed = 15;
constexpr float kZoomStep = 25;                // units left and up a frame
constexpr float kZoomScaleStep = 0.1f;
constexpr float kZoomEnd = 2;
constexpr int kFadeToMenuMs = 300;
constexpr int kFadeOutMs = 300;
constexpr int kPopMs = 100;

class TitleScene : public engine::Scene {
 public:
  explicit TitleScene(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

  void create(engine::Group& view, const engine::SceneParams&) override {
    auto& engine = shared_->engine;
    auto& display = engine.display();
    const auto& screen = engine.screen();
    engine.scenes().loadScene("menu", true);
    v_ = std::make_unique<Visit>();
    v_->view = &view;
    view.x = view.y = 0;
    view.xScale = view.yScale = 1;
    v_->punch = engine.audio().loadSound("sound/introPunch.wav");

    v_->street1 = display.newImage(view, "decors/intro/introDefilement_1.png", kStreetWidth, 425);
    v_->street2 = display.newImage(view, "decors/intro/introDefilement_2.png", kStreetWidth, 425);
    v_->street1->name = "street1";
    v_->street2->name = "street2";
    for (auto* s : {v_->street1, v_->street2}) s->anchorX = s->anchorY = 0;
    v_->street1->x = -100;
    v_->street2->x = v_->street1->x + kStreetWidth - 2;

    v_->building = display.newImage(view, "decors/intro/batimentBrunt.png", 318, 231);
    v_->building->name = "building";
    v_->building->x = 900;
    v_->building->y = screen.viewableHeight / 2 - 10;

    v_->logo = display.newImage(view, "anim/logo.png", 300, 188);
    v_->logo->name = "logo";
    v_->logo->x = screen.centerX();
    v_->logo->y = screen.centerY();

    v_->tapSheet = loadSheet(engine, "anim/tap.png", 182, 20, 20, 367, 40);
    v_->prompt = display.newSprite(view, {{v_->tapSheet.sheet, 1, 20}}, {engine::Sequence{"blink", 1, 20, 800, 0}});
    v_->prompt->name = "tap";
    v_->prompt->x = screen.centerX();
    v_->prompt->y = screen.centerY() + 150;
    v_->prompt->xScale = v_->prompt->yScale = v_->tapSheet.spriteScale;
    v_->prompt->setSequence("blink");
    v_->prompt->play();

    probes().add("scrollSpeed", [this] { return engine::ProbeValue(v_ ? double(v_->scrollSpeed) : 0.0); });
    probes().add("buildingActive", [this] { return engine::ProbeValue(v_ && v_->buildingActive); });
  }

  void enter() override {
    auto& engine = shared_->engine;
    v_->tick = engine.addFrameListener([this] { tick(); });
    v_->touch = engine.input().addScreenTouchListener([this](const engine::TouchEvent&) {
      onTouch();
      return false;
    });
    playMenuMusic(*shared_);
    engine.audio().play(v_->punch);
    engine::DisplayObject* logo = v_->logo;
    engine.tweens().to(*logo, {.xScale = 2, .yScale = 2}, kPopMs, [this] {
      if (v_ && v_->logo) shared_->engine.tweens().to(*v_->logo, {.xScale = 1, .yScale = 1}, kPopMs);
    });
  }

  void exit() override {
    if (!v_) return;
    auto& engine = shared_->engine;
    engine.removeFrameListener(v_->tick);
    engine.input().removeListener(v_->touch);
    if (v_->prompt) v_->prompt->removeSelf();
    v_->prompt = nullptr;
    v_->tapSheet = {};
    v_->logo = v_->building = v_->street1 = v_->street2 = nullptr;
    tearDown(*v_->view);
  }

  void destroy() override { v_.reset(); }

 private:
  // What one visit builds; a new one on every visit.
  struct Visit {
    engine::Group* view = nullptr;
    engine::Image *street1 = nullptr, *street2 = nullptr, *building = nullptr, *logo = nullptr;
    engine::Sprite* prompt = nullptr;
    SheetChoice tapSheet;
    engine::SoundHandle punch = engine::kNoSound;
    float scrollSpeed = 1;
    bool buildingActive = false;
    bool switched = false;
    engine::ListenerId tick = 0, touch = 0;
  };

  void tick() {
    Visit& v = *v_;
    if (!v.street1) return;
    const float middle = shared_->engine.screen().viewableWidth / 2;
    v.street1->x -= v.scrollSpeed;
    v.street2->x -= v.scrollSpeed;
    if (v.street1->x <= kStreetGone) v.street1->x = v.street2->x + kStreetWidth - 2;
    if (v.street2->x <= kStreetGone) v.street2->x = v.street1->x + kStreetWidth - 2;
    if (v.buildingActive) v.building->x -= v.scrollSpeed;
    if (v.buildingActive && v.building->x <= middle) {
      v.scrollSpeed = 0;
      v.view->x -= kZoomStep;
      v.view->y -= kZoomStep;
      v.view->xScale += kZoomScaleStep;
      v.view->yScale += kZoomScaleStep;
    }
    // Ten steps of 0.1 from 1 land within a hair of 2.
    if (v.view->xScale >= kZoomEnd - 1e-3f && !v.switched) {
      v.buildingActive = false;
      v.switched = true;
      shared_->engine.scenes().gotoScene("menu", {engine::Effect::Fade, kFadeToMenuMs});
    }
  }

  void onTouch() {
    Visit& v = *v_;
    v.scrollSpeed = kRushSpeed;
    v.buildingActive = true;
    auto& tweens = shared_->engine.tweens();
    if (v.logo) tweens.to(*v.logo, {.alpha = 0}, kFadeOutMs);
    if (v.prompt) tweens.to(*v.prompt, {.alpha = 0}, kFadeOutMs);
  }

  std::shared_ptr<Shared> shared_;
  std::unique_ptr<Visit> v_;
};

}  // namespace

std::unique_ptr<engine::Scene> makeTitleScene(std::shared_ptr<Shared> shared) {
  return std::make_unique<TitleScene>(std::move(shared));
}

}  // namespace brunt::game
