// The settings page driven by an input script, as the harness plays a bug report: jump
// moved to W on the page is in the settings file, and the next start's run jumps on W and
// not on Space.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/program.hpp"
#include "app_test_support.hpp"
#include "game/game.hpp"

namespace brunt::app {
namespace {

void boot(engine::Engine& engine, const std::string& start) { game::startGame(engine, game::BootOptions{start}); }

class SettingsScript : public ::testing::Test {
 protected:
  // Runs the game headless from `scene` with that script; returns the trace's rows.
  std::vector<std::string> play(const std::string& scene, const std::string& script, int64_t frames,
                                std::vector<std::string> trace) {
    std::ofstream(dir / "input.txt") << script;
    Options o;
    o.headless = true;
    o.frames = frames;
    o.dataDir = dir / "data";
    o.seed = 3;
    o.startScene = scene;
    o.input = dir / "input.txt";
    o.trace = std::move(trace);
    o.traceOut = dir / "trace.csv";
    o.logLevel = engine::LogLevel::Error;
    std::ostringstream out, err;
    EXPECT_EQ(runProgram(o, boot, out, err), 0) << err.str();
    std::ifstream in(dir / "trace.csv");
    std::vector<std::string> rows;
    for (std::string l; std::getline(in, l);) rows.push_back(l);
    return rows;
  }
  test::TempDir dir;
};

TEST_F(SettingsScript, JumpOnWSetOnThePageIsTheRunsJumpAtTheNextStart) {
  std::filesystem::create_directories(dir / "data");
  std::ofstream(dir / "data" / "gameData.json") << R"({"intro": 1, "tutorial": 1})";
  const auto page = play("settings", "10 tap keyJump\n12 key W\n", 20, {"settingsCapture", "@keyJumpText.text"});
  ASSERT_EQ(page.size(), 21u);
  EXPECT_EQ(page[11], "11,settings,JUMP,PRESS A KEY");
  EXPECT_EQ(page[12], "12,settings,,W");
  std::ifstream file(dir / "data" / "settings.json");
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_NE(text.str().find("\"keyJump\":119"), std::string::npos) << text.str();

  // The next start: Space at frame 40 leaves the hero on the road, W at frame 60 lifts him.
  const auto run = play("route66", "40 key Space\n60 key W\n", 61, {"hero.accel"});
  ASSERT_EQ(run.size(), 62u);
  EXPECT_EQ(run[40], "40,route66,0") << "Space is no jump now";
  EXPECT_NE(run[60], "60,route66,0") << "W jumps";
}

}  // namespace
}  // namespace brunt::app
