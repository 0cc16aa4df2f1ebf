// The engine's tick: the seven steps in their order, on exact time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/support/engine_fixture.hpp"

namespace brunt::engine {
namespace {

using testing::EngineWorld;

class Recorder : public Scene {
 public:
  explicit Recorder(std::vector<std::string>& log) : log_(log) {}
  void create(Group&, const SceneParams&) override {}
  void enter() override { log_.push_back("enter"); }

 private:
  std::vector<std::string>& log_;
};

TEST(EngineTick, RunsTheSevenStepsInOrder) {
  EngineWorld w;
  Engine& e = *w.engine;
  std::vector<std::string> log;
  // Reads the frame number when the callback runs, so the expected list also pins where the
  // counter advances: the touch still sees 2, everything after it sees 3.
  auto mark = [&](const std::string& what) { log.push_back(what + "@" + std::to_string(e.frame())); };
  e.scenes().registerScene("a", std::make_unique<Recorder>(log));
  e.scenes().registerScene("b", std::make_unique<Recorder>(log));
  e.scenes().gotoScene("a");
  // Drops the enter of scene a; the one expected at the end can then only come from b.
  log.clear();
  // 16 frames of 10 x 10 over 600 ms, playing from frame 0.
  w.files.add("assets", "anim/run.png");
  w.backend->fake.sizes["run.png"] = {160, 10};
  auto sheet = e.display().newImageSheet("anim/run.png", 10, 10, 16);
  // 600 ms over 16 frames is 37.5 ms each, so 66.7 ms falls in frame 2 (37.5 to 75) and 100 ms in
  // frame 3 (75 to 112.5).
  Sprite* runner = e.display().newSprite(e.display().stage(), {{sheet, 1, 16}}, {{"run", 1, 16, 600, 0}});
  runner->play();

  // Everything below comes due on frame 3 (100 ms).
  for (int64_t f = 1; f <= 2; ++f) e.tick();
  e.input().addScreenTouchListener([&](const TouchEvent&) { return mark("touch"), false; });
  w.backend->onPump = [&](Input& in) {
    // The pump runs before the counter advances, so a count of 2 means the third tick.
    if (e.frame() == 2) in.queueTouch(TouchPhase::Began, 0, 10, 10);
  };
  e.timers().performWithDelay(33, [&] { mark("timer"); });  // due at 99.7 ms
  int frameSeenByUpdate = 0;
  e.addFrameListener([&] {
    mark("update");
    frameSeenByUpdate = runner->frame();
  });
  e.addFrameListener([&] { mark("moveCamera"); });
  e.addStepHook([&] { mark("physics"); });
  Group* view = e.scenes().currentView();
  RectShape* r = e.display().newRect(*view, 0, 0, 4, 4);
  e.tweens().to(*r, {.x = 5.0f}, 33, [&] { mark("tween"); });
  ASSERT_TRUE(e.scenes().gotoScene("b", {Effect::Fade, 33}));
  // The two earlier ticks have drawn already, so only the difference counts.
  const int drawnBefore = w.backend->fake.frames;

  e.tick();
  EXPECT_EQ(log, (std::vector<std::string>{"touch@2", "timer@3", "update@3", "moveCamera@3", "physics@3", "tween@3",
                                           "enter"}));
  // Three ticks make exactly 100,000 µs; adding a rounded 33,333 each time would give 99,999.
  EXPECT_EQ(e.timeUs(), 100'000);
  EXPECT_EQ(e.timeMs(), 100);
  EXPECT_EQ(w.backend->fake.frames, drawnBefore + 1);
  EXPECT_EQ(w.backend->pumps, 3);
  // Step 4 still sees the frame of 66.7 ms; step 6 takes the one of 100 ms before step 7 draws.
  EXPECT_EQ(frameSeenByUpdate, 2);
  EXPECT_EQ(runner->frame(), 3);
  bool drawn = false;
  for (const auto& q : w.backend->fake.quads) {
    // Other objects may be drawn too; only quads using the sheet's texture belong to the runner.
    if (q.texture != sheet->texture.get()) continue;
    drawn = true;
    // Frame 3 starts two frame widths into the sheet: (3 - 1) * 10 = 20.
    EXPECT_FLOAT_EQ(q.sx, 20);
  }
  // Without this the loop would pass when no quad of the runner was found.
  EXPECT_TRUE(drawn);
}

TEST(EngineTick, ListenersAddedOrRemovedInsideATickTakeEffectNextTick) {
  EngineWorld w;
  Engine& e = *w.engine;
  std::vector<std::string> calls;
  ListenerId first = 0, third = 0;
  // The id is known only once the call returns, so the listener captures the variable by reference
  // and reads it during the tick.
  first = e.addFrameListener([&] {
    calls.push_back("first");
    e.removeFrameListener(first);
    e.removeFrameListener(third);  // later in the list: skipped this very tick
    for (int i = 0; i < 50; ++i) e.addFrameListener([&] { calls.push_back("added"); });
  });
  e.addFrameListener([&] { calls.push_back("second"); });
  third = e.addFrameListener([&] { calls.push_back("third"); });
  e.tick(false);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  calls.clear();
  e.tick(false);
  // The second listener plus the 50 added ones; the first and the third are gone.
  ASSERT_EQ(calls.size(), 51u);
  EXPECT_EQ(calls[0], "second");
  EXPECT_EQ(calls[1], "added");
}

TEST(EngineTick, SoundsOfAFrameAreOnlyThatFramesSounds) {
  EngineWorld w;
  Engine& e = *w.engine;
  const SoundHandle jump = e.audio().loadSound("sound/jump1.mp3");
  bool play = true;
  e.addFrameListener([&] {
    if (play) e.audio().play(jump);
  });
  e.tick(false);
  EXPECT_EQ(e.audio().soundsThisFrame().size(), 1u);
  play = false;
  e.tick(false);
  EXPECT_TRUE(e.audio().soundsThisFrame().empty());
}

TEST(EngineTick, TickWithoutDrawingDrawsNothing) {
  EngineWorld w;
  w.engine->tick(false);
  EXPECT_EQ(w.backend->fake.frames, 0);
  w.engine->tick();
  EXPECT_EQ(w.backend->fake.frames, 1);
  EXPECT_EQ(w.engine->frame(), 2);
}

TEST(EngineScreen, FollowsTheOutputSize) {
  EngineWorld w(1024, 768);
  EXPECT_FLOAT_EQ(w.engine->screen().displayScale, 2);
  w.backend->width = 1280;
  w.backend->height = 720;
  w.engine->tick();  // the backend reported a new size while pumping
  // The content is 512 x 384, so the height decides: 720 / 384 = 1.875, less than 1280 / 512 =
  // 2.5.
  EXPECT_FLOAT_EQ(w.engine->screen().displayScale, 1.875f);
  EXPECT_LT(w.engine->screen().originX, 0);
  // The draw pass uses the new letterbox at once.
  RectShape* r = w.engine->display().newRect(w.engine->display().stage(), 0, 0, 2, 2);
  // With the anchor at 0 the first corner lies on the object's own position, here the content
  // origin.
  r->anchorX = r->anchorY = 0;
  w.engine->tick();
  ASSERT_EQ(w.backend->fake.quads.size(), 1u);
  EXPECT_NEAR(w.backend->fake.quads[0].corners[0].x, 85.3333f * 1.875f, 1e-2);
}

TEST(EngineInput, AQuitRequestEndsTheRun) {
  EngineWorld w;
  w.engine->input().queueSystem(SystemEvent::QuitRequested);
  // Queuing alone changes nothing; the request counts once a tick has dispatched it.
  EXPECT_FALSE(w.engine->quitRequested());
  w.engine->tick(false);
  EXPECT_TRUE(w.engine->quitRequested());
}

}  // namespace
}  // namespace brunt::engine
