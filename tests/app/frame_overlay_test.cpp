// The F3 overlay: above every scene, even one switched to after it opened, with the
// figures of the recent frames; closing it leaves nothing behind.
#include "app/frame_overlay.hpp"

#include <gtest/gtest.h>

#include "app_test_support.hpp"

namespace brunt::app {
namespace {

TEST(FrameOverlay, StaysOnTopShowsTheRecentFiguresAndGoesAway) {
  test::TestEngine t(engine::makeNullBackend(test::backendSize(1280, 720)));
  t.show("first", [](engine::Group&, engine::Scene&) {});
  FrameOverlay overlay(*t.engine);
  FrameStats stats(nullptr);
  engine::Group& stage = t.engine->display().stage();
  overlay.toggle();
  ASSERT_TRUE(overlay.shown());
  t.show("second", [](engine::Group&, engine::Scene&) {});
  for (int64_t f = 1; f <= 15; ++f) {
    engine::TickTiming timing;
    timing.tickUs = 40'000;  // every frame late
    timing.drawn = f % 3 == 0;
    stats.add({f, timing, 0});
    overlay.update(stats, f);
  }
  auto* panel = stage.child(stage.numChildren() - 1);
  ASSERT_EQ(panel->name, "frameOverlay");
  EXPECT_FLOAT_EQ(panel->x, t.engine->screen().originX);  // the left edge of a wide screen
  auto* text = static_cast<engine::Group*>(panel)->child(1);
  ASSERT_EQ(text->kind(), engine::ObjectKind::Text);
  EXPECT_EQ(static_cast<engine::Text*>(text)->text(),
            "median 40.0 ms  p99 40.0 ms  max 40.0 ms  late 15  drawn 5/15");
  const size_t children = stage.numChildren();
  overlay.toggle();
  EXPECT_FALSE(overlay.shown());
  EXPECT_EQ(stage.numChildren(), children - 1);
  overlay.update(stats, 30);  // closed: nothing comes back
  EXPECT_EQ(stage.numChildren(), children - 1);
}

}  // namespace
}  // namespace brunt::app
