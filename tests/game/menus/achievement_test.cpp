// The achievements screen: eight trophies read from the progress when it is built, the
// plaque showing the last one touched, and the way back to the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/support/game_fixture.hpp"

namespace brunt::test {
namespace {

using engine::TouchPhase;

// Boots the achievements screen on a chosen saved game, touches trophies and reads back the
// plaque's texts and the trophies' pictures through named probes. Each test opens the screen
// first, since the progress has to be saved before the boot. The plaque is shared by all the
// trophies, so what it reads depends on the last touch, and the helpers touch before they read.
// Other tests check the layout on the shelves and the way back to the menu.
class AchievementTest : public GameFixture {
 protected:
  // With an empty json nothing is written, and the screen boots on whatever data the fixture
  // already holds.
  void open(const std::string& json = "") {
    if (!json.empty()) writeData(json);
    boot("achievement");
    frames(1);
  }
  // Returns a placeholder instead of failing, so a comparison shows whether the name was missing
  // or held something other than text.
  std::string str(const std::string& probeName) {
    auto v = probe(probeName);
    if (!v) return "(none)";
    if (auto* s = std::get_if<std::string>(&*v)) return *s;
    return "(not text)";
  }
  std::string text(std::string_view name) { return str("@" + std::string(name) + ".text"); }
  std::string picture(int trophy) { return str("@trophy" + std::to_string(trophy) + ".image"); }
  // A finger down on a trophy only: it answers every phase of a touch.
  void touchTrophy(int trophy) {
    const auto c = centreOf("trophy" + std::to_string(trophy));
    // A failed ASSERT leaves only this helper: the caller carries on and reads the plaque as it
    // was before.
    ASSERT_TRUE(c);
    touch(TouchPhase::Began, 0, c->x, c->y);
    frames(1);
  }
  // Changes the screen as well as reading it: the plaque keeps showing this trophy afterwards.
  std::string status(int trophy) {
    touchTrophy(trophy);
    return text("plaqueStatus");
  }
};

TEST_F(AchievementTest, ANewGameShowsEightLockedTrophiesAndWhatEachStillAsks) {
  open();
  // Trophy 8 has no counter, so its status is empty while it is locked.
  const char* expected[] = {"0/2000", "0/500", "0/50", "0/20000", "0/50000", "0/25000", "0/27", ""};
  for (int i = 1; i <= 8; ++i) {
    EXPECT_EQ(picture(i), "interface/achievement/trophyUnknow.png") << i;
    EXPECT_EQ(status(i), expected[i - 1]) << i;
  }
  // The loop touched trophy 8 last, so the plaque still holds its name and text.
  EXPECT_EQ(text("plaqueName"), "Vendetta");
  EXPECT_EQ(text("plaqueInfo"), "Get your revenge by completing the game");
}

// One saved game and what a single trophy, numbered from 1, must show for it.
struct StatusCase {
  const char* json;
  int trophy;
  const char* status;
  const char* picture;
};

class StatusLineTest : public AchievementTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(StatusLineTest, ReadsTheCounterOrCompleted) {
  const StatusCase& c = GetParam();
  open(c.json);
  EXPECT_EQ(status(c.trophy), c.status);
  EXPECT_EQ(picture(c.trophy), c.picture);
}

constexpr const char* kLocked = "interface/achievement/trophyUnknow.png";

// The counter is rounded, not cut: 15.5 meters read 16, while 15 stay 15. Completion comes from
// the trophy's own flag and not from the counter: 123456 of 50000 without the flag stays locked,
// and 900 cars with roadRage set read "Completed" in place of the numbers.
INSTANTIATE_TEST_SUITE_P(
    Counters, StatusLineTest,
    ::testing::Values(StatusCase{R"({"meters": 15.5})", 4, "16/20000", kLocked},
                      StatusCase{R"({"meters": 15})", 4, "15/20000", kLocked},
                      StatusCase{R"({"nerds": 734})", 1, "734/2000", kLocked},
                      StatusCase{R"({"wackScore": 123456})", 5, "123456/50000", kLocked},
                      // Won: "Completed" though the counter goes on growing.
                      StatusCase{R"({"cars": 900, "roadRage": 1})", 2, "Completed",
                                 "interface/achievement/trophyCar.png"},
                      StatusCase{R"({"numberBuy": 27, "loadsMoney": 1})", 7, "Completed",
                                 "interface/achievement/trophyCoins.png"},
                      // Vendetta follows Paris, not its own reserved key.
                      StatusCase{R"({"vendetta": 1})", 8, "", kLocked},
                      StatusCase{R"({"paris": 1})", 8, "Completed", "interface/achievement/trophyBrunt.png"}));

TEST_F(AchievementTest, TheTrophiesStandOnTheirShelvesInOrder) {
  open();
  for (int i = 1; i <= 8; ++i) {
    const engine::Rect r = find("trophy" + std::to_string(i))->contentBounds();
    const engine::Rect shelf = find(i <= 4 ? "shelfTop" : "shelfBottom")->contentBounds();
    // y grows downwards, so a trophy's yMax is its foot and must meet the shelf's top edge
    // exactly.
    EXPECT_FLOAT_EQ(r.yMax, shelf.yMin) << i;
    EXPECT_GE(r.xMin, shelf.xMin) << i;
    EXPECT_LE(r.xMax, shelf.xMax) << i;
    // Trophies 1 and 5 start a shelf and have no neighbour to their left; the others must begin
    // strictly after the previous one ends.
    if (i % 4 != 1) {
      EXPECT_LT(find("trophy" + std::to_string(i - 1))->contentBounds().xMax, r.xMin) << i;
    }
  }
}

// Two trophies with different counters, so a text left over from the first touch would show:
// 12/2000 has to become 0/25000.
TEST_F(AchievementTest, ASecondTouchReplacesAllThreeTexts) {
  open(R"({"nerds": 12})");
  touchTrophy(1);
  EXPECT_EQ(text("plaqueName"), "Angry Nerds");
  EXPECT_EQ(text("plaqueInfo"), "Ram into 2 000 nerds");
  EXPECT_EQ(text("plaqueStatus"), "12/2000");
  touchTrophy(6);
  EXPECT_EQ(text("plaqueName"), "Brunt's Rising");
  EXPECT_EQ(text("plaqueInfo"), "Score 25 000 in BruntFall");
  EXPECT_EQ(text("plaqueStatus"), "0/25000");
}

TEST_F(AchievementTest, BackAndEscapeSlideUpToTheMenuWithTheClick) {
  // Each pass boots the screen again, because the one before ended in the menu.
  for (bool byKey : {false, true}) {
    open();
    if (byKey) {
      key("Escape");
    } else {
      const auto c = centreOf("btBack");
      ASSERT_TRUE(c);
      touch(TouchPhase::Began, 0, c->x, c->y);
    }
    frames(1);
    EXPECT_EQ(scene(), "menu");
    const auto s = sounds();
    EXPECT_NE(std::find(s.begin(), s.end(), "sound/click.mp3"), s.end());
    // Read one frame after the press, when the scene is already the menu but the transition's
    // effect can still be told.
    EXPECT_EQ(engine().scenes().transitionState().effect, engine::Effect::SlideUp);
  }
}

}  // namespace
}  // namespace brunt::test
