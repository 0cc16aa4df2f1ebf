// The settings page as a player uses it: a key changed there is the run's key, also after
// the game starts again; a key another action has is refused; Escape keeps the old key; the
// default keys come back; the levels reach the sound.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/gameplay/gameplay_fixture.hpp"

namespace brunt::test {
namespace {

class SettingsPage : public GameplayFixture {
 protected:
  void open() {
    writeData(R"({"intro": 1, "tutorial": 1})");
    boot("settings");
    frames(12);
    ASSERT_EQ(scene(), "settings");
  }
  void choose(std::string_view control) {
    ASSERT_TRUE(press(control));
    frames(2);
  }
  void pressKey(std::string_view name) {
    key(name);
    frames(1);
  }
  std::string text(std::string_view probeName) const {
    const auto v = probe(probeName);
    return v ? std::get<std::string>(*v) : "(none)";
  }
  std::string capturing() const { return text("settingsCapture"); }
  std::string message() const { return text("@settingsMessage.text"); }
  const game::PlayerSettings& settings() { return shared().settings; }
  bool jumpsOn(std::string_view keyName) {
    key(keyName);
    frames(1);
    return hero().accel > 0;
  }
};

TEST_F(SettingsPage, JumpOnWIsTheRunsJumpAndStaysSoAfterARestart) {
  open();
  choose("keyJump");
  EXPECT_EQ(capturing(), "JUMP");
  EXPECT_EQ(text("@keyJumpText.text"), "PRESS A KEY");
  pressKey("W");
  EXPECT_EQ(capturing(), "");
  EXPECT_EQ(text("@keyJumpText.text"), "W");
  EXPECT_EQ(settings().key(game::RunAction::Jump), "W");
  quit();

  startQuietRun("route66");
  ASSERT_TRUE(state().onGround);
  EXPECT_FALSE(jumpsOn("Space")) << "Space is no longer the jump";
  EXPECT_TRUE(jumpsOn("W"));
}

TEST_F(SettingsPage, AKeyAnotherActionHasIsRefusedAndEscapeKeepsTheOldOne) {
  open();
  choose("keyBoost");
  pressKey("D");  // the dash's
  EXPECT_EQ(capturing(), "BOOST") << "still waiting for a key";
  EXPECT_NE(message().find("DASH"), std::string::npos) << message();
  EXPECT_EQ(settings().key(game::RunAction::Boost), "B");
  EXPECT_EQ(settings().key(game::RunAction::Dash), "D");
  for (const char* kept : {"Up", "Return", "PadSouth"}) {
    pressKey(kept);
    EXPECT_EQ(capturing(), "BOOST") << kept;
    EXPECT_EQ(scene(), "settings") << kept;
  }
  EXPECT_EQ(settings().key(game::RunAction::Boost), "B");

  pressKey("Escape");
  EXPECT_EQ(capturing(), "");
  EXPECT_EQ(scene(), "settings") << "the first Escape only ends the wait";
  EXPECT_EQ(text("@keyBoostText.text"), "B");
  EXPECT_FALSE(std::filesystem::exists(dataFile("settings.json"))) << "nothing changed, nothing written";
  pressKey("Escape");
  frames(10);
  EXPECT_EQ(scene(), "option");
}

TEST_F(SettingsPage, TheDefaultKeysComeBackAndAreSaved) {
  open();
  choose("keyJump");
  pressKey("W");
  choose("keyPause");
  pressKey("Space");  // free once the jump left it
  ASSERT_EQ(settings().key(game::RunAction::Pause), "Space");
  choose("btResetKeys");
  EXPECT_EQ(settings().keys, game::defaultKeyBindings());
  EXPECT_EQ(text("@keyPauseText.text"), "P");
  quit();
  boot("menu");
  EXPECT_EQ(shared().settings.keys, game::defaultKeyBindings());
}

TEST_F(SettingsPage, TheLevelsPlayUnderTheOptionsVolume) {
  open();
  for (int i = 0; i < 3; ++i) choose("musicMoin");
  choose("effectsPlus");  // already at the top
  frames(1);
  EXPECT_DOUBLE_EQ(engine().audio().musicLevel(), 0.7);
  EXPECT_DOUBLE_EQ(engine().audio().effectsLevel(), 1.0);
  EXPECT_EQ(text("@musicText.text"), "7 / 10");
  // The options' volume is the master one, and the save keeps it apart.
  EXPECT_DOUBLE_EQ(engine().audio().volume(), 1.0);
  quit();
  boot("menu");
  frames(1);
  EXPECT_DOUBLE_EQ(engine().audio().musicLevel(), 0.7);
}

}  // namespace
}  // namespace brunt::test
