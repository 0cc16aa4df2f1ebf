#pragma once
// What one visit of a scene starts, owned in one place: its timers (one group, paused,
// resumed or cancelled at once), its per-frame ticks, its screen-wide touch and key
// listeners and its tweens. end() stops all of them and tears the view down, so an exit
// handler is one line and nothing of a visit can outlive it.
//
// The visit also holds the one switch a visit may ask for (leave): a second press of the
// same button, a key after a touch or a timer after a tap asks for nothing more.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.hpp"

namespace brunt::game {

class SceneVisit {
 public:
  SceneVisit(engine::Engine& engine, engine::Group& view);
  // Releases what is still registered with the engine; the view is left alone (by then
  // the scene manager may have freed it).
  ~SceneVisit();
  SceneVisit(const SceneVisit&) = delete;
  SceneVisit& operator=(const SceneVisit&) = delete;

  engine::Engine& engine() const { return engine_; }
  engine::Group& view() const { return view_; }

  // The visit's timers: add, cancel one, pause / resume / cancel them all.
  engine::TimerGroup& timers() { return timers_; }

  // A per-frame tick, run until removed or until the visit ends.
  engine::ListenerId everyFrame(std::function<void()> fn);
  void stopFrame(engine::ListenerId& id);  // removes it and clears the id; 0 is ignored
  // Screen-wide listeners.
  engine::ListenerId onScreenTouch(engine::TouchHandler handler);
  engine::ListenerId onKey(engine::KeyHandler handler);
  // A press (key down, not a repeat) of one of the named keys; `fn` claims it by returning
  // true.
  engine::ListenerId onKeyPress(std::initializer_list<std::string_view> keys, std::function<bool()> fn);
  // The window's focus and the like.
  engine::ListenerId onSystemEvent(engine::SystemHandler handler);
  void removeListener(engine::ListenerId& id);  // a screen-wide one; clears the id

  // A tween cancelled when the visit ends (its completion is then never called).
  engine::TweenId tween(engine::DisplayObject& object, const engine::TweenProps& to, int timeMs,
                        std::function<void()> onComplete = {}, engine::Easing easing = engine::Easing::Linear,
                        int delayMs = 0);

  // Asks for the switch, once a visit. False when one was asked for already, when the
  // visit has ended, or when the scene manager refuses (an unknown name, a transition
  // still running): then the visit stays live and may ask again. After a true return the
  // caller must not touch the visit: a switch without a transition purges this scene
  // before gotoScene returns.
  bool leave(std::string_view scene, engine::Transition transition, engine::SceneParams params = {});
  bool leaving() const { return leaving_; }

  // Stops the timers, ticks, listeners and tweens, then tears the view down. Safe to call
  // twice; after it the visit asks for no switch.
  void end();
  bool ended() const { return ended_; }

 private:
  void release();
  engine::Engine& engine_;
  engine::Group& view_;
  engine::TimerGroup timers_;
  std::vector<engine::ListenerId> frameListeners_, inputListeners_;
  std::vector<engine::TweenId> tweens_;
  bool leaving_ = false;
  bool ended_ = false;
};

}  // namespace brunt::game
