// A player without a mouse: from the title to a run and back to the map with the keyboard
// alone (and the pad's names for the same keys), through the menu, the map's tutorial
// prompt, a postcard, the pause and the newspaper.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/run/run_fixture.hpp"

namespace brunt::test {
namespace {

class KeyboardJourney : public RunFixture {
 protected:
  // Ticks until `done` (a screen is up and entered), at most `limit` frames.
  bool until(const std::function<bool()>& done, int limit = 300) {
    for (int i = 0; i < limit && !done(); ++i) frames(1);
    return done();
  }
  bool settledOn(const std::string& name) {
    return until([&] { return scene() == name && !engine().scenes().inTransition(); });
  }
  bool playing() {
    return until([&] { return game::currentRunContext(engine()) && run().state.isPlaying; });
  }
  void press(const std::string& k) {
    key(k);
    frames(1);
  }
  std::string focused() {
    engine::DisplayObject* o = engine().focus().focused();
    return o ? o->name : "(none)";
  }
  std::vector<std::string> controls() {
    std::vector<std::string> names;
    for (engine::DisplayObject* o : engine().focus().controls()) names.push_back(o->name);
    return names;
  }
};

TEST_F(KeyboardJourney, FromTheTitleToARunAndBackToTheMap) {
  writeData(R"({"intro": 1})");
  boot();
  ASSERT_TRUE(settledOn("title"));
  frames(5);
  press("Return");  // the title has no controls: Return taps the screen
  ASSERT_TRUE(settledOn("menu"));

  // The menu: the highlight shows on the first control in reading order, then moves.
  EXPECT_EQ(controls(), (std::vector<std::string>{"carte", "option", "minigame", "achievement", "shop"}));
  press("Right");
  EXPECT_EQ(focused(), "carte");
  press("Down");
  EXPECT_EQ(focused(), "achievement");
  press("Right");
  EXPECT_EQ(focused(), "shop");
  press("Up");
  EXPECT_EQ(focused(), "minigame");  // above the computer, the clock
  press("Left");
  press("Left");
  EXPECT_EQ(focused(), "carte");
  press("Return");
  ASSERT_TRUE(settledOn("carte"));

  // The map asks about the tutorial: only Yes and No take the highlight until it is answered.
  EXPECT_EQ(controls(), (std::vector<std::string>{"btYes", "btNo"}));
  press("Escape");  // the back button does not answer while the prompt is up
  EXPECT_EQ(scene(), "carte");
  press("Right");
  press("Right");
  EXPECT_EQ(focused(), "btNo");
  press("Return");
  EXPECT_EQ(data().number("tutorial"), 1);
  EXPECT_EQ(controls(), (std::vector<std::string>{"btBack", "texas"}));
  press("Right");
  press("Down");  // Texas lies more below the back button than right of it
  ASSERT_EQ(focused(), "texas");
  press("Space");
  frames(8);  // the postcard rises with its Run button
  EXPECT_EQ(std::get<std::string>(*probe("postcard66.state")), "shown");
  press("Right");  // the postcard's Run button, to the right and below
  EXPECT_EQ(focused(), "btStartRoad");
  press("Return");
  ASSERT_TRUE(playing());
  EXPECT_EQ(scene(), "route66");

  // In the run the keys are the run's: no highlight over the road.
  press("Left");
  EXPECT_FALSE(engine().focus().shown());
  press("Escape");
  ASSERT_FALSE(run().state.isPlaying);
  EXPECT_EQ(controls(), (std::vector<std::string>{"btQuit", "btResume"}));
  press("Left");
  press("Left");  // from the corner's quit button to resume in the middle
  EXPECT_EQ(focused(), "btResume");
  press("Return");
  EXPECT_TRUE(run().state.isPlaying);
  press("Escape");
  press("Right");
  ASSERT_EQ(focused(), "btQuit");
  press("Return");
  ASSERT_TRUE(settledOn("carte"));
}

TEST_F(KeyboardJourney, TheNewspaperTakesTheArrowsAndReturnUnderItsOwnConditions) {
  startRun("route66", R"({"intro": 1, "tutorial": 1})");
  frames(3);
  run().hero.life = 0.05;  // the hero falls; what follows is the keyboard's
  // The page is the screen now: the HUD fading out behind it takes no highlight. Its
  // buttons do once they come on screen, and Retry answers once the page is down, as
  // under a finger.
  ASSERT_TRUE(until([&] { return run().panel.shown; }));
  EXPECT_TRUE(controls().empty());
  ASSERT_TRUE(until([&] { return !controls().empty(); }));
  ASSERT_FALSE(run().panel.arrived);
  EXPECT_EQ(controls(), (std::vector<std::string>{"btShop", "btReStart", "btExit"}));
  press("Right");
  press("Right");
  ASSERT_EQ(focused(), "btReStart");
  press("Return");
  EXPECT_EQ(scene(), "route66");
  EXPECT_FALSE(run().visit.leaving());
  ASSERT_TRUE(until([&] { return run().panel.arrived; }));
  // Escape is the page's Menu button.
  press("Escape");
  ASSERT_TRUE(settledOn("carte"));
}

}  // namespace
}  // namespace brunt::test
