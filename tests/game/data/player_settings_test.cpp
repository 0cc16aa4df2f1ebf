// The settings file: what the player set comes back at the next start, a broken or
// out-of-range file is kept aside and the game plays on its defaults, and keys the game
// does not know survive a save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/store.hpp"
#include "game/support/game_fixture.hpp"

namespace brunt::test {
namespace {

// Boots the game on a hand-written settings file, then compares the settings in memory with what
// is left on disk. The fixture writes settings.json into the data folder, lists the copies set
// aside next to it and reads a file back whole. The file has to be written before boot, because
// the start is when it is read and judged. The key binding test at the end needs neither boot nor
// file and works on a bare PlayerSettings.
class SettingsFile : public GameFixture {
 protected:
  // The folder has to exist first, since an ofstream creates a file but no directories. The stream
  // is a temporary, so the text is flushed and closed before the caller goes on to boot.
  void writeSettingsFile(const std::string& text) {
    std::filesystem::create_directories(dataDir());
    std::ofstream(dataFile("settings.json")) << text;
  }
  // The dot that ends the prefix leaves out settings.json itself, and names ending in .bak are not
  // counted. The folder must exist, or the iterator throws. The order of the names is unspecified,
  // so callers take the first only after asserting that there is just one.
  std::vector<std::string> keptAside() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dataDir())) {
      const std::string name = e.path().filename().string();
      if (name.starts_with("settings.json.") && !name.ends_with(".bak")) names.push_back(name);
    }
    return names;
  }
  static std::string read(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(SettingsFile, WhatThePlayerSetComesBackAtTheNextStartWithUnknownKeysKept) {
  // The test never sets futureSwitch again, so the 3 found after the second start can only have
  // been carried through the save.
  writeSettingsFile(R"({"futureSwitch": 3})");
  boot("menu");
  game::PlayerSettings& s = shared().settings;
  s.musicTenths = 3;
  s.effectsTenths = 0;
  s.fewerFlashes = true;
  s.rumble = false;
  s.leftHanded = true;
  ASSERT_EQ(game::bindKey(s, game::RunAction::Jump, "W").result, game::BindResult::Bound);
  ASSERT_EQ(game::bindKey(s, game::RunAction::Dynamite, "Left Shift").result, game::BindResult::Bound);
  ASSERT_TRUE(game::writeSettings(engine().settingsBox(), s));
  quit();

  boot("menu");
  const game::PlayerSettings& back = shared().settings;
  EXPECT_EQ(back.musicTenths, 3);
  EXPECT_EQ(back.effectsTenths, 0);
  EXPECT_TRUE(back.fewerFlashes);
  EXPECT_FALSE(back.rumble);
  EXPECT_TRUE(back.leftHanded);
  EXPECT_EQ(back.key(game::RunAction::Jump), "W");
  EXPECT_EQ(back.key(game::RunAction::Dynamite), "Left Shift");
  // Dash was not rebound, so D is its default: saving two changed keys leaves the others as they
  // were.
  EXPECT_EQ(back.key(game::RunAction::Dash), "D");
  EXPECT_EQ(engine().settingsBox().number("futureSwitch"), 3);
  EXPECT_TRUE(keptAside().empty());
  // The levels reach the sound under the master volume.
  frames(1);
  // The setting counts in tenths, so 3 arrives as 0.3. The frame before this is needed for the
  // levels to get there.
  EXPECT_DOUBLE_EQ(engine().audio().musicLevel(), 0.3);
  EXPECT_DOUBLE_EQ(engine().audio().effectsLevel(), 0.0);
}

TEST_F(SettingsFile, ABrokenFileIsKeptAsideAndTheDefaultsPlay) {
  writeSettingsFile(R"({"musicVolume": 4, "keyJump": )");  // cut short by a crash of the disk
  boot("menu");
  // A fresh struct supplies the expected values, so a changed default needs no edit here.
  const game::PlayerSettings defaults;
  EXPECT_EQ(shared().settings.musicTenths, defaults.musicTenths);
  EXPECT_EQ(shared().settings.keys, defaults.keys);
  ASSERT_EQ(keptAside().size(), 1u);
  EXPECT_EQ(read(dataDir() / keptAside()[0]), R"({"musicVolume": 4, "keyJump": )");
  EXPECT_TRUE(logged("settings"));
}

struct OutOfRangeCase {
  std::string file;
  int musicTenths;       // what the game takes
  std::string jumpKey;
  bool fewerFlashes;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. A failing row is then shown by its JSON.
void PrintTo(const OutOfRangeCase& c, std::ostream* os) { *os << c.file; }

class SettingsOutOfRange : public SettingsFile, public ::testing::WithParamInterface<OutOfRangeCase> {};

TEST_P(SettingsOutOfRange, IsClampedOrDefaultedKeptAsideAndSaidOnce) {
  const OutOfRangeCase& c = GetParam();
  writeSettingsFile(c.file);
  boot("menu");
  EXPECT_EQ(shared().settings.musicTenths, c.musicTenths);
  EXPECT_EQ(shared().settings.key(game::RunAction::Jump), c.jumpKey);
  EXPECT_EQ(shared().settings.fewerFlashes, c.fewerFlashes);
  ASSERT_EQ(keptAside().size(), 1u);
  EXPECT_EQ(read(dataDir() / keptAside()[0]), c.file);
  // Kept as the player wrote it until they change something.
  EXPECT_EQ(read(dataFile("settings.json")), c.file);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SettingsOutOfRange,
    ::testing::Values(OutOfRangeCase{R"({"musicVolume": 14})", 10, "Space", false},
                      OutOfRangeCase{R"({"musicVolume": -2, "fewerFlashes": 1})", 0, "Space", true},
                      OutOfRangeCase{R"({"musicVolume": 2.5})", 3, "Space", false},
                      OutOfRangeCase{R"({"fewerFlashes": 7, "musicVolume": 5})", 5, "Space", false},
                      // Two actions on one key: the keys go back to their defaults together.
                      OutOfRangeCase{R"({"keyJump": 119, "keyDash": 119})", 10, "Space", false},
                      // An arrow belongs to the menus.
                      OutOfRangeCase{R"({"keyJump": 1073741906})", 10, "Space", false},
                      OutOfRangeCase{R"({"keyJump": -5})", 10, "Space", false},
                      OutOfRangeCase{R"({"keyJump": 1073742335})", 10, "Space", false}));

TEST(KeyBinding, AKeyIsGivenOnlyWhenFreeAndNeverSwapped) {
  game::PlayerSettings s;
  EXPECT_EQ(game::bindKey(s, game::RunAction::Jump, "W").result, game::BindResult::Bound);
  // D belongs to Dash, so the refusal names Dash as the holder and both actions keep their keys.
  const game::BindOutcome taken = game::bindKey(s, game::RunAction::Boost, "D");
  EXPECT_EQ(taken.result, game::BindResult::Taken);
  EXPECT_EQ(taken.holder, game::RunAction::Dash);
  EXPECT_EQ(s.key(game::RunAction::Boost), "B");
  EXPECT_EQ(s.key(game::RunAction::Dash), "D");
  // Giving an action the key it already has is not a clash with itself.
  EXPECT_EQ(game::bindKey(s, game::RunAction::Jump, "W").result, game::BindResult::Unchanged);
  // A name that is no key at all is refused with the same result as the fixed ones.
  for (const char* fixed : {"Escape", "Return", "Up", "Left", "F11", "PadSouth", "NoSuchKey"})
    EXPECT_EQ(game::bindKey(s, game::RunAction::Pause, fixed).result, game::BindResult::Reserved) << fixed;
  EXPECT_EQ(game::bindKey(s, game::RunAction::Pause, "Space").result, game::BindResult::Bound);  // Space is free now
}

}  // namespace
}  // namespace brunt::test
