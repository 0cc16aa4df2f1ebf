/*
 * Collects the work time and drawn flag of each frame, optionally writing a CSV row as it goes,
 * and turns the collected values into summaries. add() feeds two parallel vectors; the whole-run
 * and recent summaries both go through summarize(), which ranks a sorted copy.
 */
#include "app/frame_stats.hpp"

#include <algorithm>
#include <cstdio>

namespace brunt::app {

namespace {
constexpr int64_t kFrameUs = 1'000'000 / 30;  // 33 333 us: a frame's whole budget

// The value below which `fraction` of the sorted values lie (nearest rank).
int64_t rank(const std::vector<int64_t>& sorted, double fraction) {
  if (sorted.empty()) return 0;
  const auto n = static_cast<double>(sorted.size());
  // Adding just under 1 before truncating rounds up: for 60 values, 0.99 gives 59.4, so the 60th
  // value, and 0.5 gives exactly the 30th.
  size_t i = static_cast<size_t>(fraction * n + 0.999999);
  // The rank counts from 1; a 0 would make the index below wrap around.
  i = std::clamp<size_t>(i, 1, sorted.size());
  return sorted[i - 1];
}

std::string ms(int64_t us) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f ms", static_cast<double>(us) / 1000.0);
  return text;
}
}  // namespace

FrameStats::FrameStats(std::ostream* csv) : csv_(csv) {
  if (csv_) *csv_ << kFrameStatsHeader << '\n';
  work_.reserve(4096);
  drawnFlags_.reserve(4096);
}

void FrameStats::add(const FrameRow& row) {
  const engine::TickTiming& t = row.timing;
  if (csv_)
    *csv_ << row.frame << ',' << t.tickUs << ',' << t.drawUs << ',' << t.presentUs << ',' << row.waitUs << ','
          << (t.drawn ? 1 : 0) << '\n';
  work_.push_back(row.workUs());
  drawnFlags_.push_back(t.drawn);
  if (t.drawn) ++drawn_;
}

FrameSummary FrameStats::recentSummary(size_t frames) const {
  const size_t n = std::min(frames, work_.size());
  const size_t from = work_.size() - n;
  int64_t drawn = 0;
  for (size_t i = from; i < drawnFlags_.size(); ++i) drawn += drawnFlags_[i] ? 1 : 0;
  return summarize(std::vector<int64_t>(work_.begin() + static_cast<std::ptrdiff_t>(from), work_.end()), drawn);
}

// Takes the values by copy because it sorts them, while recentSummary() needs work_ to stay in
// frame order.
FrameSummary FrameStats::summarize(std::vector<int64_t> work, int64_t drawn) {
  FrameSummary s;
  s.frames = static_cast<int64_t>(work.size());
  s.drawn = drawn;
  if (work.empty()) return s;
  std::sort(work.begin(), work.end());
  s.medianUs = rank(work, 0.5);
  s.p99Us = rank(work, 0.99);
  s.maxUs = work.back();
  // Work of exactly 33333 us is not late; 33334 us is.
  s.late = static_cast<int64_t>(work.end() - std::upper_bound(work.begin(), work.end(), kFrameUs));
  return s;
}

std::string describe(const FrameSummary& s) {
  return "frames " + std::to_string(s.frames) + ", drawn " + std::to_string(s.drawn) + ", median " + ms(s.medianUs) +
         ", 99th percentile " + ms(s.p99Us) + ", max " + ms(s.maxUs) + ", over 33.3 ms: " + std::to_string(s.late);
}

}  // namespace brunt::app
