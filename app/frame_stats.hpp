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

// A window may stay open for days: the whole run is kept as a histogram of fixed size
// (10 us steps up to 200 ms, 1 ms steps up to 10 s, then one bin), so its median and 99th
// percentile are exact to the step below them; the maximum and the late frames are exact.
// The last kRecentFrames frames are kept one by one.
class FrameStats {
 public:
  static constexpr size_t kRecentFrames = 900;  // 30 s
  // `csv` (may be null) gets the header now and one row a frame.
  explicit FrameStats(std::ostream* csv);
  void add(const FrameRow& row);
  FrameSummary summary() const;
  // The same figures, exact, over the last `frames` frames only (the overlay's window; at
  // most kRecentFrames).
  FrameSummary recentSummary(size_t frames) const;

 private:
  static FrameSummary summarize(std::vector<int64_t> work, int64_t drawn);
  static size_t binOf(int64_t us);
  static int64_t lowestOf(size_t bin);
  // The value below which `fraction` of all the frames lie (nearest rank), to its step.
  int64_t binnedRank(double fraction) const;
  std::ostream* csv_;
  std::vector<uint32_t> bins_;
  int64_t frames_ = 0, drawn_ = 0, late_ = 0, maxUs_ = 0;
  std::vector<int64_t> recentWork_;  // a ring: `next_` is where the next frame goes
  std::vector<bool> recentDrawn_;
  size_t next_ = 0;
};

// "frames 600, drawn 1, median 0.4 ms, 99th percentile 2.1 ms, max 12.0 ms, over 33.3 ms: 0"
std::string describe(const FrameSummary& s);

}  // namespace brunt::app
