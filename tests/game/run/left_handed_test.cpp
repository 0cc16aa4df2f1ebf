// The left-handed layout: the jump button and the dash button with its bars change sides,
// and a finger on the bottom corners follows them. The rest of the HUD stays.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/gameplay/gameplay_fixture.hpp"

namespace brunt::test {
namespace {

class LeftHanded : public GameplayFixture {
 protected:
  void startWith(bool leftHanded) {
    std::filesystem::create_directories(dataDir());
    std::ofstream(dataFile("settings.json")) << (leftHanded ? R"({"leftHanded": 1})" : R"({})");
    startQuietRun("route66");
    ASSERT_TRUE(state().onGround);
  }
  // A finger down and up again in a bottom corner, 35 units in from the edges.
  void tapCorner(bool left) {
    const engine::Screen& s = engine().screen();
    const float x = left ? s.leftEdge() + 35 : s.rightEdge() - 35, y = s.bottomEdge() - 35;
    touch(engine::TouchPhase::Began, 1, x, y);
    touch(engine::TouchPhase::Ended, 1, x, y);
    frames(1);
  }
  bool jumped() { return hero().accel > 0; }
  bool dashed() { return hero().state == game::HeroState::Ram; }
};

TEST_F(LeftHanded, TheLeftCornerJumpsAndTheRightOneDashes) {
  startWith(true);
  hero().energy = state().maxEnergy;
  tapCorner(false);
  EXPECT_TRUE(dashed()) << "the right corner dashes";
  EXPECT_FALSE(jumped());
  startWith(true);
  tapCorner(true);
  EXPECT_TRUE(jumped()) << "the left corner jumps";
  EXPECT_FALSE(dashed());
}

TEST_F(LeftHanded, TheDashBarAndTheLifeBarGoWithTheDashAndStayOnScreen) {
  for (bool left : {false, true}) {
    startWith(left);
    const game::RunHud& h = ctx().hud;
    const engine::Screen& s = engine().screen();
    const engine::Rect jump = h.btJump->contentBounds(), dash = h.btDash->contentBounds();
    const engine::Rect dashBar = h.dashbar->contentBounds(), lifeBar = h.lifebar->contentBounds();
    EXPECT_EQ(jump.xMin < s.centerX(), left) << left;
    EXPECT_EQ(dash.xMin < s.centerX(), !left) << left;
    // The bars sit beside the dash button, on its side, and inside the screen.
    for (const engine::Rect& bar : {dashBar, lifeBar}) {
      EXPECT_EQ(bar.xMin < s.centerX(), !left) << left;
      EXPECT_GE(bar.xMin, s.leftEdge()) << left;
      EXPECT_LE(bar.xMax, s.rightEdge()) << left;
      EXPECT_TRUE(bar.xMax <= jump.xMin || bar.xMin >= jump.xMax) << "a bar under the jump button, " << left;
    }
    // Their fills start where their frames do.
    EXPECT_FLOAT_EQ(h.dashLiquid->contentBounds().xMin, dashBar.xMin) << left;
    EXPECT_FLOAT_EQ(h.lifeLiquid->contentBounds().xMin, lifeBar.xMin) << left;
  }
}

}  // namespace
}  // namespace brunt::test
