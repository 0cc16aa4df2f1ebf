/*
 * Shows live frame timing in a small text panel on the stage, refreshed from the recent figures of
 * FrameStats. panel_ is also the on/off state: toggle() builds or removes the group, and update()
 * does nothing while it is null.
 */
#include "app/frame_overlay.hpp"

#include <cstdio>
#include <string>

namespace brunt::app {

namespace {
constexpr int64_t kRefreshFrames = 15;
constexpr size_t kWindowFrames = 60;

std::string figures(const FrameSummary& s) {
  char text[160];
  std::snprintf(text, sizeof text, "median %.1f ms  p99 %.1f ms  max %.1f ms  late %lld  drawn %lld/%lld",
                static_cast<double>(s.medianUs) / 1000.0, static_cast<double>(s.p99Us) / 1000.0,
                static_cast<double>(s.maxUs) / 1000.0, static_cast<long long>(s.late),
                static_cast<long long>(s.drawn), static_cast<long long>(s.frames));
  return text;
}
}  // namespace

FrameOverlay::~FrameOverlay() {
  if (panel_ != nullptr) panel_->removeSelf();
}

void FrameOverlay::toggle() {
  if (panel_ != nullptr) {
    // The text is a child of the panel and leaves the stage with it, so both pointers are cleared
    // together.
    panel_->removeSelf();
    panel_ = nullptr;
    figures_ = nullptr;
    return;
  }
  engine::Display& display = engine_.display();
  panel_ = display.newGroup(display.stage());
  panel_->name = "frameOverlay";
  auto* back = display.newRect(*panel_, 0, 0, 250, 12);
  back->anchorX = back->anchorY = 0;
  back->fill = {0, 0, 0, 0.7f};
  figures_ = display.newText(*panel_, "frame stats", 3, 2, "PixelSix", 8);
  figures_->anchorX = figures_->anchorY = 0;
  figures_->color = {1, 1, 0.6f, 1};
}

void FrameOverlay::update(const FrameStats& stats, int64_t frame) {
  if (panel_ == nullptr) return;
  const engine::Screen& screen = engine_.screen();
  panel_->x = screen.originX;
  panel_->y = screen.originY;
  engine::Group& stage = engine_.display().stage();
  // Inserts again only when another child has become the last one, which is the topmost.
  if (stage.numChildren() > 0 && stage.child(stage.numChildren() - 1) != panel_) stage.insert(panel_);
  // A panel opened at frame 31 keeps its placeholder text until frame 45, the next multiple of 15.
  if (frame % kRefreshFrames == 0) figures_->setText(figures(stats.recentSummary(kWindowFrames)));
}

}  // namespace brunt::app
