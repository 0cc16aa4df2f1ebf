// The title's prompt says what to do with the input the player used last: a finger taps,
// the mouse clicks, the keyboard presses Enter, a pad presses A. It changes on the frame
// after the input, and the newspaper pages' prompt follows the same rule.
#include <gtest/gtest.h>

#include <vector>
#include <string>

#include "engine/sprite.hpp"
#include "game/support/game_fixture.hpp"

namespace brunt::test {
namespace {

// What the player does, one step a tick: "click" (the mouse, touch 0), "finger" (touch 1),
// or a key's name (a pad's keys are named "Pad...").
struct PromptCase {
  std::vector<std::string> steps;
  std::string sequence, sheet;  // the sheet's name without its ending
};

void PrintTo(const PromptCase& c, std::ostream* os) {
  for (const auto& s : c.steps) *os << s << " ";
}

class TitlePrompt : public GameFixture, public ::testing::WithParamInterface<PromptCase> {
 protected:
  void step(const std::string& what) {
    if (what == "click" || what == "finger") {
      const int id = what == "click" ? 0 : 1;
      touch(engine::TouchPhase::Began, id, 256, 100);
      touch(engine::TouchPhase::Ended, id, 256, 100);
    } else {
      key(what);
    }
    frames(1);
  }
};

std::string sheetShown(const engine::Sprite& s) {
  int x = 0, y = 0, w = 0, h = 0;
  const engine::ImageSheet* sheet = s.currentSheet(x, y, w, h);
  return sheet ? sheet->path : "";
}

TEST_P(TitlePrompt, NamesTheInputUsedLastFromTheNextFrame) {
  const PromptCase& c = GetParam();
  writeData(R"({"intro": 1})");
  boot("title");
  frames(3);
  auto* prompt = dynamic_cast<engine::Sprite*>(find("tap"));
  ASSERT_NE(prompt, nullptr);
  // A start with no input yet: the headless game has a touch screen.
  EXPECT_EQ(prompt->sequence(), "tap");
  for (const auto& s : c.steps) step(s);
  EXPECT_EQ(prompt->sequence(), c.sequence);
  // The sheet of that device, in either resolution.
  const std::string sheet = sheetShown(*prompt);
  EXPECT_TRUE(sheet == c.sheet + ".png" || sheet == c.sheet + "-x2.png") << sheet;
  EXPECT_TRUE(prompt->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Inputs, TitlePrompt,
                         ::testing::Values(PromptCase{{"Left", "click"}, "click", "anim/tap_click"},
                                           PromptCase{{"click", "finger"}, "tap", "anim/tap"},
                                           PromptCase{{"Left"}, "key", "anim/tap_key"},
                                           PromptCase{{"Left", "PadLeft"}, "pad", "anim/tap_pad"}));

}  // namespace
}  // namespace brunt::test
