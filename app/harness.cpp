/*
 * Feeds script events into the engine's input queue ahead of each tick and records the outcome
 * after it. next_ walks the sorted script once and never goes back, so frames have to be run in
 * rising order; releases_ holds the touch-ups that presses owe to a later frame. beforeFrame and
 * afterFrame both set frame_, which the probes read through a reference, so a trace row carries
 * the number of the frame just run. An InputScriptError from a press or tap leaves runFrame before
 * the tick.
 */
#include "app/harness.hpp"

#include <algorithm>

#include "engine/log.hpp"

namespace brunt::app {

using engine::TouchPhase;

// The harness's fingers for press, tap and swipe are the mouse's: touch 0.
constexpr int kScriptTouch = 0;

Harness::Harness(engine::Engine& engine, HarnessConfig config)
    : engine_(engine), config_(std::move(config)), probes_(engine_, frame_) {
  // beforeFrame stops at the first event that is not due yet, so an early event behind a late one
  // would be held back. The sort is stable so that a down stays ahead of its up within one frame.
  std::stable_sort(config_.script.begin(), config_.script.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  if (!config_.trace.empty() && config_.traceOut) {
    trace_ = std::make_unique<TraceWriter>(*config_.traceOut, config_.trace);
    trace_->writeHeader();
  }
}

// The name is looked up at delivery, before the tick, so the object must already be there: events
// queued earlier for the same frame have not been dispatched yet.
engine::Vec2 Harness::centreOf(const ScriptEvent& e) const {
  const engine::DisplayObject* o = engine_.scenes().findInCurrent(e.name);
  if (!o)
    throw InputScriptError(e.line, "no object named '" + e.name + "' in scene '" + engine_.scenes().currentName() +
                                       "' at frame " + std::to_string(e.frame));
  const engine::Rect r = o->contentBounds();
  return {(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2};
}

void Harness::deliver(const ScriptEvent& e) {
  auto& input = engine_.input();
  switch (e.action) {
    case ScriptAction::Down:
      input.queueTouch(TouchPhase::Began, e.id, e.x, e.y);
      break;
    case ScriptAction::Move:
      input.queueTouch(TouchPhase::Moved, e.id, e.x, e.y);
      break;
    case ScriptAction::Up:
      input.queueTouch(TouchPhase::Ended, e.id, e.x, e.y);
      break;
    case ScriptAction::Cancel:
      input.queueTouch(TouchPhase::Cancelled, e.id, e.x, e.y);
      break;
    case ScriptAction::Press: {
      const engine::Vec2 c = centreOf(e);
      input.queueTouch(TouchPhase::Began, kScriptTouch, c.x, c.y);
      // The point is kept, not the name: a press in frame 5 ends before frame 6 at the same spot,
      // even if the object has moved or gone by then.
      releases_.push_back({e.frame + 1, c.x, c.y});
      break;
    }
    case ScriptAction::Tap: {
      const engine::Vec2 c = centreOf(e);
      input.queueTouch(TouchPhase::Began, kScriptTouch, c.x, c.y);
      input.queueTouch(TouchPhase::Ended, kScriptTouch, c.x, c.y);
      break;
    }
    case ScriptAction::Swipe:
      input.queueTouch(TouchPhase::Began, kScriptTouch, e.x, e.y);
      input.queueTouch(TouchPhase::Moved, kScriptTouch, e.x2, e.y2);
      input.queueTouch(TouchPhase::Ended, kScriptTouch, e.x2, e.y2);
      break;
    case ScriptAction::Key: {
      engine::KeyEvent key;
      key.keyName = e.name;
      key.down = true;
      input.queueKey(key);
      key.down = false;
      input.queueKey(key);
      break;
    }
    case ScriptAction::KeyDown:
    case ScriptAction::KeyUp: {
      engine::KeyEvent key;
      key.keyName = e.name;
      key.down = e.action == ScriptAction::KeyDown;
      input.queueKey(key);
      break;
    }
    case ScriptAction::Focus:
      input.queueSystem(e.focused ? engine::SystemEvent::FocusGained : engine::SystemEvent::FocusLost);
      break;
    case ScriptAction::Size:
      // A backend that refuses the size costs only a warning, so the same script still runs to its
      // end there.
      if (!engine_.backend().resizeOutput(e.width, e.height))
        engine::log::warn("input:" + std::to_string(e.line) + ": the " + engine_.backend().name() +
                          " backend keeps its size; 'size' ignored");
      break;
  }
}

void Harness::beforeFrame(int64_t frame) {
  frame_ = frame;
  // The releases of the presses of the frame before come first: they were due first.
  for (auto it = releases_.begin(); it != releases_.end();) {
    if (it->frame <= frame) {
      engine_.input().queueTouch(TouchPhase::Ended, kScriptTouch, it->x, it->y);
      it = releases_.erase(it);
    } else {
      ++it;
    }
  }
  while (next_ < config_.script.size() && config_.script[next_].frame <= frame) deliver(config_.script[next_++]);
}

void Harness::afterFrame(int64_t frame) {
  frame_ = frame;
  if (trace_) trace_->writeRow(frame, probes_);
  for (const auto& shot : config_.screenshots) {
    // The search goes on after a match, so one frame can be written to several files.
    if (shot.frame != frame) continue;
    if (engine_.display().writeScreenshot(shot.file)) {
      engine::log::info("screenshot of frame " + std::to_string(frame) + " written to " + shot.file.string());
    } else {
      // A failed write does not stop the run; the file is kept for failedScreenshots().
      failedScreenshots_.push_back(shot.file.string());
    }
  }
}

bool Harness::photographed(int64_t frame) const {
  return std::any_of(config_.screenshots.begin(), config_.screenshots.end(),
                     [frame](const ScreenshotRequest& s) { return s.frame == frame; });
}

void Harness::runFrame(int64_t frame) {
  beforeFrame(frame);
  if (config_.beforeTick) config_.beforeTick();
  engine_.tick(engine_.backend().renderer().drawsPixels() && (config_.drawEveryFrame || photographed(frame)));
  afterFrame(frame);
}

// Counting goes on from frame_: run(10) and then run(15) runs frames 11 to 15, and a lastFrame
// already reached runs nothing. Quitting is checked between frames, so the frame that asked for it
// still gets its trace row and screenshots.
int64_t Harness::run(int64_t lastFrame) {
  while (frame_ < lastFrame && !engine_.quitRequested()) runFrame(frame_ + 1);
  return frame_;
}

}  // namespace brunt::app
