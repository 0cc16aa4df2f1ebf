// The HUD's controls and bars keep clear of each other in every course and the tutorial, on
// every screen shape, with the shortest and the longest bars the shop sells: the round dash
// button never lies over the left ends of the dash and life bars, nor the bars under the
// jump button.
#include <gtest/gtest.h>

#include <string>

#include "game/support/game_fixture.hpp"

namespace brunt::test {
namespace {

class ControlsClearTest : public GameFixture {};

TEST_F(ControlsClearTest, TheButtonsAndTheBarsNeverOverlap) {
  const char* saves[] = {"{}", R"({"lifeLimit": 4, "dashLimit": 5})"};
  for (const ScreenShape& shape : kScreenShapes) {
    for (const char* course : {"route66", "montreal", "paris", "endless", "tutorial"}) {
      for (const char* save : saves) {
        SCOPED_TRACE(std::string(shape.name) + " " + course + " " + save);
        screenSize(shape.width, shape.height);
        writeData(save);
        boot(course);
        frames(20);
        ASSERT_EQ(scene(), course);
        const engine::Rect shows = engine().screen().visibleArea();
        for (const char* bar : {"dashbar", "dashLiquid", "lifebar", "lifeLiquid"}) {
          ASSERT_NE(find(bar), nullptr) << bar;
          const engine::Rect b = find(bar)->contentBounds();
          EXPECT_TRUE(inside(b, shows)) << bar;
          for (const char* button : {"btDash", "btJump"}) {
            ASSERT_NE(find(button), nullptr) << button;
            EXPECT_FALSE(b.intersects(find(button)->contentBounds())) << bar << " under " << button;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace brunt::test
