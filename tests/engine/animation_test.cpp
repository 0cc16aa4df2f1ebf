// Tweens, timers and the timer manager on exact engine time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/support/display_fixture.hpp"

namespace brunt::engine {
namespace {

using testing::DisplayWorld;

// Drives timers and tweens by frame number, with no real waiting. Thirty frames make a second, so
// 100 ms is 3 frames and a single frame is 33.3 ms, not a whole number of milliseconds.
class Clock : public ::testing::Test {
 protected:
  // Steps 3 and 5 of the tick at `frame`.
  void tick(int64_t frame) {
    world.setFrame(frame);
    world.timers.fireDue();
    world.tweens.advance();
  }
  // Both ends are ticked, so a following call starts at to + 1.
  void runTo(int64_t from, int64_t to) {
    for (int64_t f = from; f <= to; ++f) tick(f);
  }
  DisplayWorld world;
  RectShape* box() { return world.display->newRect(world.stage(), 0, 0, 10, 10); }
};

struct EasingCase {
  Easing easing;
  float midway;  // value at frame 3 of 9 for 0 -> 0.3
};

class TweenEnds : public Clock, public ::testing::WithParamInterface<EasingCase> {};

// Frame 3 of 9 checks the curve, frame 8 that nothing ends early, and frame 9 the end. The end
// checks use exact equality, so an interpolated value that is off in its last bit would fail.
TEST_P(TweenEnds, EndValuesAreExactAndTheCompletionComesAfter) {
  RectShape* r = box();
  r->alpha = 1;
  int done = 0;
  world.tweens.to(*r, {.x = 0.3f, .alpha = 0.0f}, 300, [&] {
    ++done;
    EXPECT_EQ(r->x, 0.3f);  // already set when the call comes
    EXPECT_EQ(r->alpha, 0.0f);
  }, GetParam().easing);
  runTo(1, 3);
  EXPECT_NEAR(r->x, GetParam().midway, 1e-5);
  runTo(4, 8);
  EXPECT_EQ(done, 0);
  EXPECT_NE(r->x, 0.3f);
  tick(9);  // 300 ms after frame 0
  EXPECT_EQ(done, 1);
  EXPECT_EQ(r->x, 0.3f);
  EXPECT_EQ(world.tweens.count(), 0u);
  runTo(10, 20);
  EXPECT_EQ(done, 1);
}

// At a third of the time the curves give 1/3, (1/3)^2 = 1/9, 1 - (2/3)^2 = 5/9, 2 * (1/3)^2 = 2/9
// and 1 - 2^(-10/3) = 0.9007874, each times the 0.3 to travel.
INSTANTIATE_TEST_SUITE_P(Cases, TweenEnds,
                         ::testing::Values(EasingCase{Easing::Linear, 0.1f}, EasingCase{Easing::InQuad, 0.3f / 9},
                                           EasingCase{Easing::OutQuad, 0.3f * 5 / 9},
                                           EasingCase{Easing::InOutQuad, 0.3f * 2 / 9},
                                           EasingCase{Easing::OutExpo, 0.3f * 0.9007874f}));

TEST_F(Clock, ADelayedTweenStartsFromTheValuesItFindsWhenTheDelayEnds) {
  RectShape* r = box();
  // The first 100 is the duration, the last the delay: the tween waits until frame 3 and ends at
  // frame 6.
  world.tweens.to(*r, {.y = 100.0f}, 100, {}, Easing::Linear, 100);
  tick(1);
  r->y = 40;  // moved before the tween begins
  runTo(2, 3);
  EXPECT_FLOAT_EQ(r->y, 40);  // frame 3 is 100 ms: the tween's own start
  tick(4);
  // One frame of three has passed since the start at 40, so y is 40 + 60 / 3 = 60. Taking the
  // start value at creation would give about 33.
  EXPECT_NEAR(r->y, 40 + 60.0f / 3, 1e-3);
  runTo(5, 6);
  EXPECT_EQ(r->y, 100.0f);
}

// Both tweens are due at frame 3, and the first one's completion changes the list while advance()
// is still working through it. The cancelled tween must stay silent although its own end falls in
// that same tick.
TEST_F(Clock, CompletionsMayChainCancelAndRemoveSafely) {
  RectShape* a = box();
  RectShape* b = box();
  std::vector<std::string> order;
  // Captured by reference, because the id is assigned after the first completion has been written
  // but before it runs.
  TweenId second = 0;
  world.tweens.to(*a, {.x = 10.0f}, 100, [&] {
    order.push_back("a done");
    world.tweens.cancel(second);                // a tween later in the list
    for (int i = 0; i < 100; ++i) world.tweens.to(*b, {.yScale = 2.0f}, 100);  // grows the list
    world.tweens.to(*a, {.x = 20.0f}, 100, [&] { order.push_back("a again"); });
    b->removeSelf();                            // its fresh tweens go with it
  });
  second = world.tweens.to(*b, {.x = 10.0f}, 100, [&] { order.push_back("b done"); });
  runTo(1, 3);
  EXPECT_EQ(order, std::vector<std::string>{"a done"});
  // Of the 101 tweens started in the completion, the 100 on b went with it; the new one on a is
  // left and ends at frame 6.
  EXPECT_EQ(world.tweens.count(), 1u);
  runTo(4, 6);
  EXPECT_EQ(order, (std::vector<std::string>{"a done", "a again"}));
  EXPECT_EQ(a->x, 20.0f);
}

TEST_F(Clock, ATweenWhoseObjectIsGoneJustEnds) {
  // Never in the tree, so nothing cancels the tween: only its weak handle notices.
  auto held = std::make_shared<RectShape>(*world.display, 10, 10);
  bool done = false;
  TweenId id = world.tweens.to(*held, {.rotation = 90.0f}, 100, [&] { done = true; });
  tick(1);
  EXPECT_TRUE(world.tweens.isRunning(id));
  held.reset();
  // The tween would have ended at frame 3, so running on to frame 5 shows that its completion is
  // dropped, not merely late.
  runTo(1, 5);
  EXPECT_FALSE(done);
  EXPECT_FALSE(world.tweens.isRunning(id));
}

TEST_F(Clock, ACancelledTweenStopsWhereItIsWithoutItsCompletion) {
  RectShape* r = box();
  bool done = false;
  TweenId id = world.tweens.to(*r, {.x = 90.0f}, 300, [&] { done = true; });
  runTo(1, 3);
  world.tweens.cancel(id);
  runTo(4, 12);
  EXPECT_FALSE(done);
  // Three of nine frames had run at the cancel: 90 / 3 = 30. The later ticks pass the old end at
  // frame 9 without moving it.
  EXPECT_NEAR(r->x, 30, 1e-4);
}

class TimerStart : public Clock, public ::testing::WithParamInterface<int64_t> {};

// 500 ms is exactly 15 frames, so the due time falls right on a frame. Starts such as 1 or 7 lie
// at fractions of a millisecond, where a due time rounded up would slip to the sixteenth frame.
TEST_P(TimerStart, AFiveHundredMsTimerFiresOnTheFifteenthFrameAfter) {
  const int64_t start = GetParam();
  world.setFrame(start);
  std::vector<int64_t> fired;
  int64_t frame = start;
  world.timers.performWithDelay(500, [&] { fired.push_back(frame); });
  // The callback captures frame by reference and so records the frame being ticked. Going on to
  // start + 40 would also show an unwanted second firing.
  for (frame = start + 1; frame <= start + 40; ++frame) tick(frame);
  EXPECT_EQ(fired, std::vector<int64_t>{start + 15});
}

INSTANTIATE_TEST_SUITE_P(Starts, TimerStart, ::testing::Values(0, 1, 2, 7, 1000));

TEST_F(Clock, APausedTimerFiresItsRemainingTimeAfterResume) {
  std::vector<int64_t> fired;
  int64_t frame = 0;
  TimerId id = world.timers.performWithDelay(500, [&] { fired.push_back(frame); });
  for (frame = 1; frame <= 6; ++frame) tick(frame);
  world.timers.pause(id);  // at 200 ms: 300 ms left
  EXPECT_EQ(world.timers.remainingUs(id), 300'000);
  EXPECT_TRUE(world.timers.isPaused(id));
  // Without the pause the timer would fire at frame 15, inside this loop.
  for (frame = 7; frame <= 20; ++frame) tick(frame);
  EXPECT_EQ(world.timers.remainingUs(id), 300'000);
  EXPECT_TRUE(fired.empty());
  world.timers.resume(id);  // resumed at frame 20: due 300 ms later, at frame 29
  for (frame = 21; frame <= 40; ++frame) tick(frame);
  EXPECT_EQ(fired, std::vector<int64_t>{29});
  EXPECT_FALSE(world.timers.isActive(id));
}

TEST_F(Clock, DueTimersFireInDueOrderTiesByCreation) {
  std::vector<std::string> order;
  world.timers.performWithDelay(100, [&] { order.push_back("A"); });
  world.timers.performWithDelay(50, [&] { order.push_back("B"); });
  world.timers.performWithDelay(100, [&] { order.push_back("C"); });
  world.timers.performWithDelay(34, [&] { order.push_back("D"); }, 3);  // 34, 68, 102 ms
  // Frame 10 is at 333 ms. One fireDue() must merge the repeats of D with the others by due time:
  // D 34, B 50, D 68, A 100, C 100, D 102.
  tick(10);  // a long frame: everything is due at once
  EXPECT_EQ(order, (std::vector<std::string>{"D", "B", "D", "A", "C", "D"}));
}

// 50 ms is one and a half frames, so each firing can be up to a frame late. Counting the next
// delay from the firing frame would add that lateness up and give frames 2, 4, 6, 8.
TEST_F(Clock, RepeatsAreScheduledFromTheDueTimeNotTheFiringFrame) {
  std::vector<int64_t> fired;
  int64_t frame = 0;
  TimerId id = world.timers.performWithDelay(50, [&] { fired.push_back(frame); }, 4);
  for (frame = 1; frame <= 20; ++frame) tick(frame);
  // Due at 50, 100, 150 and 200 ms: frames 2 (66.7 ms), 3, 5 (166.7 ms) and 6.
  EXPECT_EQ(fired, (std::vector<int64_t>{2, 3, 5, 6}));
  EXPECT_FALSE(world.timers.isActive(id));
}

TEST_F(Clock, ATimerMayCancelItselfAndStartOthersWhileItFires) {
  int forever = 0, follow = 0;
  TimerId self = 0;
  // The final 0 repeats the timer until it is cancelled. The third call cancels it from within and
  // then still uses its captures, so the callback has to survive its own cancel.
  self = world.timers.performWithDelay(100, [&] {
    if (++forever == 3) world.timers.cancel(self);
    // No delay: it waits for the next frame instead of firing inside this one.
    world.timers.performWithDelay(0, [&] { ++follow; });
  }, 0);
  tick(3);
  EXPECT_EQ(forever, 1);
  EXPECT_EQ(follow, 0);
  tick(4);
  EXPECT_EQ(follow, 1);
  runTo(5, 30);
  EXPECT_EQ(forever, 3);
  // The timer fires at frames 3, 6 and 9, and each call's follower one frame later; the cancel
  // does not touch the last follower.
  EXPECT_EQ(follow, 3);
  EXPECT_FALSE(world.timers.isActive(self));
}

TEST_F(Clock, TimerGroupPausesResumesAndCancelsItsOwnTimersOnly) {
  std::vector<std::string> fired;
  TimerId outside = world.timers.performWithDelay(300, [&] { fired.push_back("outside"); });
  // Held by pointer so that the test can destroy the group while some of its timers are still
  // waiting.
  auto group = std::make_unique<TimerGroup>(world.timers);
  group->add(300, [&] { fired.push_back("spawn"); }, 0);  // every 300 ms
  TimerId one = group->add(200, [&] { fired.push_back("once"); });
  group->add(1000, [&] { fired.push_back("late"); });
  EXPECT_EQ(group->activeCount(), 3u);

  runTo(1, 3);
  group->pauseAll();  // at 100 ms
  runTo(4, 30);
  EXPECT_EQ(fired, std::vector<std::string>{"outside"});
  group->resumeAll();  // at frame 30 (1 s): "once" due 100 ms later, "spawn" 200 ms later
  tick(33);
  EXPECT_EQ(fired, (std::vector<std::string>{"outside", "once"}));
  EXPECT_FALSE(world.timers.isActive(one));
  tick(36);
  EXPECT_EQ(fired.back(), "spawn");
  // "once" is spent; the repeating "spawn" and "late", now due at frame 57, remain.
  EXPECT_EQ(group->activeCount(), 2u);

  group->cancel(one);  // already over: harmless
  group.reset();       // a group going away cancels what it still holds
  // Passes frame 57 and several more turns of "spawn", so a timer that outlived the group would
  // show up in fired.
  runTo(37, 100);
  EXPECT_EQ(fired, (std::vector<std::string>{"outside", "once", "spawn"}));
  EXPECT_FALSE(world.timers.isActive(outside));
}

// Both timers are due at frame 3 and the first created fires first. Its cancelAll() must also stop
// the second, which is already due in the same fireDue().
TEST_F(Clock, TimerGroupCancelAllInsideOneOfItsTimers) {
  TimerGroup group(world.timers);
  int a = 0, b = 0;
  group.add(100, [&] {
    ++a;
    group.cancelAll();
  });
  group.add(100, [&] { ++b; });
  runTo(1, 10);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(group.activeCount(), 0u);
}

}  // namespace
}  // namespace brunt::engine
