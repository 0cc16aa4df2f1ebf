// The main menu: five targets named by the scenes they open, acting on touch-down only.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/support/game_fixture.hpp"

namespace brunt::test {
namespace {

using engine::TouchPhase;

// Boots the main menu and checks which touches open a scene, and that the wallet shows the stored
// amounts. A target's object name is also the name of the scene it opens, so the two must change
// together.
class MenuTest : public GameFixture {
 protected:
  bool played(const std::string& file) {
    const auto s = sounds();
    return std::find(s.begin(), s.end(), file) != s.end();
  }
};

TEST_F(MenuTest, AFingerSlidingOntoATargetDoesNothingOnlyTouchDownCounts) {
  boot("menu");
  frames(1);
  const auto map = centreOf("carte");
  ASSERT_TRUE(map);
  touch(TouchPhase::Began, 0, 500, 10);
  touch(TouchPhase::Moved, 0, map->x, map->y);
  touch(TouchPhase::Ended, 0, map->x, map->y);
  frames(1);
  EXPECT_EQ(scene(), "menu");
  EXPECT_TRUE(sounds().empty());

  // The same point as before, now with a touch that begins there. No lift is sent: going down is
  // enough to click and leave.
  touch(TouchPhase::Began, 0, map->x, map->y);
  frames(1);
  EXPECT_TRUE(played("sound/click.mp3"));
  EXPECT_EQ(scene(), "carte");
  EXPECT_EQ(engine().scenes().transitionState().effect, engine::Effect::SlideUp);
}

TEST_F(MenuTest, EachTargetOpensTheSceneItIsNamedAfter) {
  for (const char* target : {"carte", "achievement", "minigame", "shop", "option"}) {
    // Every press leaves the menu, so each target needs a fresh boot.
    boot("menu");
    frames(1);
    ASSERT_NE(find(target), nullptr) << target;
    ASSERT_TRUE(press(target));
    frames(1);
    EXPECT_EQ(scene(), target);
  }
}

TEST_F(MenuTest, TheWalletShowsTheStoredAmounts) {
  writeData(R"({"moneyUsa": 250, "moneyCan": 0, "moneyEur": 1000})");
  boot("menu");
  // No frame has run yet, so the amounts must be in place as soon as boot returns.
  EXPECT_EQ(dynamic_cast<engine::Text*>(find("walletUsa"))->text(), "250");
  EXPECT_EQ(dynamic_cast<engine::Text*>(find("walletCan"))->text(), "0");
  EXPECT_EQ(dynamic_cast<engine::Text*>(find("walletEur"))->text(), "1000");
}

}  // namespace
}  // namespace brunt::test
