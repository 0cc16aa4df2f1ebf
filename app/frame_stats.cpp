/*
 * Collects frame timings in two forms: a histogram of the whole run, whose size does not grow, and
 * a ring of the newest frames' exact values. add feeds both, along with the running counts and the
 * optional CSV. summary reads the histogram and the counts, while recentSummary copies the tail of
 * the ring and sorts it.
 */
#include "app/frame_stats.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace brunt::app {

namespace {
constexpr int64_t kFrameUs = 1'000'000 / 30;  // 33 333 us: a frame's whole budget

// The value below which `fraction` of the sorted values lie (nearest rank).
int64_t rank(const std::vector<int64_t>& sorted, double fraction) {
  if (sorted.empty()) return 0;
  const auto n = static_cast<double>(sorted.size());
  // Rounds up to a rank counted from 1: 0.99 of 60 is 59.4 and gives the 60th value, while 0.5 of
  // 60 stays at the 30th because the added part is below 1.
  size_t i = static_cast<size_t>(fraction * n + 0.999999);
  i = std::clamp<size_t>(i, 1, sorted.size());
  return sorted[i - 1];
}

std::string ms(int64_t us) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f ms", static_cast<double>(us) / 1000.0);
  return text;
}
}  // namespace

constexpr int64_t kFineStepUs = 10, kFineUpToUs = 200'000;
constexpr int64_t kCoarseStepUs = 1'000, kCoarseUpToUs = 10'000'000;
constexpr size_t kFineBins = kFineUpToUs / kFineStepUs;
// 20 000 fine bins, 9 800 coarse ones and one for 10 s and above: 29 801 in all.
constexpr size_t kBins = kFineBins + (kCoarseUpToUs - kFineUpToUs) / kCoarseStepUs + 1;

FrameStats::FrameStats(std::ostream* csv) : csv_(csv), bins_(kBins, 0) {
  if (csv_) *csv_ << kFrameStatsHeader << '\n';
  recentWork_.reserve(kRecentFrames);
  recentDrawn_.reserve(kRecentFrames);
}

// 12 345 us falls in bin 1 234, 250 500 us in bin 20 050, and 10 s or more in the last, 29 800.
size_t FrameStats::binOf(int64_t us) {
  us = std::max<int64_t>(0, us);
  if (us < kFineUpToUs) return static_cast<size_t>(us / kFineStepUs);
  if (us < kCoarseUpToUs) return kFineBins + static_cast<size_t>((us - kFineUpToUs) / kCoarseStepUs);
  return kBins - 1;
}

int64_t FrameStats::lowestOf(size_t bin) {
  if (bin < kFineBins) return static_cast<int64_t>(bin) * kFineStepUs;
  return kFineUpToUs + static_cast<int64_t>(bin - kFineBins) * kCoarseStepUs;
}

void FrameStats::add(const FrameRow& row) {
  const engine::TickTiming& t = row.timing;
  if (csv_)
    *csv_ << row.frame << ',' << t.tickUs << ',' << t.drawUs << ',' << t.presentUs << ',' << row.waitUs << ','
          << (t.drawn ? 1 : 0) << '\n';
  const int64_t work = row.workUs();
  ++bins_[binOf(work)];
  ++frames_;
  if (t.drawn) ++drawn_;
  if (work > kFrameUs) ++late_;
  maxUs_ = std::max(maxUs_, work);
  if (recentWork_.size() < kRecentFrames) {
    recentWork_.push_back(work);
    recentDrawn_.push_back(t.drawn);
  } else {
    recentWork_[next_] = work;
    recentDrawn_[next_] = t.drawn;
  }
  // Once the ring is full this points at the oldest frame, the next to be overwritten.
  next_ = (next_ + 1) % kRecentFrames;
}

int64_t FrameStats::binnedRank(double fraction) const {
  // Needs at least one frame, since clamp must not get an upper bound of 0; summary returns early
  // in that case. The small subtraction keeps a rounding error just above a whole number from
  // adding a rank.
  const auto wanted = static_cast<int64_t>(
      std::clamp<double>(std::ceil(fraction * static_cast<double>(frames_) - 1e-6), 1, static_cast<double>(frames_)));
  int64_t seen = 0;
  for (size_t bin = 0; bin < bins_.size(); ++bin) {
    seen += bins_[bin];
    // Gives the bin's lower edge, so a median of 12 345 us is reported as 12 340.
    if (seen >= wanted) return std::min(lowestOf(bin), maxUs_);
  }
  return maxUs_;
}

FrameSummary FrameStats::summary() const {
  FrameSummary s;
  s.frames = frames_;
  s.drawn = drawn_;
  if (frames_ == 0) return s;
  s.medianUs = binnedRank(0.5);
  s.p99Us = binnedRank(0.99);
  s.maxUs = maxUs_;
  s.late = late_;
  return s;
}

FrameSummary FrameStats::recentSummary(size_t frames) const {
  const size_t n = std::min(frames, recentWork_.size());
  std::vector<int64_t> work;
  work.reserve(n);
  int64_t drawn = 0;
  // The newest n, oldest first: they end just before `next_`.
  for (size_t k = 0; k < n; ++k) {
    // Adding kRecentFrames first keeps the unsigned subtraction from going below zero: with next_
    // 2 and n 60 it runs from slot 842 round to slot 1.
    const size_t at = (next_ + kRecentFrames - n + k) % kRecentFrames;
    work.push_back(recentWork_[at]);
    drawn += recentDrawn_[at] ? 1 : 0;
  }
  return summarize(std::move(work), drawn);
}

FrameSummary FrameStats::summarize(std::vector<int64_t> work, int64_t drawn) {
  FrameSummary s;
  s.frames = static_cast<int64_t>(work.size());
  s.drawn = drawn;
  if (work.empty()) return s;
  std::sort(work.begin(), work.end());
  s.medianUs = rank(work, 0.5);
  s.p99Us = rank(work, 0.99);
  s.maxUs = work.back();
  // Work of exactly kFrameUs is not late, the same rule as in add.
  s.late = static_cast<int64_t>(work.end() - std::upper_bound(work.begin(), work.end(), kFrameUs));
  return s;
}

std::string describe(const FrameSummary& s) {
  return "frames " + std::to_string(s.frames) + ", drawn " + std::to_string(s.drawn) + ", median " + ms(s.medianUs) +
         ", 99th percentile " + ms(s.p99Us) + ", max " + ms(s.maxUs) + ", over 33.3 ms: " + std::to_string(s.late);
}

}  // namespace brunt::app
