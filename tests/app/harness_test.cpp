// The harness delivers a script to a scene at the frames it names and reads probes back.
#include "app/harness.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app_test_support.hpp"

namespace brunt::app {
namespace {

using engine::TouchPhase;
using test::TestEngine;

// There is no default case, so a compiler that warns about unhandled enum values can point out a
// new phase. The "?" is for a value outside the enum.
const char* phaseName(TouchPhase p) {
  switch (p) {
    case TouchPhase::Began: return "began";
    case TouchPhase::Moved: return "moved";
    case TouchPhase::Ended: return "ended";
    case TouchPhase::Cancelled: return "cancelled";
  }
  return "?";
}

// A pad with a 40 x 40 button "btJump" whose centre is (120, 80); every touch, tap and key
// is written down with the harness frame it arrived in.
class HarnessTest : public ::testing::Test {
 protected:
  // The listeners read harness->frame(), but harness is null until start() is called, so no input
  // may reach the engine before that.
  HarnessTest() : t(engine::makeNullBackend(test::backendSize(1024, 768))) {
    t.show("pad", [this](engine::Group& view, engine::Scene&) {
      auto& display = view.display();
      auto* button = display.newRect(view, 100, 60, 40, 40);
      // With anchors at 0 the position is the top left corner, so the centre the tests expect is
      // 100 + 40 / 2 = 120 and 60 + 40 / 2 = 80.
      button->anchorX = button->anchorY = 0;
      button->name = "btJump";
      button->addTouchListener([this](const engine::TouchEvent& e) {
        seen.push_back(std::to_string(harness->frame()) + " button " + phaseName(e.phase) + " " + point(e.x, e.y));
        // Returning true keeps the touch from the screen listener, which is why the press and tap
        // tests expect no "screen" entries.
        return true;
      });
      button->addTapListener([this](const engine::TapEvent&) {
        seen.push_back(std::to_string(harness->frame()) + " tap");
        return true;
      });
    });
    t.engine->input().setMultitouch(true);
    t.engine->input().addScreenTouchListener([this](const engine::TouchEvent& e) {
      seen.push_back(std::to_string(harness->frame()) + " screen " + phaseName(e.phase) + " " +
                     std::to_string(e.id) + " " + point(e.x, e.y));
      return false;
    });
    t.engine->input().addKeyListener([this](const engine::KeyEvent& k) {
      seen.push_back(std::to_string(harness->frame()) + " key " + k.keyName + (k.down ? " down" : " up"));
      return false;
    });
  }

  // A stream writes 120 as "120", where std::to_string would give "120.000000" for a float.
  static std::string point(float x, float y) {
    std::ostringstream s;
    s << x << "," << y;
    return s.str();
  }

  // Call this once the scene is up and before harness->run(). A script that does not parse throws
  // before any harness is made.
  void start(const std::string& script) {
    HarnessConfig config;
    config.script = parseInputScript(script);
    harness = std::make_unique<Harness>(*t.engine, std::move(config));
  }

  // Declared before harness, so it is destroyed after it: the harness works on this engine and
  // must not outlive it.
  TestEngine t;
  std::unique_ptr<Harness> harness;
  std::vector<std::string> seen;
};

// The release belongs to the frame after the press, and the tap is reported on the release, so
// frame 3 brings the touch down and frame 4 brings both "ended" and "tap".
TEST_F(HarnessTest, PressGoesDownBeforeItsFrameAndUpBeforeTheNext) {
  start("3 press btJump\n");
  harness->run(5);
  EXPECT_EQ(seen, (std::vector<std::string>{"3 button began 120,80", "4 button ended 120,80", "4 tap"}));
}

TEST_F(HarnessTest, TapIsDownAndUpInTheSameFrame) {
  start("2 tap btJump\n");
  harness->run(3);
  EXPECT_EQ(seen, (std::vector<std::string>{"2 button began 120,80", "2 button ended 120,80", "2 tap"}));
}

// Frame comes first, then file order: the key line is at the top of the script but waits for frame
// 4, where it precedes the swipe. A swipe is finger 0 going down, one move straight to the end
// point, and up, all in one frame. The points lie outside the button, so the screen listener sees
// them.
TEST_F(HarnessTest, SwipeFingersAndKeysArriveInFileOrder) {
  start(
      "4 key Space\n"
      "2 down 2 10 20\n"
      "2 move 2 15 25\n"
      "3 cancel 2 15 25\n"
      "4 swipe 300 300 400 310\n");
  harness->run(4);
  EXPECT_EQ(seen, (std::vector<std::string>{"2 screen began 2 10,20", "2 screen moved 2 15,25",
                                            "3 screen cancelled 2 15,25", "4 key Space down", "4 key Space up",
                                            "4 screen began 0 300,300", "4 screen moved 0 400,310",
                                            "4 screen ended 0 400,310"}));
}

// The name resolves in frame 1 and fails in frame 2, after the scene has changed, so a script may
// name objects that do not exist yet when it is loaded.
TEST_F(HarnessTest, ANameIsLookedUpWhenItsEventIsDue) {
  start("1 tap btJump\n2 tap btJump\n");
  harness->run(1);
  // After frame 1 the game moves on to a scene without the button.
  t.show("elsewhere", [](engine::Group&, engine::Scene&) {});
  try {
    harness->run(2);
    // FAIL returns from the test instead of throwing, so the handler below cannot swallow it.
    FAIL() << "the missing button was not reported";
  } catch (const InputScriptError& e) {
    EXPECT_EQ(std::string(e.what()), "input:2: no object named 'btJump' in scene 'elsewhere' at frame 2");
    EXPECT_EQ(e.line(), 2);
  }
}

// The press of frame 1 would be released in frame 2, which is not run, so "ended" is missing. The
// event left at frame 9 is no error for the harness; refuseEventsAfter is the check for that.
TEST_F(HarnessTest, NothingIsDeliveredAfterTheLastFrame) {
  start("1 press btJump\n9 tap btJump\n");
  EXPECT_EQ(harness->run(1), 1);
  EXPECT_EQ(seen, (std::vector<std::string>{"1 button began 120,80"}));
}

}  // namespace
}  // namespace brunt::app
