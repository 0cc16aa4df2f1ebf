// Touches walk the tree from the topmost object down, then reach the screen-wide
// listeners; taps need the touch to end on the object it began on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input.hpp"
#include "engine/support/display_fixture.hpp"

namespace brunt::engine {
namespace {

using testing::DisplayWorld;

// Stage, bottom to top: A covers 0..100, group G holds B at 50..150, C covers 80..120.
class TouchWalk : public ::testing::Test {
 protected:
  // Creation order is stacking order here, so the order of these calls fixes the walk the tests
  // expect. The screen-wide listener always returns false and adds a "?" if it is ever given a
  // target, which would make the expected lists fail.
  void SetUp() override {
    a = square(world.stage(), 0, 100, "A");
    g = world.display->newGroup(world.stage());
    listen(*g, "G");
    b = square(*g, 50, 150, "B");
    c = square(world.stage(), 80, 120, "C");
    input.addScreenTouchListener([this](const TouchEvent& e) {
      calls.push_back(std::string("screen") + (e.target == nullptr ? "" : "?"));
      return false;
    });
  }

  // Every box lies on the diagonal with the same range in x and y, so a point (p, p) is inside
  // exactly when p is within from..to. The zero anchors make the position the top left corner
  // instead of the centre.
  RectShape* square(Group& parent, float from, float to, std::string label) {
    RectShape* r = world.display->newRect(parent, from, from, to - from, to - from);
    r->anchorX = r->anchorY = 0;
    r->name = label;
    listen(*r, label);
    return r;
  }

  // The listener compares its label with claimer at the time of the call, so a test may choose the
  // claimer after SetUp. The object is captured by reference and must stay alive as long as its
  // listener can be called.
  void listen(DisplayObject& o, std::string label) {
    o.addTouchListener([this, &o, label](const TouchEvent& e) {
      EXPECT_EQ(e.target, &o);
      calls.push_back(label);
      return label == claimer;
    });
  }

  // Queues one touch and dispatches it at once, so that calls can be checked after each phase.
  void touch(TouchPhase phase, int id, float x, float y) {
    input.queueTouch(phase, id, x, y);
    input.dispatchQueued(world.stage());
  }

