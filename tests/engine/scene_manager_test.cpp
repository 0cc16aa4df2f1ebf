// The scene manager: the order of a switch, transitions on exact time, purging and
// rebuilding, preloading and the switches it refuses.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene.hpp"
#include "engine/support/display_fixture.hpp"
#include "engine/support/log_capture.hpp"

namespace brunt::engine {
namespace {

using testing::DisplayWorld;
using testing::LogCapture;

// Log shared by the scenes of one test. Each line ends in the frame it was added in, so a check of
// one vector covers both the order of handlers and their timing: "b:enter@14" is b's enter in
// frame 14.
struct Journal {
  std::vector<std::string> lines;
  int64_t frame = 0;
  void add(const std::string& s) { lines.push_back(s + "@" + std::to_string(frame)); }
};

// Builds a named box with a listener and a tween, and records every handler.
class RecordingScene : public Scene {
 public:
  RecordingScene(std::string name, Journal& journal, DisplayWorld& world)
      : name_(std::move(name)), journal_(journal), world_(world) {}

  // Gives the view one of each thing a purge has to drop: a display object, a listener, a tween
  // and a probe. The tween lasts 10 seconds, 300 ticks, so it is still running at the last frame
  // that these tests reach.
  void create(Group& view, const SceneParams& params) override {
    ++creates;
    lastParams = params;
    journal_.add(name_ + ":create");
    RectShape* thing = world_.display->newRect(view, 100, 100, 50, 50);
    thing->name = "thing";
    thing->addTouchListener([](const TouchEvent&) { return false; });
    world_.tweens.to(*thing, {.x = 400.0f}, 10'000);
    // Held weakly, so that a test can see whether the view was freed without keeping it alive.
    lastThing = thing->weak_from_this();
    // Reads the counter when the probe is asked, not when it is added.
    probes().add("creates", [this] { return ProbeValue(static_cast<double>(creates)); });
  }
  void enter() override {
    journal_.add(name_ + ":enter");
    // The hook runs after the journal line, so whatever it sets off is recorded behind this enter.
    if (onEnter) onEnter();
  }
  void exit() override {
    journal_.add(name_ + ":exit");
    if (onExit) onExit();
  }
  void destroy() override { journal_.add(name_ + ":destroy"); }

  int creates = 0;  // a module-level value: it outlives the views
  SceneParams lastParams;
  std::weak_ptr<DisplayObject> lastThing;
  std::function<void()> onEnter, onExit;

 private:
  std::string name_;
  Journal& journal_;
  DisplayWorld& world_;
};

class Scenes : public ::testing::Test {
 protected:
  void SetUp() override {
    scenes.setRenderer(&world.renderer);
    for (const char* n : {"a", "b", "c"}) add(n);
  }
  RecordingScene& add(const std::string& name) {
    auto s = std::make_unique<RecordingScene>(name, journal, world);
    // Taken before the move, which leaves s empty. The object itself stays where it is on the
    // heap, so the reference holds.
    RecordingScene& ref = *s;
    scenes.registerScene(name, std::move(s));
    byName[name] = &ref;
    return ref;
  }
  // Step 5 of the tick at `frame` (tweens, then the transition).
  void tick(int64_t frame) {
    // Clock and journal move to the new frame before anything advances, so a handler run by
    // scenes.advance() is stamped with this frame.
    world.setFrame(frame);
    journal.frame = frame;
    world.tweens.advance();
    scenes.advance();
  }
  // Runs each frame after the last one up to and including `to`. No frame is skipped or run twice,
  // and a `to` already reached does nothing.
  void runTo(int64_t to) {
    for (int64_t f = journal.frame + 1; f <= to; ++f) tick(f);
  }
  // Empties the journal as it returns it, so each check sees only the lines added since the last
  // take().
  std::vector<std::string> take() { return std::exchange(journal.lines, {}); }

