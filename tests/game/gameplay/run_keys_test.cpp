// The run's keys and the pad's buttons press the run's controls, under the controls' own
// conditions.
#include <string>

#include "game/gameplay/gameplay_fixture.hpp"
#include "game/run/pause.hpp"

namespace brunt::test {
namespace {

struct RunKeyCase {
  const char* key;
  const char* what;  // jump, dash or pause
};

void PrintTo(const RunKeyCase& c, std::ostream* out) { *out << c.key; }

class RunKeys : public GameplayFixture, public ::testing::WithParamInterface<RunKeyCase> {
 protected:
  void SetUp() override {
    startQuietRun("route66");
    ASSERT_TRUE(state().onGround);
  }
};

TEST_P(RunKeys, PressTheirControl) {
  const RunKeyCase& c = GetParam();
  const std::string what = c.what;
  key(c.key);
  frames(1);
  EXPECT_EQ(hero().accel > 0, what == "jump") << "a jump lifts off";
  EXPECT_EQ(hero().state == game::HeroState::Ram, what == "dash");
  EXPECT_EQ(game::isPaused(ctx()), what == "pause");
  // The keys of a playing run never bring up the keyboard's highlight.
  EXPECT_FALSE(engine().focus().shown());
}

INSTANTIATE_TEST_SUITE_P(KeyboardAndPad, RunKeys,
                         ::testing::Values(RunKeyCase{"Space", "jump"}, RunKeyCase{"Up", "jump"},
                                           RunKeyCase{"PadSouth", "jump"}, RunKeyCase{"Right", "dash"},
                                           RunKeyCase{"D", "dash"}, RunKeyCase{"PadWest", "dash"},
                                           RunKeyCase{"PadRightShoulder", "dash"}, RunKeyCase{"Escape", "pause"},
                                           RunKeyCase{"P", "pause"}, RunKeyCase{"PadStart", "pause"},
                                           RunKeyCase{"Left", "nothing"}, RunKeyCase{"Return", "nothing"}));

}  // namespace
}  // namespace brunt::test
