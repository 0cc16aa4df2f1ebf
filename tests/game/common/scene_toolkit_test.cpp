// The scene toolkit: what a visit starts ends with it, the one switch a visit asks for,
// and the builder's named objects at their places.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/engine.hpp"
#include "game/common/goal_unlock.hpp"
#include "game/common/scene_builder.hpp"
#include "game/common/scene_visit.hpp"
#include "game/support/game_fixture.hpp"

namespace brunt::test {
namespace {

using game::At;
using game::SceneBuilder;
using game::SceneVisit;

// A scene whose visit the test drives from outside.
class KitScene : public engine::Scene {
 public:
  void create(engine::Group& view, const engine::SceneParams&) override {
    visit = std::make_unique<SceneVisit>(*engine, view);
    ++creates;
  }
  void exit() override {
    if (visit) visit->end();
  }
  void destroy() override { visit.reset(); }
  engine::Engine* engine = nullptr;
  std::unique_ptr<SceneVisit> visit;
  int creates = 0;
};

class SceneToolkitTest : public GameFixture {
 protected:
  void SetUp() override {
    boot("menu");
    frames(1);
    for (const char* name : {"kit", "kit2"}) {
      auto made = std::make_unique<KitScene>();
      made->engine = &engine();
      if (!kit) kit = made.get();
      engine().scenes().registerScene(name, std::move(made));
    }
    ASSERT_TRUE(engine().scenes().gotoScene("kit"));
    frames(1);
    ASSERT_EQ(scene(), "kit");
  }
  SceneVisit& visit() { return *kit->visit; }
  KitScene* kit = nullptr;
};

TEST_F(SceneToolkitTest, EndingTheVisitStopsEverythingItStartedAndEmptiesTheView) {
  int timerCalls = 0, frameCalls = 0, keyCalls = 0, touchCalls = 0, tweenDone = 0;
  visit().timers().add(100, [&] { ++timerCalls; }, 0);
  visit().everyFrame([&] { ++frameCalls; });
  visit().onKeyPress({"Escape", "P"}, [&] { return ++keyCalls > 0; });
  visit().onScreenTouch([&](const engine::TouchEvent&) { return ++touchCalls > 0; });
  SceneBuilder place(engine(), visit().view());
  auto* box = place.rect("box", 10, 10, {1, 0, 0, 1}, {.x = 50, .y = 50});
  visit().tween(*box, {.x = 300}, 1000, [&] { ++tweenDone; });

  frames(3);  // 100 ms
  key("Escape");
  key("P");
  key("X");  // not one of its keys (Space would tap the screen: a screen without controls takes it so)
  touch(engine::TouchPhase::Began, 0, 200, 200);
  frames(1);
  EXPECT_EQ(timerCalls, 1);
  EXPECT_EQ(frameCalls, 4);
  EXPECT_EQ(keyCalls, 2);
  EXPECT_EQ(touchCalls, 1);
  const float midway = box->x;
  EXPECT_GT(midway, 50);

  visit().end();
  EXPECT_TRUE(visit().ended());
  EXPECT_EQ(visit().view().numChildren(), 0u);
  EXPECT_EQ(visit().timers().activeCount(), 0u);
  frames(40);
  key("Escape");
  touch(engine::TouchPhase::Ended, 0, 200, 200);
  frames(1);
  EXPECT_EQ(timerCalls, 1);
  EXPECT_EQ(frameCalls, 4);
  EXPECT_EQ(keyCalls, 2);
  EXPECT_EQ(touchCalls, 1);
  EXPECT_EQ(tweenDone, 0) << "a cancelled tween never completes";
  EXPECT_FALSE(visit().leave("menu", {})) << "an ended visit asks for no switch";
  EXPECT_EQ(scene(), "kit");
}

TEST_F(SceneToolkitTest, AVisitDroppedWithoutItsEndStillReleasesTheEngine) {
  int timerCalls = 0, frameCalls = 0, keyCalls = 0;
  visit().timers().add(100, [&] { ++timerCalls; });
  visit().everyFrame([&] { ++frameCalls; });
  visit().onKey([&](const engine::KeyEvent&) { return ++keyCalls > 0; });
  kit->visit.reset();
  key("Escape");
  frames(10);
  EXPECT_EQ(timerCalls + frameCalls + keyCalls, 0);
}

TEST_F(SceneToolkitTest, PausingTheGroupHoldsEveryTimerAndOnlyThose) {
  std::string fired;
  visit().timers().add(200, [&] { fired += "a"; });
  visit().timers().add(500, [&] { fired += "b"; });
  engine().timers().performWithDelay(300, [&] { fired += "x"; });  // not the visit's
  frames(3);  // 100 ms
  visit().timers().pauseAll();
  frames(30);
  EXPECT_EQ(fired, "x");
  visit().timers().resumeAll();
  frames(3);
  EXPECT_EQ(fired, "xa") << "100 ms left on the 200 ms timer";
  frames(9);
  EXPECT_EQ(fired, "xab");
}

TEST_F(SceneToolkitTest, OneSwitchAVisitAndARefusedOneLeavesItLive) {
  // A refused switch (no such scene) is not the visit's switch: it may ask again.
  EXPECT_FALSE(visit().leave("nowhere", {engine::Effect::Fade, 100}));
  EXPECT_FALSE(visit().leaving());
  EXPECT_TRUE(visit().leave("kit2", {engine::Effect::Fade, 100}));
  EXPECT_TRUE(kit->visit == nullptr || kit->visit->leaving());
  frames(1);
  EXPECT_EQ(scene(), "kit2");
  frames(10);  // the transition is over
  // The first scene is gone; the second visit is a new one, free to leave.
  auto* second = dynamic_cast<KitScene*>(engine().scenes().current());
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(kit->visit, nullptr);
}

TEST_F(SceneToolkitTest, ASecondAskDuringTheSameVisitIsIgnored) {
  ASSERT_TRUE(visit().leave("kit2", {engine::Effect::Fade, 300}));
  // The scene has exited (its visit ended) but is not purged until the fade is over.
  ASSERT_NE(kit->visit, nullptr);
  EXPECT_FALSE(visit().leave("menu", {}));
  frames(12);
  EXPECT_EQ(scene(), "kit2");
}

TEST_F(SceneToolkitTest, ALeaveWithoutTransitionMayFreeTheVisitBeforeItReturns) {
  // Purged at once: the call must not touch the visit afterwards (the sanitizers see it).
  EXPECT_TRUE(visit().leave("kit2", {}));
  EXPECT_EQ(kit->visit, nullptr);
  EXPECT_EQ(scene(), "kit2");
}

TEST_F(SceneToolkitTest, TheBuilderNamesAndPlacesFromBackToFront) {
  SceneBuilder place(engine(), visit().view());
  auto* back = place.image("back", "interface/btBack.png", 60, 61, {.x = 10, .y = 20, .anchorX = 0, .anchorY = 1});
  auto* label = place.text("label", "0 pts", {"PixelSix", 24, {1, 1, 1, 1}}, {.x = 400, .y = 100, .anchorX = 1});
  auto* group = place.group("row", 5, 6);
  auto* inGroup = place.into(*group).image("inner", "interface/btBack.png", 60, 61, {.x = 1, .y = 2});

  EXPECT_EQ(find("back"), back);
  EXPECT_EQ(find("label"), label);
  EXPECT_EQ(find("inner"), inGroup);
  EXPECT_EQ(visit().view().indexOf(back), 0);
  EXPECT_EQ(visit().view().indexOf(label), 1);
  EXPECT_EQ(inGroup->parent(), group);
  // Anchors decide where the object lies around its place.
  const engine::Rect b = back->contentBounds();
  EXPECT_FLOAT_EQ(b.xMin, 10);
  EXPECT_FLOAT_EQ(b.yMax, 20);
  EXPECT_FLOAT_EQ(label->contentBounds().xMax, 400);
  EXPECT_EQ(label->font(), "PixelSix");
  EXPECT_FLOAT_EQ(label->fontSize(), 24);
  EXPECT_FLOAT_EQ(label->color.g, 1);
  EXPECT_FLOAT_EQ(inGroup->contentBounds().xMin, 5 + 1 - 30);
}

// The test screen (1024 x 768) takes the "-x2" sheets: drawn at twice the normal frames,
// the paff is the double sheet at scale 1, 126 x 88 units either way.
TEST_F(SceneToolkitTest, ASpriteKeepsItsSizeInContentUnitsOnTheDoubleSheet) {
  ASSERT_TRUE(engine().screen().useX2Sheets());
  SceneBuilder place(engine(), visit().view());
  auto* s = place.sprite("paff", {"anim/paff.png", 63, 44, 7, "paf", 200, 1, 125, 87}, {.x = 100, .y = 200}, 2);
  const engine::ImageSheet& sheet = *s->frames().front().sheet;
  EXPECT_EQ(sheet.path, "anim/paff-x2.png");
  EXPECT_EQ(sheet.frameWidth, 125);
  EXPECT_FLOAT_EQ(s->xScale, 1);
  EXPECT_EQ(s->sequence(), "paf");
  EXPECT_FALSE(s->isPlaying());
  const engine::Rect r = s->contentBounds();
  EXPECT_NEAR(r.width(), 125, 0.01);
  EXPECT_NEAR((r.xMin + r.xMax) / 2, 100, 0.01);
}

TEST_F(SceneToolkitTest, TheGoalAnimationRestsThenPlaysOnceFromItsFirstFrame) {
  SceneBuilder place(engine(), visit().view());
  engine::Sprite* goal = game::placeGoalUnlock(place);
  EXPECT_EQ(find("goalUnlock"), goal);
  frames(40);
  EXPECT_EQ(goal->frame(), 1);
  EXPECT_FALSE(goal->isPlaying());
  for (int pass = 0; pass < 2; ++pass) {
    game::playGoalUnlock(*goal);
    frames(1);
    EXPECT_TRUE(goal->isPlaying()) << pass;
    EXPECT_LT(goal->frame(), 3) << pass;
    frames(30);  // 1000 ms
    EXPECT_FALSE(goal->isPlaying()) << pass;
    EXPECT_EQ(goal->frame(), 20) << pass;
  }
}

}  // namespace
}  // namespace brunt::test
