#pragma once
// F3 in the window: a small panel in the top-left corner with the figures of --frame-stats
// over the last two seconds (median, 99th percentile and maximum of the frames' work, the
// frames over 33.3 ms, how many were drawn). It sits on the stage above every scene's view
// and is refreshed twice a second, so it costs a drawn frame only then.
#include <cstdint>

#include "app/frame_stats.hpp"
#include "engine/engine.hpp"

namespace brunt::app {

class FrameOverlay {
 public:
  explicit FrameOverlay(engine::Engine& engine) : engine_(engine) {}
  FrameOverlay(const FrameOverlay&) = delete;
  FrameOverlay& operator=(const FrameOverlay&) = delete;
  ~FrameOverlay();

  void toggle();
  bool shown() const { return panel_ != nullptr; }
  // After each frame: new figures every 15 frames, and back on top of a view a switch put
  // above it.
  void update(const FrameStats& stats, int64_t frame);

 private:
  engine::Engine& engine_;
  engine::Group* panel_ = nullptr;
  engine::Text* figures_ = nullptr;
};

}  // namespace brunt::app
