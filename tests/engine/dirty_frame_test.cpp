// A frame that changed nothing draws nothing: the engine compares what a frame would draw
// with what the output shows, and only a difference (or a window that lost its picture)
// reaches the renderer.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/support/engine_fixture.hpp"

namespace brunt::engine {
namespace {

using testing::EngineWorld;

class Blank : public Scene {
 public:
  void create(Group&, const SceneParams&) override {}
};

class OneSquare : public Scene {
 public:
  void create(Group& view, const SceneParams&) override { view.display().newRect(view, 400, 100, 30, 30); }
};

// A still screen: a picture, a sprite that does not play, a text and a rectangle.
class StillScreen : public ::testing::Test {
 public:
  StillScreen() {
    w.files.add("assets", "anim/run.png");
    w.files.add("assets", "decors/sky.png");
    w.backend->fake.sizes["run.png"] = {160, 10};
    Display& d = e.display();
    sky = d.newImage(d.stage(), "decors/sky.png", 100, 50);
    sky->x = 200;
    auto sheet = d.newImageSheet("anim/run.png", 10, 10, 16);
    runner = d.newSprite(d.stage(), {{sheet, 1, 16}}, {{"run", 1, 16, 600, 0}});
    runner->x = 100;
    label = d.newText(d.stage(), "Score", 50, 50, "PixelSix", 10);
    box = d.newRect(d.stage(), 300, 300, 20, 20);
  }
  int drawn() const { return w.backend->fake.frames; }
  // Ticks and tells how many of those ticks reached the renderer.
  int drawnIn(int ticks) {
    const int before = drawn();
    for (int i = 0; i < ticks; ++i) e.tick();
    return drawn() - before;
  }

  EngineWorld w;
  Engine& e = *w.engine;
  Image* sky = nullptr;
  Sprite* runner = nullptr;
  Text* label = nullptr;
  RectShape* box = nullptr;
};

TEST_F(StillScreen, DrawsItsFirstFrameThenNothing) {
  EXPECT_EQ(drawnIn(1), 1);
  EXPECT_EQ(drawnIn(30), 0);
  EXPECT_EQ(e.lastTickTiming().drawn, false);
  EXPECT_EQ(e.lastTickTiming().drawUs, 0);
}

struct ChangeCase {
  const char* what;
  std::function<void(StillScreen&)> change;
};

class ChangeDrawsAgain : public StillScreen, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ChangeDrawsAgain, OnceAndOnlyOnce) {
  ASSERT_EQ(drawnIn(2), 1);
  GetParam().change(*this);
  EXPECT_EQ(drawnIn(1), 1) << GetParam().what;
  EXPECT_TRUE(e.lastTickTiming().drawn);
  EXPECT_EQ(drawnIn(5), 0) << GetParam().what << ": nothing changed since";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangeDrawsAgain,
    ::testing::Values(ChangeCase{"position", [](StillScreen& s) { s.sky->x += 0.5f; }},
                      ChangeCase{"opacity", [](StillScreen& s) { s.box->alpha = 0.5f; }},
                      ChangeCase{"hidden", [](StillScreen& s) { s.sky->isVisible = false; }},
                      ChangeCase{"colour", [](StillScreen& s) { s.box->fill = {1, 0, 0, 1}; }},
                      ChangeCase{"sprite frame", [](StillScreen& s) { s.runner->setFrame(4); }},
                      ChangeCase{"text", [](StillScreen& s) { s.label->setText("Score 10"); }},
                      ChangeCase{"removed", [](StillScreen& s) { s.box->removeSelf(); }},
                      ChangeCase{"added", [](StillScreen& s) { s.e.display().newRect(s.e.display().stage(), 1, 1, 2, 2); }},
                      ChangeCase{"screen size",
                                 [](StillScreen& s) {
                                   s.w.backend->width = 1280;
                                   s.w.backend->height = 720;
                                 }},
                      ChangeCase{"window exposed", [](StillScreen& s) { s.w.backend->outputLost = true; }}),
    [](const ::testing::TestParamInfo<ChangeCase>& param) {
      std::string name = param.param.what;
      for (char& c : name) c = c == ' ' ? '_' : c;
      return name;
    });

TEST_F(StillScreen, APlayingSpriteATweenAndATransitionDrawEveryFrameUntilTheyEnd) {
  ASSERT_EQ(drawnIn(1), 1);
  // 16 frames over 600 ms (37.5 ms a frame): a new one on most ticks, looping forever.
  runner->play();
  const int playing = drawnIn(30);
  EXPECT_GE(playing, 24);
  EXPECT_LT(playing, 30);  // a tick that shows the same frame draws nothing
  runner->pause();
  EXPECT_EQ(drawnIn(3), 0);

  // 300 ms: nine frames of movement, then stillness.
  e.tweens().to(*sky, {.x = 290.0f}, 300);
  EXPECT_EQ(drawnIn(9), 9);
  EXPECT_FLOAT_EQ(sky->x, 290);
  EXPECT_EQ(drawnIn(3), 0);

  e.scenes().registerScene("a", std::make_unique<Blank>());
  e.scenes().registerScene("b", std::make_unique<OneSquare>());
  e.scenes().gotoScene("a");
  EXPECT_EQ(drawnIn(2), 0);  // the empty view changes nothing on screen
  ASSERT_TRUE(e.scenes().gotoScene("b", {Effect::Fade, 300}));
  // The old screen goes out, then the square comes in: every frame differs.
  EXPECT_EQ(drawnIn(9), 9);
  EXPECT_FALSE(e.scenes().inTransition());
  EXPECT_EQ(drawnIn(3), 0);
}

}  // namespace
}  // namespace brunt::engine
