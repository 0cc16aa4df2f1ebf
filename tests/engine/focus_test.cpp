// The keyboard and the pad on screens made for fingers: the highlight walks the live
// controls by where they are on the screen, Return taps the highlighted one as a finger would, Escape the
// scene's back control; and pinned objects follow the screen's edges.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/support/engine_fixture.hpp"

namespace brunt::engine {
namespace {

using testing::EngineWorld;

class BuiltScene : public Scene {
 public:
  explicit BuiltScene(std::function<void(Group&, Scene&)> build) : build_(std::move(build)) {}
  void create(Group& view, const SceneParams&) override { build_(view, *this); }

 private:
  std::function<void(Group&, Scene&)> build_;
};

struct FocusWorld {
  EngineWorld world;
  std::vector<std::string> taps;     // names of the controls tapped, in order
  std::vector<TouchEvent> touches;   // every touch a control got

  Engine& engine() { return *world.engine; }

  void show(const std::string& name, std::function<void(Group&, Scene&)> build) {
    engine().scenes().registerScene(name, std::make_unique<BuiltScene>(std::move(build)));
    engine().scenes().gotoScene(name);
    engine().tick(false);
  }

  // A 40 x 30 control centred at (x, y) that writes down its taps and touches.
  RectShape* control(Group& view, const std::string& name, float x, float y, float w = 40, float h = 30) {
    RectShape* r = view.display().newRect(view, x, y, w, h);
    r->name = name;
    r->addTouchListener([this](const TouchEvent& e) {
      touches.push_back(e);
      return false;
    });
    r->addTapListener([this, name](const TapEvent&) {
      taps.push_back(name);
      return true;
    });
    return r;
  }

  void key(const std::string& name, bool repeat = false) {
    KeyEvent k;
    k.keyName = name;
    k.repeat = repeat;
    engine().input().queueKey(k);
    k.down = false;
    engine().input().queueKey(k);
    engine().tick(false);
  }

  std::string focused() {
    DisplayObject* o = engine().focus().focused();
    return o ? o->name : "";
  }

