// The scene template: every handler behind the same live() guard, the screen's own exit
// before its view goes, and a visit's values made afresh on every visit.
#include <gtest/gtest.h>

#include <memory>

#include "engine/engine.hpp"
#include "game/common/scene_builder.hpp"
#include "game/common/scene_template.hpp"
#include "game/support/game_fixture.hpp"

namespace brunt::test {
namespace {

struct CountVisit : game::VisitValues {
  using VisitValues::VisitValues;
  int presses = 0;
};

// A button that counts its presses while the screen is live and leaves on the third.
class CountScene : public game::SceneTemplate<CountVisit> {
 public:
  using SceneTemplate::SceneTemplate;
  void create(engine::Group& view, const engine::SceneParams&) override {
    startVisit(view);
    auto* button = game::SceneBuilder(shared_->engine, view).rect("btCount", 100, 100, {1, 0, 0, 1}, {.x = 240, .y = 160});
    button->addTouchListener([this](const engine::TouchEvent& e) {
      if (!live() || e.phase != engine::TouchPhase::Began) return false;
      if (++v_->presses == 3) v_->visit.leave("menu", {engine::Effect::Fade, 300});
      return true;
    });
    probes().add("presses", [this] { return engine::ProbeValue(v_ ? double(v_->presses) : -1.0); });
  }
  void entered() override { ++enters; }
  void exited() override { childrenAtExit = static_cast<int>(v_->visit.view().children().size()); }
  bool answering() const { return live(); }
  int enters = 0;
  int childrenAtExit = -1;
};

class SceneTemplateTest : public GameFixture {
 protected:
  void SetUp() override {
    boot("menu");
    frames(1);
    auto made = std::make_unique<CountScene>(std::shared_ptr<game::Shared>(&shared(), [](game::Shared*) {}));
    counter = made.get();
    engine().scenes().registerScene("count", std::move(made));
    ASSERT_TRUE(engine().scenes().gotoScene("count"));
    frames(1);
    ASSERT_EQ(scene(), "count");
  }
  double presses() const { return std::get<double>(*probe("presses")); }
  CountScene* counter = nullptr;
};

TEST_F(SceneTemplateTest, HandlersAnswerFromTheEnterUntilTheSwitchIsAskedFor) {
  EXPECT_EQ(counter->enters, 1);
  EXPECT_TRUE(counter->answering());
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(press("btCount"));
    frames(1);
  }
  EXPECT_EQ(presses(), 2);
  EXPECT_TRUE(counter->answering());
  ASSERT_TRUE(press("btCount"));  // the third asks for the menu
  frames(1);
  // Fading out, the screen's handlers no longer answer, though its view is still drawn.
  EXPECT_FALSE(counter->answering());
  frames(15);
  EXPECT_EQ(scene(), "menu");
  // The screen's own exit ran while its view still held the button.
  EXPECT_EQ(counter->childrenAtExit, 1);
}

TEST_F(SceneTemplateTest, AnotherVisitStartsFromFreshValues) {
  ASSERT_TRUE(press("btCount"));
  frames(1);
  EXPECT_EQ(presses(), 1);
  ASSERT_TRUE(engine().scenes().gotoScene("menu"));
  frames(2);
  ASSERT_TRUE(engine().scenes().gotoScene("count"));
  frames(2);
  ASSERT_EQ(scene(), "count");
  EXPECT_EQ(counter->enters, 2);
  EXPECT_EQ(presses(), 0);
}

}  // namespace
}  // namespace brunt::test
