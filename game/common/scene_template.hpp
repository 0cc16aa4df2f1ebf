#pragma once
// The frame every screen of the game is built on. A screen keeps what one visit needs in a
// struct derived from VisitValues (made afresh by every create, so a retry starts from
// nothing of the last one), reaches it as `v_`, and guards every handler with live():
// entered, not left, and no switch asked for yet.
//
//   struct ShopVisit : VisitValues {
//     using VisitValues::VisitValues;
//     engine::Image* buyButton = nullptr;
//   };
//   class ShopScene : public SceneTemplate<ShopVisit> {
//     void create(engine::Group& view, const engine::SceneParams&) override {
//       ShopVisit& v = startVisit(view);   // then build the view
//     }
//     void entered() override { v_->visit.onKeyPress({"Escape"}, [this] { return goBack(); }); }
//   };
//
// The exit ends the visit (its timers, ticks, listeners and tweens stop, the view is torn
// down) after the screen's own exited(); the destroy lets the values go.
#include <memory>
#include <utility>

#include "engine/engine.hpp"
#include "game/common/new_scene.hpp"
#include "game/common/scene_visit.hpp"
#include "game/game.hpp"

namespace brunt::game {

// What every visit holds: the SceneVisit (timers, ticks, listeners, tweens, the one switch).
struct VisitValues {
  VisitValues(Shared& shared, engine::Group& view) : visit(shared.engine, view) {}
  VisitValues(const VisitValues&) = delete;
  VisitValues& operator=(const VisitValues&) = delete;
  SceneVisit visit;
};

// The slide between the main menu and the screens it opens.
inline constexpr int kSlideToMenuMs = 200;

template <class Visit = VisitValues>
class SceneTemplate : public engine::Scene {
 public:
  explicit SceneTemplate(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

  void enter() final {
    live_ = true;
    entered();
  }

  void exit() final {
    if (!v_) return;
    live_ = false;
    exited();
    v_->visit.end();
  }

  void destroy() final { v_.reset(); }

 protected:
  // Starts this visit's values; call it first in create. What follows the view goes to the
  // values' constructor after it (a run's course).
  template <class... Extra>
  Visit& startVisit(engine::Group& view, Extra&&... extra) {
    live_ = false;
    v_ = std::make_unique<Visit>(*shared_, view, std::forward<Extra>(extra)...);
    return *v_;
  }
  // What the screen starts once it shows: its music, ticks, keys.
  virtual void entered() {}
  // What the screen lets go before its visit ends (the view is still there).
  virtual void exited() {}

  // The guard of every handler: the screen is entered, has not been left, and has asked
  // for no switch.
  bool live() const { return live_ && v_ && !v_->visit.leaving(); }

  // A back button's way out: its click, then the 200 ms slide to the main menu (up or down
  // as the screen came). Refused, as every handler, unless live().
  bool backToMenu(engine::SoundHandle click, engine::Effect slide) {
    if (!live()) return false;
    shared_->engine.audio().play(click);
    v_->visit.leave("menu", {slide, kSlideToMenuMs});
    return true;
  }

  std::shared_ptr<Shared> shared_;
  std::unique_ptr<Visit> v_;

 private:
  bool live_ = false;
};

template <class S>
std::unique_ptr<engine::Scene> newScene(std::shared_ptr<Shared> shared) {
  return std::make_unique<S>(std::move(shared));
}

}  // namespace brunt::game
