#pragma once
// Frame timing: where each frame's time went (the tick, the renderer filling the frame,
// the present, the wait for the next frame) and whether it was drawn at all, as CSV rows
// and as a summary (median, 99th percentile and maximum of the frame's work, and the frames
// whose work took longer than a frame of 33.3 ms).
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/engine.hpp"

namespace brunt::app {

inline constexpr const char* kFrameStatsHeader = "frame,tick_us,draw_us,present_us,wait_us,drawn";

struct FrameRow {
  int64_t frame = 0;
  engine::TickTiming timing;
  int64_t waitUs = 0;
  // The frame's work: what it cost before the loop could wait for the next one.
  int64_t workUs() const { return timing.tickUs + timing.drawUs + timing.presentUs; }
};

struct FrameSummary {
  int64_t frames = 0, drawn = 0;
  int64_t medianUs = 0, p99Us = 0, maxUs = 0;
  int64_t late = 0;  // work over one frame (33.3 ms)
};

class FrameStats {
 public:
  // `csv` (may be null) gets the header now and one row a frame.
  explicit FrameStats(std::ostream* csv);
  void add(const FrameRow& row);
  FrameSummary summary() const { return summarize(work_, drawn_); }
  // The same figures over the last `frames` frames only (the overlay's window).
  FrameSummary recentSummary(size_t frames) const;

 private:
  static FrameSummary summarize(std::vector<int64_t> work, int64_t drawn);
  std::ostream* csv_;
  std::vector<int64_t> work_;
  std::vector<bool> drawnFlags_;
  int64_t drawn_ = 0;
};

// "frames 600, drawn 1, median 0.4 ms, 99th percentile 2.1 ms, max 12.0 ms, over 33.3 ms: 0"
std::string describe(const FrameSummary& s);

}  // namespace brunt::app