  DisplayWorld world;
  Input input;
  RectShape *a = nullptr, *b = nullptr, *c = nullptr;
  Group* g = nullptr;
  std::vector<std::string> calls;
  // Label of the object whose listener returns true; while empty it matches no label, and the walk
  // runs on to the screen.
  std::string claimer;
};

TEST_F(TouchWalk, GoesFromTheTopmostObjectDownThenToTheScreen) {
  // 90 lies inside A (0..100), B (50..150) and C (80..120). The group comes after its child, and
  // before A, which is stacked below it.
  touch(TouchPhase::Began, 0, 90, 90);
  EXPECT_EQ(calls, (std::vector<std::string>{"C", "B", "G", "A", "screen"}));
  calls.clear();
  // The walk follows the point of the move, not the objects hit at the start: 130 is past the ends
  // of A and C.
  touch(TouchPhase::Moved, 0, 130, 130);  // only B (and its group) lie there now
  EXPECT_EQ(calls, (std::vector<std::string>{"B", "G", "screen"}));
  calls.clear();
  touch(TouchPhase::Ended, 0, 300, 300);  // nothing under the point
  EXPECT_EQ(calls, (std::vector<std::string>{"screen"}));
}

struct ClaimCase {
  const char* claimer;
  std::vector<std::string> expected;
};

// Joins the fixture's scene with a parameter, so that each case starts from a freshly built tree.
class TouchClaims : public TouchWalk, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(TouchClaims, AListenerReturningTrueEndsTheWalk) {
  claimer = GetParam().claimer;
  touch(TouchPhase::Began, 0, 90, 90);
  EXPECT_EQ(calls, GetParam().expected);
}

// The expected list grows by one object with each lower claimer; the empty claimer lets the touch
// through to the screen.
INSTANTIATE_TEST_SUITE_P(Cases, TouchClaims,
                         ::testing::Values(ClaimCase{"C", {"C"}}, ClaimCase{"B", {"C", "B"}},
                                           ClaimCase{"G", {"C", "B", "G"}}, ClaimCase{"A", {"C", "B", "G", "A"}},
                                           ClaimCase{"", {"C", "B", "G", "A", "screen"}}));

struct HiddenCase {
  const char* what;
  // A plain function pointer, so the cases can pass only lambdas without captures; the objects
  // come in as arguments.
  void (*hide)(RectShape& c, Group& g);
  std::vector<std::string> expected;
};

class HiddenObjects : public TouchWalk, public ::testing::WithParamInterface<HiddenCase> {};

// An object hidden itself loses only its own call, while a hidden group takes its child along:
// without G and B the walk is C, A, screen. An alpha of 0.2 still counts as visible.
TEST_P(HiddenObjects, InvisibleAndTransparentObjectsTakeNoTouches) {
  GetParam().hide(*c, *g);
  touch(TouchPhase::Began, 0, 90, 90);
  EXPECT_EQ(calls, GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HiddenObjects,
    ::testing::Values(
        HiddenCase{"invisible top", [](RectShape& c, Group&) { c.isVisible = false; }, {"B", "G", "A", "screen"}},
        HiddenCase{"transparent top", [](RectShape& c, Group&) { c.alpha = 0; }, {"B", "G", "A", "screen"}},
        HiddenCase{"dimmed top still acts", [](RectShape& c, Group&) { c.alpha = 0.2f; },
                   {"C", "B", "G", "A", "screen"}},
        HiddenCase{"invisible group hides its child", [](RectShape&, Group& g) { g.isVisible = false; },
                   {"C", "A", "screen"}},
        HiddenCase{"transparent group hides its child", [](RectShape&, Group& g) { g.alpha = 0; },
                   {"C", "A", "screen"}}));

TEST_F(TouchWalk, AnObjectRemovedByAHandlerGetsNothingMore) {
  // Added after the labelling listener from SetUp, so C is logged first and B is removed before
  // the walk gets to it. G is still called, although the child under the point is gone.
  c->addTouchListener([this](const TouchEvent&) {
    b->removeSelf();
    return false;
  });
  touch(TouchPhase::Began, 0, 90, 90);
  EXPECT_EQ(calls, (std::vector<std::string>{"C", "G", "A", "screen"}));
}

TEST_F(TouchWalk, EveryFingerKeepsItsOwnStartingPoint) {
  input.setMultitouch(true);
  std::vector<TouchEvent> seen;
  // The comma expression records the event and then returns false, so the touch stays unclaimed.
  input.addScreenTouchListener([&](const TouchEvent& e) { return seen.push_back(e), false; });
  touch(TouchPhase::Began, 0, 10, 20);
  touch(TouchPhase::Began, 1, 300, 200);
  touch(TouchPhase::Moved, 0, 15, 25);
  touch(TouchPhase::Moved, 1, 310, 190);
  ASSERT_EQ(seen.size(), 4u);
  // Events 2 and 3 are the moves. The fingers are interleaved, so one shared starting point would
  // give finger 0 the start of finger 1, (300, 200).
  EXPECT_EQ(seen[2].id, 0);
  EXPECT_FLOAT_EQ(seen[2].x, 15);
  EXPECT_FLOAT_EQ(seen[2].xStart, 10);
  EXPECT_FLOAT_EQ(seen[2].yStart, 20);
  EXPECT_EQ(seen[3].id, 1);
  EXPECT_FLOAT_EQ(seen[3].xStart, 300);
  EXPECT_FLOAT_EQ(seen[3].yStart, 200);
  EXPECT_EQ(seen[3].phase, TouchPhase::Moved);
}

TEST_F(TouchWalk, WithoutMultitouchOnlyTouchZeroArrives) {
  touch(TouchPhase::Began, 1, 90, 90);
  touch(TouchPhase::Ended, 1, 90, 90);
  EXPECT_TRUE(calls.empty());
  input.setMultitouch(true);
  touch(TouchPhase::Began, 1, 90, 90);
  // The same touch now makes the full walk: C, B, G, A and the screen.
  EXPECT_EQ(calls.size(), 5u);
}

class Taps : public ::testing::Test {
 protected:
  // The anchors are left at their default, the centre: left covers x 10..90, right 210..290, both
  // y 10..90. The cover hides the middle of right, x 230..270 and y 30..70, and its touch listener
  // claims nothing.
  void SetUp() override {
    input.setMultitouch(true);
    left = button(50);
    right = button(250);
    RectShape* cover = world.display->newRect(world.stage(), 250, 50, 40, 40);  // no tap listener
    cover->addTouchListener([](const TouchEvent&) { return false; });
  }
  RectShape* button(float cx) {
    RectShape* r = world.display->newRect(world.stage(), cx, 50, 80, 80);
    r->addTapListener([this, r](const TapEvent& e) {
      EXPECT_EQ(e.target, r);
      taps.push_back({r, e.id});
      return true;
    });
    return r;
  }
  // Only queues, unlike the helper of TouchWalk, so that one dispatch can work through several
  // fingers' events in order.
  void touch(TouchPhase phase, int id, float x, float y) { input.queueTouch(phase, id, x, y); }
  void dispatch() { input.dispatchQueued(world.stage()); }

  DisplayWorld world;
  Input input;
  RectShape *left = nullptr, *right = nullptr;
  std::vector<std::pair<RectShape*, int>> taps;
};

TEST_F(Taps, TwoFingersTapTwoButtonsIndependently) {
  touch(TouchPhase::Began, 1, 40, 40);    // on left
  touch(TouchPhase::Began, 2, 260, 60);   // on right, under an object with no tap listener
  touch(TouchPhase::Moved, 1, 60, 70);    // still on left
  // Finger 2 lifts first, so right is tapped before left although finger 1 came down earlier.
  touch(TouchPhase::Ended, 2, 255, 45);
  touch(TouchPhase::Ended, 1, 45, 45);
  dispatch();
  ASSERT_EQ(taps.size(), 2u);
  EXPECT_EQ(taps[0], std::make_pair(right, 2));
  EXPECT_EQ(taps[1], std::make_pair(left, 1));
}

TEST_F(Taps, ATouchThatEndsElsewhereIsNoTap) {
  touch(TouchPhase::Began, 1, 40, 40);   // began on left
  touch(TouchPhase::Began, 2, 250, 50);  // began on right
  touch(TouchPhase::Ended, 1, 250, 50);  // ends on right: began elsewhere
  touch(TouchPhase::Ended, 2, 40, 40);   // ends on left: began elsewhere
  // A third touch begins and stays on left, so only its cancelled phase can keep it from being a
  // tap.
  touch(TouchPhase::Began, 0, 40, 40);
  touch(TouchPhase::Cancelled, 0, 40, 40);  // a cancelled touch never taps
  dispatch();
  EXPECT_TRUE(taps.empty());
}

TEST_F(Taps, AHiddenButtonTakesNoTap) {
  touch(TouchPhase::Began, 0, 40, 40);
  // The touch must be dispatched before the button is hidden; with both events in one dispatch it
  // would be hidden for the whole touch.
  dispatch();
  left->alpha = 0;  // hidden between the finger's down and up
  touch(TouchPhase::Ended, 0, 40, 40);
  dispatch();
  EXPECT_TRUE(taps.empty());
}

TEST(InputKeys, KeyListenersRunInOrderUntilOneClaims) {
  DisplayWorld world;
  Input input;
  std::vector<std::string> seen;
  // Claims Space only, so the second listener hears Right but never Space.
  input.addKeyListener([&](const KeyEvent& k) { return seen.push_back("first " + k.keyName), k.keyName == "Space"; });
  input.addKeyListener([&](const KeyEvent& k) { return seen.push_back("second " + k.keyName), false; });
  input.queueKey({"Space", true, false, false});
  input.queueKey({"Right", true, false, false});
  input.dispatchQueued(world.stage());
  EXPECT_EQ(seen, (std::vector<std::string>{"first Space", "first Right", "second Right"}));
}

TEST(InputSystem, FocusAndQuitReachTheirListeners) {
  DisplayWorld world;
  Input input;
  std::vector<SystemEvent> seen;
  ListenerId id = input.addSystemListener([&](SystemEvent e) { seen.push_back(e); });
  input.queueSystem(SystemEvent::FocusLost);
  input.queueSystem(SystemEvent::QuitRequested);
  // The flag follows the dispatch, not the queue.
  EXPECT_FALSE(input.quitRequested());
  input.dispatchQueued(world.stage());
  EXPECT_EQ(seen, (std::vector<SystemEvent>{SystemEvent::FocusLost, SystemEvent::QuitRequested}));
  EXPECT_TRUE(input.quitRequested());
  input.removeListener(id);
  input.queueSystem(SystemEvent::FocusGained);
  input.dispatchQueued(world.stage());
  // Still the two events from before: the removed listener did not hear FocusGained.
  EXPECT_EQ(seen.size(), 2u);
}

TEST(InputListeners, ScreenListenersMayRemoveThemselvesAndAddOthersMidEvent) {
  DisplayWorld world;
  Input input;
  int once = 0, later = 0;
  ListenerId self = 0;
  // Captures self by reference, since the id is assigned only after the listener has been made.
  self = input.addScreenTouchListener([&](const TouchEvent&) {
    ++once;
    input.removeListener(self);
    // Forty additions from inside the running listener make the list grow a good deal while the
    // event is still being delivered.
    for (int i = 0; i < 40; ++i) input.addScreenTouchListener([&](const TouchEvent&) { return ++later, false; });
    return false;
  });
  input.queueTouch(TouchPhase::Began, 0, 1, 1);
  input.dispatchQueued(world.stage());
  EXPECT_EQ(once, 1);
  EXPECT_EQ(later, 0);  // added during the event: from the next one on
  input.queueTouch(TouchPhase::Ended, 0, 1, 1);
  input.dispatchQueued(world.stage());
  EXPECT_EQ(once, 1);
  // Each of the 40 ran once, on the second event.
  EXPECT_EQ(later, 40);
}

}  // namespace
}  // namespace brunt::engine
