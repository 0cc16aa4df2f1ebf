// The title: a street scrolls slowly until the player touches the screen; then the
// building rushes in, the view zooms into it and the main menu fades in, once.
#include <memory>

#include "engine/engine.hpp"
#include "game/boot/boot_scenes.hpp"
#include "game/common/input_prompt.hpp"
#include "game/common/scene_builder.hpp"
#include "game/common/scene_support.hpp"
#include "game/common/scene_template.hpp"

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

}  // namespace

// What one visit builds; a new one on every visit.
struct TitleVisit : VisitValues {
  using VisitValues::VisitValues;
  engine::Image *street1 = nullptr, *street2 = nullptr, *building = nullptr, *logo = nullptr;
  engine::Sprite* prompt = nullptr;
  engine::SoundHandle punch = engine::kNoSound;
  float scrollSpeed = 1;
  bool buildingActive = false;
};

class TitleScene : public SceneTemplate<TitleVisit> {
 public:
  using SceneTemplate::SceneTemplate;

  void create(engine::Group& view, const engine::SceneParams&) override {
    auto& engine = shared_->engine;
    const auto& screen = engine.screen();
    engine.scenes().loadScene("menu", true);
    startVisit(view);
    view.x = view.y = 0;
    view.xScale = view.yScale = 1;
    v_->punch = engine.audio().loadSound("sound/introPunch.wav");

    SceneBuilder place(engine, view);
    const At topLeft{.x = -100, .y = 0, .anchorX = 0, .anchorY = 0};
    v_->street1 = place.image("street1", "decors/intro/introDefilement_1.png", kStreetWidth, 425, topLeft);
    v_->street2 = place.image("street2", "decors/intro/introDefilement_2.png", kStreetWidth, 425,
                              {.x = topLeft.x + kStreetWidth - 2, .y = 0, .anchorX = 0, .anchorY = 0});
    v_->building = place.image("building", "decors/intro/batimentBrunt.png", 318, 231,
                               {.x = 900, .y = screen.viewableHeight / 2 - 10});
    v_->logo = place.image("logo", "anim/logo.png", 300, 188, {.x = screen.centerX(), .y = screen.centerY()});
    // "TAP THE SCREEN TO START", or CLICK, PRESS ENTER, PRESS A: the words of the input in use.
    v_->prompt = placeInputPrompt(place, engine, "tap", {"anim/tap.png", 182, 20, 20, "", 800, 0, 367, 40},
                                  {.x = screen.centerX(), .y = screen.centerY() + 150});

    probes().add("scrollSpeed", [this] { return engine::ProbeValue(v_ ? double(v_->scrollSpeed) : 0.0); });
    probes().add("buildingActive", [this] { return engine::ProbeValue(v_ && v_->buildingActive); });
  }

  void entered() override {
    auto& engine = shared_->engine;
    v_->visit.everyFrame([this] { tick(); });
    v_->visit.onScreenTouch([this](const engine::TouchEvent&) {
      onTouch();
      return false;
    });
    playMenuMusic(*shared_);
    engine.audio().play(v_->punch);
    v_->visit.tween(*v_->logo, {.xScale = 2, .yScale = 2}, kPopMs,
                    [this] { v_->visit.tween(*v_->logo, {.xScale = 1, .yScale = 1}, kPopMs); });
  }

 private:
  void tick() {
    TitleVisit& v = *v_;
    followInput(*v.prompt, shared_->engine);
    engine::Group& view = v.visit.view();
    const float middle = shared_->engine.screen().viewableWidth / 2;
    v.street1->x -= v.scrollSpeed;
    v.street2->x -= v.scrollSpeed;
    if (v.street1->x <= kStreetGone) v.street1->x = v.street2->x + kStreetWidth - 2;
    if (v.street2->x <= kStreetGone) v.street2->x = v.street1->x + kStreetWidth - 2;
    if (v.buildingActive) v.building->x -= v.scrollSpeed;
    if (v.buildingActive && v.building->x <= middle) {
      v.scrollSpeed = 0;
      view.x -= kZoomStep;
      view.y -= kZoomStep;
      view.xScale += kZoomScaleStep;
      view.yScale += kZoomScaleStep;
    }
    // Ten steps of 0.1 from 1 land within a hair of 2.
    if (view.xScale >= kZoomEnd - 1e-3f && !v.visit.leaving()) {
      v.buildingActive = false;
      v.visit.leave("menu", {engine::Effect::Fade, kFadeToMenuMs});
    }
  }

  void onTouch() {
    TitleVisit& v = *v_;
    v.scrollSpeed = kRushSpeed;
    v.buildingActive = true;
    v.visit.tween(*v.logo, {.alpha = 0}, kFadeOutMs);
    v.visit.tween(*v.prompt, {.alpha = 0}, kFadeOutMs);
  }
};

template std::unique_ptr<engine::Scene> newScene<TitleScene>(std::shared_ptr<Shared>);

}  // namespace brunt::game
