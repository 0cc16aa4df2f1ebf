#pragma once
// The headless harness: drives an engine frame by frame with a script of touches and keys,
// samples probes after every frame and writes screenshots. It runs the same with a window
// (then the player's own input comes on top).
//
// Frame 1 is the first frame after the boot. Events of frame N are queued just before
// frame N runs, so the engine dispatches them at the start of that tick.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/input_script.hpp"
#include "app/probe_reader.hpp"
#include "app/trace_writer.hpp"
#include "engine/engine.hpp"

namespace brunt::app {

struct HarnessConfig {
  std::vector<ScriptEvent> script;  // from parseInputScript
  std::vector<std::string> trace;   // probe names; none: no trace
  std::ostream* traceOut = nullptr;
  std::vector<ScreenshotRequest> screenshots;
  // Called before every frame's tick, after the script's events are queued (the bot).
  std::function<void()> beforeTick;
  // With a window every frame goes to the screen (when it changed); headless only the
  // photographed frames are drawn, the others only recorded (a transition's still draws
  // the one it needs).
  bool drawEveryFrame = false;
};

class Harness {
 public:
  Harness(engine::Engine& engine, HarnessConfig config);

  // Queues what is due before `frame` runs. Throws InputScriptError when a press or tap
  // names an object the current scene does not have.
  void beforeFrame(int64_t frame);
  // Writes the trace row and the screenshots due after `frame`.
  void afterFrame(int64_t frame);
  // One frame: beforeFrame, the engine's tick (drawn when the backend draws and the frame is
  // shown or photographed), afterFrame.
  void runFrame(int64_t frame);
  // Every frame from the next one up to `lastFrame`; stops early when the engine is asked
  // to quit. Returns the last frame run.
  int64_t run(int64_t lastFrame);

  int64_t frame() const { return frame_; }
  const ProbeReader& probes() const { return probes_; }
  // Trace names no frame so far had a value for.
  std::vector<std::string> traceNeverOffered() const { return trace_ ? trace_->neverOffered() : std::vector<std::string>{}; }
  // Screenshots that could not be written (their files).
  const std::vector<std::string>& failedScreenshots() const { return failedScreenshots_; }

 private:
  struct PendingRelease {
    int64_t frame;
    float x, y;
  };
  engine::Vec2 centreOf(const ScriptEvent& e) const;
  bool photographed(int64_t frame) const;
  void deliver(const ScriptEvent& e);
  engine::Engine& engine_;
  HarnessConfig config_;
  size_t next_ = 0;  // next script event
  std::vector<PendingRelease> releases_;
  int64_t frame_ = 0;
  ProbeReader probes_;
  std::unique_ptr<TraceWriter> trace_;
  std::vector<std::string> failedScreenshots_;
};

}  // namespace brunt::app
