#include "game/common/save_notice.hpp"

#include <memory>

namespace brunt::game {

namespace {

constexpr int64_t kShownFrames = 120;  // four seconds
constexpr float kHeight = 22;

struct Watch {
  int failuresSeen = 0;
  int64_t hideAtFrame = 0;
  engine::Group* notice = nullptr;  // on the stage, above every scene's view
};

void show(engine::Engine& engine, Watch& w, const std::string& text) {
  auto& display = engine.display();
  if (w.notice) w.notice->removeSelf();
  const auto& screen = engine.screen();
  w.notice = display.newGroup(display.stage());
  w.notice->name = "saveNotice";
  auto* band = display.newRect(*w.notice, screen.centerX(), screen.topEdge() + kHeight / 2,
                               screen.rightEdge() - screen.leftEdge(), kHeight);
  band->fill = {0, 0, 0, 0.75f};
  auto* words = display.newText(*w.notice, text, screen.centerX(), screen.topEdge() + kHeight / 2, "FrancoisOne", 14);
  words->color = {1, 1, 1, 1};
  // A long cause is narrowed to the screen rather than cut.
  const float room = screen.rightEdge() - screen.leftEdge() - 8;
  if (words->width() > room) words->xScale = words->yScale = room / words->width();
  w.hideAtFrame = engine.frame() + kShownFrames;
}

}  // namespace

std::string saveNoticeText(const std::string& error) {
  const auto colon = error.rfind(": ");
  return "Progress could not be saved: " + (colon == std::string::npos ? error : error.substr(colon + 2));
}

void watchSaves(engine::Engine& engine, const engine::Box& box) {
  // Counted from the box's opening: a boot whose own save failed shows it on its first frame.
  auto w = std::make_shared<Watch>();
  engine.addFrameListener([&engine, &box, w] {
    if (box.failedSaveCount() != w->failuresSeen) {
      w->failuresSeen = box.failedSaveCount();
      show(engine, *w, saveNoticeText(box.lastSaveError()));
    }
    if (!w->notice) return;
    auto& stage = engine.display().stage();
    if (engine.frame() >= w->hideAtFrame || w->notice->parent() != &stage) {
      if (w->notice->parent()) w->notice->removeSelf();
      w->notice = nullptr;
      return;
    }
    // A scene entered since sits above it: bring it back on top.
    if (stage.child(stage.numChildren() - 1) != w->notice) stage.insert(w->notice);
  });
}

}  // namespace brunt::game
