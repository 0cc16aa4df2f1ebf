// The tutorial's boards that name a tap say it in the words of the input used last: a
// click, a pad's button, or the player's own key on the keyboard.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/support/game_fixture.hpp"

namespace brunt::test {
namespace {

class TutorialWords : public GameFixture {
 protected:
  void start() {
    std::filesystem::create_directories(dataDir());
    std::ofstream(dataFile("settings.json")) << R"({"keyJump": 119, "keyDash": 1073742049})";  // W, Left Shift
    writeData(R"({"intro": 1, "tutorial": 1})");
    boot("tutorial");
    frames(5);
  }
  bool visible(std::string_view name) {
    const engine::DisplayObject* o = find(name);
    return o != nullptr && o->isVisible;
  }
  std::string words(std::string_view name) {
    const auto v = probe(std::string("@") + std::string(name) + ".text");
    return v ? std::get<std::string>(*v) : "";
  }
};

TEST_F(TutorialWords, FollowTheInputAndTheKeysBound) {
  start();
  // A finger (the headless start): the boards as painted.
  for (const char* board : {"pannel2", "pannel3"}) {
    EXPECT_FALSE(visible(std::string(board) + "Click") || visible(std::string(board) + "Pad") ||
                 visible(std::string(board) + "Key") || visible(std::string(board) + "Words"))
        << board;
  }
  key("Left");  // a key of no use in a run: the keyboard is in use
  frames(1);
  EXPECT_TRUE(visible("pannel3Key"));
  EXPECT_EQ(words("pannel3Words"), "PRESS W TO JUMP");
  EXPECT_EQ(words("pannel2Words"), "Press Left Shift and charge: the boxes break!");
  touch(engine::TouchPhase::Began, 0, 256, 40);
  touch(engine::TouchPhase::Ended, 0, 256, 40);
  frames(1);
  EXPECT_TRUE(visible("pannel3Click"));
  EXPECT_FALSE(visible("pannel3Key") || visible("pannel3Words"));
  key("PadLeft");
  frames(1);
  EXPECT_TRUE(visible("pannel2Pad") && visible("pannel3Pad"));
  EXPECT_FALSE(visible("pannel2Click"));
}

}  // namespace
}  // namespace brunt::test
