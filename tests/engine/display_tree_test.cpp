// The display tree: transforms of nested groups, bounds, moves, look-up and removal.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/support/display_fixture.hpp"

namespace brunt::engine {
namespace {

using testing::DisplayWorld;

// Builds small trees in a DisplayWorld and checks what they report, without drawing a picture. The
// table-driven part turns each BoundsCase into a chain of groups with one rectangle at the end,
// then compares its content bounds and maps a point there and back. The remaining tests share a
// fixture and edit live trees through insert, removeSelf and listeners. Groups own their children
// through shared pointers while the tests mostly hold raw ones, so a raw pointer is good only as
// long as its object stays in the tree or a shared_ptr keeps it.
struct Placement {
  float x = 0, y = 0, xScale = 1, yScale = 1, rotation = 0;
};

// The anchor is a fraction of the object's size and marks the point that lands on x, y and that
// scale and rotation turn about. An anchor of 0.5, 0.5 on a 100 x 50 box placed at 200, 100
// therefore gives 150..250 by 75..125. The expected box is in content units.
struct BoundsCase {
  const char* what;
  std::vector<Placement> groups;  // outermost first
  Placement object;
  float anchorX, anchorY;
  float w, h;
  Rect expected;
};

// Overwrites position, scale and rotation together, so the 0, 0 given to newRect in the bounds
// test has no effect. The anchor is not part of a Placement and has to be set separately.
void place(DisplayObject& o, const Placement& p) {
  o.x = p.x;
  o.y = p.y;
  o.xScale = p.xScale;
  o.yScale = p.yScale;
  o.rotation = p.rotation;
}

class NestedBounds : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(NestedBounds, ContentBoundsAreTheBoxOfTheTransformedCorners) {
  const BoundsCase& c = GetParam();
  DisplayWorld world;
  Group* parent = &world.stage();
  // Each group goes inside the one before, so parent ends as the innermost group; with an empty
  // list the rectangle sits directly on the stage.
  for (const Placement& g : c.groups) {
    Group* next = world.display->newGroup(*parent);
    place(*next, g);
    parent = next;
  }
  RectShape* r = world.display->newRect(*parent, 0, 0, c.w, c.h);
  place(*r, c.object);
  r->anchorX = c.anchorX;
  r->anchorY = c.anchorY;
  const Rect b = r->contentBounds();
  EXPECT_NEAR(b.xMin, c.expected.xMin, 1e-3) << c.what;
  EXPECT_NEAR(b.yMin, c.expected.yMin, 1e-3) << c.what;
  EXPECT_NEAR(b.xMax, c.expected.xMax, 1e-3) << c.what;
  EXPECT_NEAR(b.yMax, c.expected.yMax, 1e-3) << c.what;
  // Whatever the chain, a point maps to content and back to where it was.
  const Vec2 p{c.w * 0.3f, c.h * 0.8f};
  // Comes back to p only if the inverse undoes each move, turn, scale and mirror of the chain in
  // reverse order. The unequal fractions 0.3 and 0.8 keep the point off the centre, where some
  // mistakes would cancel out.
  const Vec2 back = r->contentToLocal(r->localToContent(p));
  EXPECT_NEAR(back.x, p.x, 1e-3) << c.what;
  EXPECT_NEAR(back.y, p.y, 1e-3) << c.what;
}

// Transforms apply from the object outwards. In the turned group holding a moved group, the 20 x
// 10 box first moves to 10..30 by 0..10; the outer quarter turn then sends x, y to 300 - y, 200 +
// x, giving 290..300 by 210..230. In the three-level case the half turn gives -10..0 by -5..0, the
// scale -30..0 by -15..0, and the move 70..100 by 85..100.
INSTANTIATE_TEST_SUITE_P(
    Cases, NestedBounds,
    ::testing::Values(
        BoundsCase{"centre anchor", {}, {200, 100}, 0.5f, 0.5f, 100, 50, {150, 75, 250, 125}},
        BoundsCase{"top-left anchor", {}, {200, 100}, 0, 0, 100, 50, {200, 100, 300, 150}},
        BoundsCase{"bottom-right anchor", {}, {200, 100}, 1, 1, 100, 50, {100, 50, 200, 100}},
        BoundsCase{"quarter turn about the centre", {}, {200, 100, 1, 1, 90}, 0.5f, 0.5f, 100, 50, {175, 50, 225, 150}},
        // Clockwise with y down: the right edge swings downwards.
        BoundsCase{"quarter turn about the corner", {}, {200, 100, 1, 1, 90}, 0, 0, 100, 50, {150, 100, 200, 200}},
        BoundsCase{"minus a quarter turn", {}, {200, 100, 1, 1, -90}, 0, 0, 100, 50, {200, 0, 250, 100}},
        BoundsCase{"eighth turn", {}, {0, 0, 1, 1, 45}, 0.5f, 0.5f, 10, 10, {-7.0710678f, -7.0710678f, 7.0710678f, 7.0710678f}},
        BoundsCase{"mirrored about the corner", {}, {200, 100, -1, 1}, 0, 0, 100, 50, {100, 100, 200, 150}},
        BoundsCase{"mirrored both ways, scaled", {}, {0, 0, -2, -0.5f}, 0, 0, 10, 10, {-20, -5, 0, 0}},
        BoundsCase{"scaled group", {{100, 50, 2, 2}}, {5, 5}, 0.5f, 0.5f, 10, 10, {100, 50, 120, 70}},
        BoundsCase{"turned group holding a moved group",
                   {{300, 200, 1, 1, 90}, {10, 0}}, {0, 0}, 0, 0, 20, 10, {290, 210, 300, 230}},
        BoundsCase{"mirrored group undoes a mirrored child", {{50, 0, -1, 1}}, {0, 0, -1, 1}, 0, 0, 10, 10,
                   {50, 0, 60, 10}},
        BoundsCase{"three levels: move, scale, turn",
                   {{100, 100}, {0, 0, 3, 3}, {0, 0, 1, 1, 180}}, {0, 0}, 0, 0, 10, 5, {70, 85, 100, 100}}));

// googletest builds a new fixture for each test, so the stage starts empty and no tween carries
// over.
class DisplayTree : public ::testing::Test {
 protected:
  DisplayWorld world;
  Display& d() { return *world.display; }
};

// The union runs from 0 to 35 with the gap between the two squares included. Scaled by 2 and moved
// to 100, 10, it becomes 100..170 by 10..30.
TEST_F(DisplayTree, GroupBoundsAreTheUnionOfVisibleChildren) {
  Group* g = d().newGroup(world.stage());
  g->x = 100;
  g->y = 10;
  g->xScale = g->yScale = 2;
  RectShape* a = d().newRect(*g, 5, 5, 10, 10);    // 0..10 in the group
  RectShape* b = d().newRect(*g, 30, 5, 10, 10);   // 25..35
  RectShape* hidden = d().newRect(*g, 500, 500, 10, 10);
  hidden->isVisible = false;
  (void)a;
  (void)b;
  // Own size before the group's scale; content bounds after it.
  EXPECT_FLOAT_EQ(g->width(), 35);
  EXPECT_FLOAT_EQ(g->height(), 10);
  const Rect r = g->contentBounds();
  EXPECT_FLOAT_EQ(r.xMin, 100);
  EXPECT_FLOAT_EQ(r.yMin, 10);
  EXPECT_FLOAT_EQ(r.xMax, 170);
  EXPECT_FLOAT_EQ(r.yMax, 30);
  // Showing the child must count in the very next call, with no draw in between. Its right edge is
  // 500 + 5 = 505 in the group, hence 1110 in content.
  hidden->isVisible = true;
  EXPECT_FLOAT_EQ(g->contentBounds().xMax, 100 + 2 * 505);
}

// With nothing to unite, the bounds collapse to the origin carried through the parents: x 40 from
// outer, y 7 from g. They must not fall back to 0, 0.
TEST_F(DisplayTree, EmptyGroupIsAPointAtItsOrigin) {
  Group* outer = d().newGroup(world.stage());
  outer->x = 40;
  Group* g = d().newGroup(*outer);
  g->y = 7;
  d().newGroup(*g);  // an empty child adds nothing
  const Rect r = g->contentBounds();
  EXPECT_FLOAT_EQ(r.xMin, 40);
  EXPECT_FLOAT_EQ(r.xMax, 40);
  EXPECT_FLOAT_EQ(r.yMin, 7);
  EXPECT_FLOAT_EQ(r.yMax, 7);
  EXPECT_FLOAT_EQ(g->width(), 0);
}

TEST_F(DisplayTree, HitTestFollowsTheTurnedShapeNotItsBox) {
  RectShape* r = d().newRect(world.stage(), 100, 100, 20, 20);
  r->rotation = 45;
  EXPECT_TRUE(r->hitTest({100, 100}));
  EXPECT_TRUE(r->hitTest({100, 113}));   // along the diagonal, inside the diamond
  EXPECT_FALSE(r->hitTest({112, 112}));  // inside the bounds' corner, outside the shape
}

TEST_F(DisplayTree, InsertMovesAnObjectBetweenGroupsKeepingItsListeners) {
  Group* a = d().newGroup(world.stage());
  Group* b = d().newGroup(world.stage());
  RectShape* r = d().newRect(*a, 0, 0, 10, 10);
  r->addTouchListener([](const TouchEvent&) { return false; });
  RectShape* other = d().newRect(*b, 0, 0, 10, 10);

  // Insert takes the object out of its old parent first, so it never has two. Index 0 is the
  // bottom of the drawing order.
  b->insert(0, r);
  EXPECT_EQ(a->numChildren(), 0u);
  ASSERT_EQ(b->numChildren(), 2u);
  EXPECT_EQ(b->child(0), r);
  EXPECT_EQ(b->child(1), other);
  EXPECT_EQ(r->parent(), b);
  EXPECT_TRUE(r->hasTouchListeners());

  b->insert(r);  // to the top of its own group
  EXPECT_EQ(b->indexOf(r), 1);
  EXPECT_EQ(b->indexOf(other), 0);
}

// Either insert would close a loop, and a walk down the children or up the parents would never
// end. The call leaves the tree as it was.
TEST_F(DisplayTree, AGroupCannotGoInsideItself) {
  Group* outer = d().newGroup(world.stage());
  Group* inner = d().newGroup(*outer);
  inner->insert(outer);
  EXPECT_EQ(outer->parent(), &world.stage());
  EXPECT_EQ(inner->parent(), outer);
  outer->insert(outer);
  EXPECT_EQ(outer->parent(), &world.stage());
}

// Later children lie on top and are searched first: from the stage, top wins over lowerHero, which
// is inside the earlier group. Starting at bottom leaves top out of reach.
TEST_F(DisplayTree, FindByNameSearchesTheWholeSubtreeTopmostFirst) {
  Group* bottom = d().newGroup(world.stage());
  Group* panel = d().newGroup(*bottom);
  RectShape* deep = d().newRect(*panel, 0, 0, 1, 1);
  deep->name = "btJump";
  RectShape* top = d().newRect(world.stage(), 0, 0, 1, 1);
  top->name = "hero";
  RectShape* lowerHero = d().newRect(*panel, 0, 0, 1, 1);
  lowerHero->name = "hero";

  EXPECT_EQ(world.stage().findByName("btJump"), deep);
  EXPECT_EQ(world.stage().findByName("hero"), top);
  EXPECT_EQ(bottom->findByName("hero"), lowerHero);
  EXPECT_EQ(world.stage().findByName("nobody"), nullptr);
}

TEST_F(DisplayTree, RemovingAGroupCancelsTweensAndListenersDownTheTree) {
  Group* g = d().newGroup(world.stage());
  Group* inner = d().newGroup(*g);
  RectShape* r = d().newRect(*inner, 10, 10, 5, 5);
  r->addTouchListener([](const TouchEvent&) { return true; });
  g->addTapListener([](const TapEvent&) { return true; });
  bool completed = false;
  world.tweens.to(*r, {.x = 100.0f}, 100, [&] { completed = true; });
  world.tweens.to(*g, {.alpha = 0.0f}, 100);
  std::weak_ptr<DisplayObject> watch = r->weak_from_this();
  // Without this owner r would die with the group, and the checks on it after removeSelf would
  // read freed memory.
  std::shared_ptr<DisplayObject> keep = r->shared_from_this();  // someone else holds r

  g->removeSelf();
  EXPECT_EQ(world.stage().numChildren(), 0u);
  EXPECT_EQ(world.tweens.count(), 0u);
  EXPECT_FALSE(r->hasTouchListeners());
  // Frame 10 is well past the 100 ms of the tweens. A cancelled tween neither jumps to its end
  // value nor calls its completion.
  world.setFrame(10);
  world.tweens.advance();
  EXPECT_FALSE(completed);
  EXPECT_FLOAT_EQ(r->x, 10);

  keep.reset();  // the group went with its last owner, and r with it
  EXPECT_TRUE(watch.expired());
}

TEST_F(DisplayTree, AnObjectHeldElsewhereSurvivesItsGroup) {
  Group* g = d().newGroup(world.stage());
  RectShape* r = d().newRect(*g, 0, 0, 5, 5);
  std::shared_ptr<DisplayObject> keep = r->shared_from_this();
  g->removeSelf();
  // The link to the parent has to be cleared, or r would point at a destroyed group. After that it
  // can join a tree again.
  EXPECT_EQ(r->parent(), nullptr);
  world.stage().insert(r);
  EXPECT_EQ(r->parent(), &world.stage());
}

TEST_F(DisplayTree, AListenerMayRemoveItsOwnObjectAndOthersWhileItRuns) {
  RectShape* r = d().newRect(world.stage(), 0, 0, 10, 10);
  std::weak_ptr<DisplayObject> watch = r->weak_from_this();
  int second = 0, added = 0;
  // The first listener captures this id by reference because the second one is not registered yet;
  // it holds the real id by the time the event is dispatched.
  ListenerId secondId = 0;
  r->addTouchListener([&](const TouchEvent&) {
    r->removeListener(secondId);  // not called for this event any more
    r->addTouchListener([&](const TouchEvent&) { return ++added, false; });
    r->removeSelf();              // drops the last owner while we run
    return false;
  });
  secondId = r->addTouchListener([&](const TouchEvent&) { return ++second, false; });
  // Dispatch must keep the object alive until it returns, since the listener gives up its last
  // owner. Afterwards r dangles, so the checks use the counters and the weak pointer.
  EXPECT_FALSE(r->dispatchTouch(TouchEvent{}));
  EXPECT_EQ(second, 0);
  EXPECT_EQ(added, 0);
  EXPECT_TRUE(watch.expired());
}

// The event passed in is blank, so the target seen by the listener was filled in by dispatchTouch.
// Listeners run in the order they were added.
TEST_F(DisplayTree, ATrueListenerClaimsAndStopsTheOthers) {
  RectShape* r = d().newRect(world.stage(), 0, 0, 10, 10);
  std::vector<int> calls;
  r->addTouchListener([&](const TouchEvent& e) {
    calls.push_back(1);
    EXPECT_EQ(e.target, r);
    return true;
  });
  r->addTouchListener([&](const TouchEvent&) { return calls.push_back(2), false; });
  EXPECT_TRUE(r->dispatchTouch(TouchEvent{}));
  EXPECT_EQ(calls, std::vector<int>{1});
}

}  // namespace
}  // namespace brunt::engine