  // Declared before scenes, whose initializer uses its stage and clock.
  DisplayWorld world;
  SceneManager scenes{world.stage(), world.now};
  Journal journal;
  // Not owning: the manager holds the scenes. A purge drops a scene's view but not the scene
  // object, so these pointers can still be used after it.
  std::map<std::string, RecordingScene*> byName;
};

TEST_F(Scenes, ASwitchRunsCreateExitTransitionEnterThenThePurge) {
  scenes.setPurgeOnSceneChange(true);
  ASSERT_TRUE(scenes.gotoScene("a"));
  EXPECT_EQ(take(), (std::vector<std::string>{"a:create@0", "a:enter@0"}));
  runTo(5);
  // -1 can't be a count, so an exit that never runs fails the check too.
  int snapshotsAtExit = -1;
  byName["a"]->onExit = [&] { snapshotsAtExit = world.renderer.snapshots; };

  ASSERT_TRUE(scenes.gotoScene("b", {Effect::Fade, 300}));
  EXPECT_EQ(take(), (std::vector<std::string>{"b:create@5", "a:exit@5"}));
  EXPECT_EQ(snapshotsAtExit, 1);  // the still was taken before the old scene tore down
  // The names change as the switch starts, nine frames before b is entered.
  EXPECT_EQ(scenes.currentName(), "b");
  EXPECT_EQ(scenes.previousName(), "a");
  EXPECT_TRUE(scenes.inTransition());
  EXPECT_NE(scenes.snapshot(), nullptr);

  // Frame 13 is 8 ticks of 33.3 ms into the fade, 266.7 of 300 ms, hence 8/9 and no handler yet.
  runTo(13);
  EXPECT_TRUE(take().empty());
  EXPECT_NEAR(scenes.transitionState().progress, 8.0 / 9, 1e-5);
  tick(14);  // 300 ms after frame 5
  EXPECT_EQ(take(), (std::vector<std::string>{"b:enter@14", "a:destroy@14"}));
  EXPECT_FALSE(scenes.inTransition());
  EXPECT_EQ(scenes.snapshot(), nullptr);
  EXPECT_EQ(scenes.viewOf("a"), nullptr);
  EXPECT_EQ(scenes.completedSwitches(), 2u);
}

struct TransitionCase {
  Transition transition;
  // At 30 ticks a second 500 ms is 15 frames, so 3 + 15 = 18. A length between two ticks ends on
  // the later one: 4.5 frames from 3 gives 8. No length or no effect enters within the call, at 3.
  int64_t enterFrame;  // switch asked for at frame 3
};

class TransitionLength : public Scenes, public ::testing::WithParamInterface<TransitionCase> {};

TEST_P(TransitionLength, EnterLandsOnTheExactFrame) {
  scenes.gotoScene("a");
  runTo(3);
  take();
  ASSERT_TRUE(scenes.gotoScene("b", GetParam().transition));
  runTo(40);
  const auto lines = take();
  // b's create, a's exit and b's enter. Purging is off here, so no destroy follows.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2], "b:enter@" + std::to_string(GetParam().enterFrame));
}

INSTANTIATE_TEST_SUITE_P(Cases, TransitionLength,
                         ::testing::Values(TransitionCase{{Effect::Fade, 300}, 12},
                                           TransitionCase{{Effect::SlideUp, 500}, 18},
                                           TransitionCase{{Effect::SlideDown, 150}, 8},  // 4.5 frames
                                           TransitionCase{{Effect::Fade, 0}, 3},
                                           TransitionCase{{Effect::None, 300}, 3}));

TEST_F(Scenes, APurgedSceneIsRebuiltFromScratchOnItsNextVisit) {
  scenes.setPurgeOnSceneChange(true);
  scenes.gotoScene("a", {}, {{"city", "route66"}});
  std::weak_ptr<DisplayObject> firstThing = byName["a"]->lastThing;
  ASSERT_FALSE(firstThing.expired());
  // Without an effect the whole switch, purge included, is over when the call returns, so no tick
  // is needed before the checks.
  scenes.gotoScene("b");
  EXPECT_TRUE(firstThing.expired());  // nothing of the old view survives
  EXPECT_FALSE(byName["a"]->probes().has("creates"));
  EXPECT_EQ(world.tweens.count(), 1u);  // b's own tween only

  scenes.gotoScene("a", {}, {{"city", "paris"}});
  EXPECT_EQ(byName["a"]->creates, 2);
  EXPECT_EQ(byName["a"]->lastParams.at("city"), "paris");
  EXPECT_EQ(scenes.previousName(), "b");
  ASSERT_NE(scenes.findInCurrent("thing"), nullptr);
  EXPECT_FLOAT_EQ(scenes.findInCurrent("thing")->x, 100);  // fresh, not half-way through a tween
  EXPECT_EQ(world.stage().numChildren(), 1u);
}

TEST_F(Scenes, WithoutPurgeTheViewIsKeptHiddenAndReused) {
  scenes.gotoScene("a");
  scenes.gotoScene("b");
  Group* aView = scenes.viewOf("a");
  ASSERT_NE(aView, nullptr);
  EXPECT_FALSE(aView->isVisible);
  EXPECT_EQ(world.stage().indexOf(scenes.viewOf("b")), 1);  // current on top
  take();
  scenes.gotoScene("a");
  EXPECT_EQ(take(), (std::vector<std::string>{"b:exit@0", "a:enter@0"}));
  EXPECT_EQ(byName["a"]->creates, 1);
  EXPECT_TRUE(aView->isVisible);
  // The kept view moved from index 0 back to the top; it was neither rebuilt nor left behind b.
  EXPECT_EQ(world.stage().indexOf(aView), 1);
}

TEST_F(Scenes, ASwitchAskedForDuringATransitionIsIgnored) {
  scenes.gotoScene("a");
  take();
  ASSERT_TRUE(scenes.gotoScene("b", {Effect::SlideUp, 300}));
  take();
  tick(1);
  EXPECT_FALSE(scenes.gotoScene("c"));
  EXPECT_FALSE(scenes.gotoScene("a", {Effect::Fade, 100}));
  EXPECT_TRUE(take().empty());
  // 300 ms from frame 0 is frame 9: the refused requests neither restarted nor lengthened the
  // running slide.
  runTo(9);
  EXPECT_EQ(take(), std::vector<std::string>{"b:enter@9"});
  EXPECT_TRUE(scenes.gotoScene("c"));
  EXPECT_EQ(scenes.currentName(), "c");
}

TEST_F(Scenes, AnUnknownOrCurrentSceneChangesNothing) {
  LogCapture logs;
  scenes.gotoScene("a");
  take();
  EXPECT_FALSE(scenes.gotoScene("nowhere", {Effect::Fade, 300}));
  EXPECT_TRUE(logs.contains("nowhere"));
  EXPECT_EQ(logs.count(LogLevel::Error), 1);
  EXPECT_FALSE(scenes.gotoScene("a"));
  EXPECT_TRUE(take().empty());
  EXPECT_EQ(scenes.currentName(), "a");
  EXPECT_EQ(scenes.previousName(), "");
  EXPECT_FALSE(scenes.inTransition());
  scenes.loadScene("nowhere", true);
  // One error for each use of the unknown name. Asking for the current scene was refused without
  // one, or this would be 3.
  EXPECT_EQ(logs.count(LogLevel::Error), 2);
}

TEST_F(Scenes, PreloadWithAViewBuildsItHiddenBehindTheCurrentOne) {
  scenes.gotoScene("a");
  scenes.loadScene("b", true, {{"city", "montreal"}});
  EXPECT_EQ(take(), (std::vector<std::string>{"a:create@0", "a:enter@0", "b:create@0"}));
  Group* bView = scenes.viewOf("b");
  ASSERT_NE(bView, nullptr);
  EXPECT_FALSE(bView->isVisible);
  EXPECT_EQ(world.stage().indexOf(bView), 0);
  EXPECT_EQ(byName["b"]->lastParams.at("city"), "montreal");

  scenes.loadScene("c", false);  // the module only
  EXPECT_EQ(scenes.viewOf("c"), nullptr);
  EXPECT_TRUE(take().empty());

  // The preloaded view is used as it is, so b has no second create. c, loaded without a view, is
  // created only when it is visited.
  scenes.gotoScene("b");
  EXPECT_EQ(take(), (std::vector<std::string>{"a:exit@0", "b:enter@0"}));
  EXPECT_TRUE(bView->isVisible);
  EXPECT_EQ(world.stage().indexOf(bView), 1);
  scenes.gotoScene("c");
  EXPECT_EQ(take(), (std::vector<std::string>{"c:create@0", "b:exit@0", "c:enter@0"}));
}

TEST_F(Scenes, RemoveAllPurgesEveryViewButTheCurrent) {
  scenes.gotoScene("a");
  scenes.loadScene("b", true);
  scenes.gotoScene("c");
  take();
  scenes.removeAll();
  const auto lines = take();
  // Both kinds of hidden view go: a, left by a switch, and b, preloaded but never entered. Neither
  // gets an exit.
  EXPECT_EQ(lines, (std::vector<std::string>{"a:destroy@0", "b:destroy@0"}));
  EXPECT_EQ(scenes.viewOf("a"), nullptr);
  EXPECT_EQ(scenes.viewOf("b"), nullptr);
  ASSERT_NE(scenes.viewOf("c"), nullptr);
  EXPECT_EQ(world.stage().numChildren(), 1u);
  scenes.gotoScene("a");
  EXPECT_EQ(byName["a"]->creates, 2);
}

TEST_F(Scenes, ProbesAreClearedBeforeCreateAndAfterDestroy) {
  scenes.setPurgeOnSceneChange(true);
  scenes.gotoScene("a");
  byName["a"]->probes().add("stale", [] { return ProbeValue(1.0); });
  EXPECT_EQ(formatProbe(*byName["a"]->probes().get("creates")), "1");
  scenes.gotoScene("b");
  EXPECT_TRUE(byName["a"]->probes().names().empty());
  // Added while a has no view, after its destroy has cleared the probes, so only the clearing
  // before the next create can remove it.
  byName["a"]->probes().add("stale", [] { return ProbeValue(1.0); });  // left over, somehow
  scenes.gotoScene("a");
  EXPECT_FALSE(byName["a"]->probes().has("stale"));
  EXPECT_EQ(formatProbe(*byName["a"]->probes().get("creates")), "2");
}

TEST_F(Scenes, ASwitchAskedForByAnEnterHandlerFollowsThatSwitch) {
  scenes.setPurgeOnSceneChange(true);
  scenes.gotoScene("a");
  take();
  // The request is accepted inside b's enter but waits its turn: b's switch first finishes with
  // a's destroy, and only then does c's create start.
  byName["b"]->onEnter = [&] { EXPECT_TRUE(scenes.gotoScene("c")); };
  scenes.gotoScene("b");
  EXPECT_EQ(take(), (std::vector<std::string>{"b:create@0", "a:exit@0", "b:enter@0", "a:destroy@0", "c:create@0",
                                              "b:exit@0", "c:enter@0", "b:destroy@0"}));
  EXPECT_EQ(scenes.currentName(), "c");
  EXPECT_EQ(scenes.previousName(), "b");
}

TEST_F(Scenes, AnExitThatTearsItsViewDownStillLeavesACleanStage) {
  scenes.setPurgeOnSceneChange(true);
  scenes.gotoScene("a");
  // Takes the view off the stage at the start of the fade, so the purge at frame 9 finds it
  // already detached.
  byName["a"]->onExit = [&] { scenes.viewOf("a")->removeSelf(); };
  scenes.gotoScene("b", {Effect::Fade, 300});
  runTo(9);
  EXPECT_EQ(scenes.viewOf("a"), nullptr);
  ASSERT_EQ(world.stage().numChildren(), 1u);
  EXPECT_EQ(world.stage().child(0), scenes.viewOf("b"));
}

}  // namespace
}  // namespace brunt::engine