  std::vector<std::string> controlNames() {
    std::vector<std::string> names;
    for (DisplayObject* o : engine().focus().controls()) names.push_back(o->name);
    return names;
  }
};

// Two rows whose tops do not line up, and objects that are no controls now: hidden, faded
// out, inside a hidden group, not focusable, parked below the screen, or deaf to touches.
void twoRows(FocusWorld& w, Group& view) {
  w.control(view, "c", 400, 100);
  w.control(view, "a", 100, 92);
  w.control(view, "b", 250, 110, 60, 50);
  w.control(view, "e", 300, 250);
  w.control(view, "d", 60, 240);
  w.control(view, "hidden", 200, 300)->isVisible = false;
  w.control(view, "faded", 220, 300)->alpha = 0;
  Group* closed = view.display().newGroup(view);
  closed->isVisible = false;
  w.control(*closed, "insideHidden", 240, 300);
  w.control(view, "world", 260, 300)->focusable = false;
  w.control(view, "parked", 200, 384 + 40);
  view.display().newRect(view, 100, 300, 40, 30)->name = "deaf";
}

TEST(Focus, ArrowsMoveToTheNearestControlThatWayOnTheScreen) {
  FocusWorld w;
  w.show("grid", [&](Group& view, Scene&) { twoRows(w, view); });
  // Reading order still decides where the highlight starts.
  EXPECT_EQ(w.controlNames(), (std::vector<std::string>{"a", "b", "c", "d", "e"}));

  // The first key shows the highlight where it is, on the first control.
  EXPECT_FALSE(w.engine().focus().shown());
  EXPECT_EQ(w.engine().focus().highlight(), nullptr);
  w.key("Right");
  EXPECT_EQ(w.focused(), "a");
  // a (100, 92) b (250, 110, tall) c (400, 100) above d (60, 240) e (300, 250).
  const std::vector<std::pair<std::string, std::string>> steps{
      {"Right", "b"}, {"Right", "c"},  // level with each other, the nearest first
      {"Right", "c"},                  // nothing further right: the highlight stays
      {"Down", "e"},                   // b, a little lower, lies to the left, not below
      {"Up", "b"},                     // above e: b's edge is nearer than c's
      {"Left", "a"}, {"Left", "a"},    // no wrapping round at the edge of the screen
      {"Down", "d"},                   // d under a, not b beside it
      {"PadRight", "e"},               // the pad's d-pad is the arrows
      {"Up", "b"},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    w.key(steps[i].first);
    EXPECT_EQ(w.focused(), steps[i].second) << "step " << i << " " << steps[i].first;
  }
  const Rect* ring = w.engine().focus().highlight();
  ASSERT_NE(ring, nullptr);
  EXPECT_FLOAT_EQ(ring->xMin, 220);
  EXPECT_FLOAT_EQ(ring->yMax, 135);
}

TEST(Focus, ReturnSpaceAndThePadTapTheHighlightedControlAsAFingerWould) {
  FocusWorld w;
  RectShape* cover = nullptr;
  w.show("grid", [&](Group& view, Scene&) {
    twoRows(w, view);
    // A pane over d that takes taps itself, as it would take a finger's.
    cover = w.control(view, "cover", 60, 240, 60, 50);
    cover->focusable = false;
  });
  w.engine().input().setMultitouch(true);
  w.key("Return");  // hidden: shows the highlight, taps nothing
  EXPECT_TRUE(w.taps.empty());
  EXPECT_TRUE(w.touches.empty());
  w.key("Return");
  w.key("Return", true);  // a held key taps once
  EXPECT_EQ(w.taps, (std::vector<std::string>{"a"}));
  ASSERT_EQ(w.touches.size(), 2u);
  EXPECT_EQ(w.touches[0].phase, TouchPhase::Began);
  EXPECT_EQ(w.touches[1].phase, TouchPhase::Ended);
  EXPECT_FLOAT_EQ(w.touches[0].x, 100);
  EXPECT_FLOAT_EQ(w.touches[0].y, 92);
  EXPECT_GE(w.touches[0].id, 1);  // a finger's, not the mouse's

  w.key("Space");
  w.key("Right");
  w.key("PadSouth");
  EXPECT_EQ(w.taps, (std::vector<std::string>{"a", "a", "b"}));
  // d lies under the pane: its tap goes to the pane, as a finger's would.
  w.key("Down");
  w.key("Left");
  ASSERT_EQ(w.focused(), "d");
  w.key("Return");
  EXPECT_EQ(w.taps.back(), "cover");

  // A mouse or a finger takes the highlight away; the next key brings it back unmoved.
  w.engine().input().queueTouch(TouchPhase::Began, 0, 5, 5);
  w.engine().input().queueTouch(TouchPhase::Ended, 0, 5, 5);
  w.engine().tick(false);
  EXPECT_FALSE(w.engine().focus().shown());
  w.key("Right");
  EXPECT_EQ(w.focused(), "d");
}

TEST(Focus, AKeyTheSceneTakesNeverReachesTheHighlight) {
  FocusWorld w;
  w.show("grid", [&](Group& view, Scene&) { twoRows(w, view); });
  w.engine().input().addKeyListener([](const KeyEvent& k) { return k.keyName == "Space" || k.keyName == "Left"; });
  w.key("Left");
  EXPECT_FALSE(w.engine().focus().shown());
  w.key("Right");
  w.key("Space");
  EXPECT_TRUE(w.taps.empty());
}

TEST(Focus, EscapeTapsTheFirstBackControlThatShows) {
  FocusWorld w;
  RectShape* menu = nullptr;
  w.show("grid", [&](Group& view, Scene& scene) {
    twoRows(w, view);
    menu = w.control(view, "menu", 480, 20);
    w.control(view, "next", 440, 20)->alpha = 0;
    scene.setBackControls({"missing", "next", "menu"});
  });
  w.key("Escape");
  w.key("PadEast");
  EXPECT_EQ(w.taps, (std::vector<std::string>{"menu", "menu"}));
  EXPECT_FALSE(w.engine().focus().shown());  // no highlight for it

  // A screen without a back control lets Escape go.
  w.show("other", [&](Group& view, Scene&) { w.control(view, "only", 256, 192); });
  w.taps.clear();
  w.key("Escape");
  EXPECT_TRUE(w.taps.empty());
}

TEST(Focus, AScreenWithoutControlsTakesReturnAsATapInItsMiddle) {
  FocusWorld w;
  std::vector<Vec2> points;
  w.show("title", [&](Group& view, Scene&) { view.display().newRect(view, 256, 192, 512, 384); });
  w.engine().input().addScreenTouchListener([&](const TouchEvent& e) {
    if (e.phase == TouchPhase::Ended) points.push_back({e.x, e.y});
    return false;
  });
  w.key("Return");
  w.key("PadSouth");
  ASSERT_EQ(points.size(), 2u);
  EXPECT_FLOAT_EQ(points[0].x, 256);
  EXPECT_FLOAT_EQ(points[0].y, 192);
}

TEST(Focus, ADialogKeepsTheHighlightAndANewScreenStartsWithout) {
  FocusWorld w;
  RectShape *yes = nullptr, *no = nullptr;
  Scene* grid = nullptr;
  w.show("grid", [&](Group& view, Scene& scene) {
    twoRows(w, view);
    yes = w.control(view, "yes", 200, 200);
    no = w.control(view, "no", 300, 200);
    scene.limitFocusTo({yes, no});
    grid = &scene;
  });
  EXPECT_EQ(w.controlNames(), (std::vector<std::string>{"yes", "no"}));
  w.key("Down");
  EXPECT_EQ(w.focused(), "yes");
  grid->limitFocusTo({});
  EXPECT_EQ(w.controlNames().size(), 7u);

  w.show("other", [&](Group& view, Scene&) { w.control(view, "only", 256, 192); });
  EXPECT_FALSE(w.engine().focus().shown());
  EXPECT_EQ(w.controlNames(), (std::vector<std::string>{"only"}));
}

// A screen that answers the keyboard answers the pad: a pad key nobody takes by its own
// name comes again as the keyboard's key it stands for, down and up alike.
TEST(Focus, APadKeyNobodyTakesIsTheKeyboardsKey) {
  FocusWorld w;
  w.show("arena", [&](Group& view, Scene&) { twoRows(w, view); });
  std::vector<std::string> heard;
  w.engine().input().addKeyListener([&](const KeyEvent& k) {
    heard.push_back(k.keyName + (k.down ? " down" : " up"));
    return k.keyName == "Left" || k.keyName == "P" || k.keyName == "PadNorth";
  });
  w.key("PadLeft");
  w.key("PadStart");
  w.key("PadNorth");
  EXPECT_EQ(heard, (std::vector<std::string>{"PadLeft down", "Left down", "PadLeft up", "Left up", "PadStart down",
                                             "P down", "PadStart up", "P up", "PadNorth down", "PadNorth up"}));
  EXPECT_FALSE(w.engine().focus().shown()) << "all taken: nothing left for the highlight";
  w.key("PadDown");
  EXPECT_TRUE(w.engine().focus().shown()) << "Down was nobody's";
}

// A pinned object is placed again as soon as the screen changes: a touch arriving with the
// new size finds it at its new place, in the same tick.
TEST(Pins, FollowTheEdgesOfANewScreenBeforeItsFirstTouch) {
  FocusWorld w;
  RectShape *back = nullptr, *wallet = nullptr;
  w.show("map", [&](Group& view, Scene&) {
    back = w.control(view, "back", 0, 0);
    view.display().pin(*back, {HEdge::Left, 30, VEdge::Top, 20});
    wallet = view.display().newRect(view, 0, 0, 20, 20);
    view.display().pin(*wallet, {HEdge::Right, -10, VEdge::Bottom, -10});
    RectShape* free = view.display().newRect(view, 0, 77, 20, 20);
    view.display().pin(*free, {HEdge::Center, 5});  // y stays the scene's
    free->name = "free";
  });
  EXPECT_FLOAT_EQ(back->x, 30);
  EXPECT_FLOAT_EQ(wallet->x, 502);
  // 1280 x 720: the screen reaches 85.33 units beyond each side.
  w.world.backend->width = 1280;
  w.world.backend->height = 720;
  w.world.backend->onPump = [](Input& input) {
    input.queueTouch(TouchPhase::Began, 0, -85.333f + 30, 20);
    input.queueTouch(TouchPhase::Ended, 0, -85.333f + 30, 20);
  };
  w.engine().tick(false);
  w.world.backend->onPump = nullptr;
  EXPECT_EQ(w.taps, (std::vector<std::string>{"back"}));
  EXPECT_NEAR(back->x, -85.333f + 30, 1e-3);
  EXPECT_NEAR(wallet->x, 597.333f - 10, 1e-3);
  EXPECT_FLOAT_EQ(wallet->y, 374);
  DisplayObject* free = w.engine().scenes().findInCurrent("free");
  EXPECT_FLOAT_EQ(free->x, 261);
  EXPECT_FLOAT_EQ(free->y, 77);

  // Gone objects leave their pins behind without harm.
  back->removeSelf();
  w.world.backend->width = 1024;
  w.world.backend->height = 768;
  w.engine().tick(false);
  EXPECT_FLOAT_EQ(wallet->x, 502);
}

}  // namespace
}  // namespace brunt::engine
