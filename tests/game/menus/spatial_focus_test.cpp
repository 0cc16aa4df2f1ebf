// The arrows on the menus move the highlight to the control a player sees that way: the
// nearest one level with it first, then the nearest within 45 degrees; nothing that way
// keeps it where it is (Left on the map's picture used to jump to the shop at the bottom
// right, the next one in reading order).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/support/game_fixture.hpp"

namespace brunt::test {
namespace {

struct FocusCase {
  std::string screen, from, arrow, expected;
};

void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.screen << ": " << c.from << " " << c.arrow; }

class SpatialFocus : public GameFixture, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(SpatialFocus, AnArrowReachesTheControlThatWay) {
  const FocusCase& c = GetParam();
  // Every city open and the gallery there, so each screen shows all its controls.
  writeData(R"({"intro": 1, "tutorial": 1, "road66": 1, "montreal": 1, "paris": 1})");
  boot(c.screen);
  frames(20);
  ASSERT_EQ(scene(), c.screen);
  engine::DisplayObject* from = find(c.from);
  ASSERT_NE(from, nullptr);
  ASSERT_TRUE(engine().focus().showOn(*from));
  key(c.arrow);
  frames(1);
  engine::DisplayObject* now = engine().focus().focused();
  ASSERT_NE(now, nullptr);
  EXPECT_EQ(now->name, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Menus, SpatialFocus,
    ::testing::Values(
        // The menu: the map top left, options and clock along the top, trophy and computer below.
        FocusCase{"menu", "carte", "Left", "carte"}, FocusCase{"menu", "carte", "Right", "option"},
        FocusCase{"menu", "carte", "Down", "achievement"}, FocusCase{"menu", "option", "Down", "achievement"},
        FocusCase{"menu", "minigame", "Down", "shop"}, FocusCase{"menu", "shop", "Up", "minigame"},
        FocusCase{"menu", "shop", "Left", "achievement"}, FocusCase{"menu", "achievement", "Up", "carte"},
        FocusCase{"menu", "option", "Up", "option"},
        // The map: back top left, Montreal above, Paris right of, Texas.
        FocusCase{"carte", "texas", "Right", "paris"}, FocusCase{"carte", "montreal", "Right", "paris"},
        FocusCase{"carte", "paris", "Left", "montreal"}, FocusCase{"carte", "btBack", "Down", "texas"},
        FocusCase{"carte", "btBack", "Right", "montreal"}, FocusCase{"carte", "montreal", "Down", "montreal"},
        // The shop: a grid of items, the item panel right of it, the buttons under that.
        FocusCase{"shop", "upgrade02", "Right", "upgrade07"}, FocusCase{"shop", "upgrade08", "Down", "playBtn"},
        FocusCase{"shop", "upgrade04", "Up", "upgrade02"}, FocusCase{"shop", "upgrade09", "Right", "shoppingIcon"},
        FocusCase{"shop", "upgrade10", "Right", "upgrade10"}, FocusCase{"shop", "playBtn", "Right", "rePlay"},
        FocusCase{"shop", "rePlay", "Up", "shoppingIcon"}, FocusCase{"shop", "playBtn", "Left", "upgrade06"},
        // The options: minus and plus beside the volume, the two buttons under it, SETTINGS top right.
        FocusCase{"option", "moin", "Right", "plus"}, FocusCase{"option", "plus", "Left", "moin"},
        FocusCase{"option", "btBack", "Right", "moin"}, FocusCase{"option", "tutorial", "Down", "btNews"},
        FocusCase{"option", "btNews", "Up", "tutorial"}, FocusCase{"option", "btNews", "Down", "btNews"},
        FocusCase{"option", "btSettings", "Left", "btBack"},  // level with it, across the top
        // The settings page: two columns, the keys on the right.
        FocusCase{"settings", "btFullscreen", "Right", "keyJump"}, FocusCase{"settings", "musicPlus", "Right", "keyDash"},
        FocusCase{"settings", "keyPause", "Down", "btResetKeys"}, FocusCase{"settings", "btResetKeys", "Left", "btLeftHanded"},
        FocusCase{"settings", "btLeftHanded", "Up", "btRumble"}, FocusCase{"settings", "keyJump", "Right", "keyJump"}));

}  // namespace
}  // namespace brunt::test
