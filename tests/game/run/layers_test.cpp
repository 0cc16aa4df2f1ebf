// The display layers of a run, bottom to top: the view, `world` with `backLayer` and
// `frontLayer`, and the HUD.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/run/run_fixture.hpp"

namespace brunt::game {
namespace {

using Stack = std::vector<const engine::DisplayObject*>;

// What a course has and another has not (a hole's far edge, cash pop-ups, a rocket, the
// item icons, the track) is null there and is left out.
template <class... Ts>
void add(Stack& s, const Ts*... objects) {
  // The cast to the common base lets one call mix object types. Arguments are added in the order
  // given, so a call reads from bottom to top.
  for (const engine::DisplayObject* o : {static_cast<const engine::DisplayObject*>(objects)...})
    if (o) s.push_back(o);
}

// Takes one array per call and passes its elements on one at a time, so null entries drop out here
// too.
template <class T, size_t N>
void add(Stack& s, const std::array<T*, N>& objects) {
  for (const T* o : objects) add(s, o);
}

std::string describe(const engine::DisplayObject* o) {
  return o->name.empty() ? std::string("(unnamed)") : o->name;
}

void expectStack(const engine::Group& layer, const Stack& expected) {
  std::vector<std::string> got, want;
  for (const auto& child : layer.children()) got.push_back(describe(child.get()));
  for (const auto* o : expected) want.push_back(describe(o));
  // A wrong count ends this helper before the loop, which would otherwise index past the shorter
  // list. The caller still goes on to the next layer.
  ASSERT_EQ(layer.numChildren(), expected.size()) << layer.name;
  // Children are compared by address, so two objects of the same name cannot stand in for each
  // other; the names only serve the message.
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(layer.child(i), expected[i]) << layer.name << " child " << i << ": " << got[i] << ", expected "
                                           << want[i];
}

class LayersTest : public test::RunFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(LayersTest, StackInTheirOrder) {
  // Both items held, so their icons are in the HUD.
  startRun(GetParam(), R"({"dynamite": 1, "boost": 1})");
  const RunContext& r = run();
  const Pools& p = r.pools;
  const Scenery& s = r.scenery;
  const RunHud& h = r.hud;
  const bool road66 = r.course.id == CourseId::Road66;

  Stack view;
  add(view, s.sky, r.world, r.panel.group, r.hudLayer, p.boomFlash.view);
  expectStack(*r.view, view);

  Stack world;
  add(world, r.backLayer);
  if (road66) add(world, p.holeGroup);
  add(world, r.hero.sprite, r.frontLayer, r.heroBox, p.explosionCar.view);
  expectStack(*r.world, world);

  // The scenery's rings from back to front, those over the road above its blocks.
  Stack back;
  auto rings = [&](RingLayer layer) {
    for (size_t n = 0; n < s.ringCount; ++n)
      if (s.rings[n].look->layer == layer)
        for (const engine::Image* img : s.rings[n].shown()) add(back, img);
  };
  rings(RingLayer::BehindRoad);
  if (road66) {
    add(back, p.sign.post, p.blockGroup, p.debris.view);
  } else {
    add(back, p.blockGroup);
    rings(RingLayer::OverRoad);
    add(back, p.debris.view, p.pit.backHole, p.sign.post);
  }
  EXPECT_EQ(s.ringCount, 3u);
  add(back, p.moneyGroup, p.bigCoin.view);
  expectStack(*r.backLayer, back);

  Stack front;
  add(front, p.panneauGroup, p.nerdGroup, p.carGroup, p.wall.view, p.endWall.view);
  if (!road66) add(front, p.holeGroup);
  add(front, p.paffs, p.rocket.view);
  expectStack(*r.frontLayer, front);

  Stack hud;
  add(hud, h.tntIcon, h.boostIcon, h.lifeLiquid, h.lifebar, h.dashLiquid, h.dashbar);
  add(hud, h.btJump, h.btDash, h.btPause, h.btResume, h.btXJump, h.btXDash);
  add(hud, h.speedMeter, h.scoreLabel, h.scoreText, h.currencyLabel, h.moneyText);
  add(hud, h.midWarning, h.endWarning, h.goalUnlock, h.btQuit, h.track, h.flag, h.headIcon);
  expectStack(*r.hudLayer, hud);
  ASSERT_NE(h.tntIcon, nullptr);
  ASSERT_NE(h.boostIcon, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Courses, LayersTest, ::testing::Values("route66", "montreal", "paris", "endless"));

}  // namespace
}  // namespace brunt::game
