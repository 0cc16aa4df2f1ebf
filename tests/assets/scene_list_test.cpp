// The gallery asks the program which scenes there are: `the-brunt --list-scenes` prints every
// scene the game registers, one a line, runs no frame and needs no --frames, even headless.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/program.hpp"
#include "game/game.hpp"

namespace brunt::app {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> list;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) list.push_back(line);
  return list;
}

class SceneListTest : public ::testing::Test {
 protected:
  SceneListTest() {
    std::string pattern = (fs::temp_directory_path() / "brunt-scenes-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    dir_ = pattern;
  }
  ~SceneListTest() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  ParsedCommandLine parse(std::vector<std::string> args) {
    args.insert(args.begin(), "the-brunt");
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    return parseCommandLine(static_cast<int>(argv.size()), argv.data(), Environment{});
  }
  fs::path dir_;
};

// The scenes exactly as the game registers them, straight from its scene manager.
std::vector<std::string> registeredByTheGame(const fs::path& dataDir) {
  engine::EngineConfig config;
  config.dataDir = dataDir;
  config.assetRoot = BRUNT_TEST_ASSET_DIR;
  engine::Engine engine(config, engine::makeNullBackend({}), nullptr);
  game::startGame(engine, game::BootOptions{});
  return engine.scenes().names();
}

TEST_F(SceneListTest, PrintsEveryRegisteredSceneAndRunsNoFrame) {
  const std::string data = (dir_ / "data").string();
  const ParsedCommandLine parsed = parse({"--headless", "--list-scenes", "--data-dir", data, "--log-level", "off"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  std::ostringstream out, err;
  int framesRun = 0;
  const BootFunction boot = [&framesRun](engine::Engine& engine, const std::string& start) {
    game::startGame(engine, game::BootOptions{start});
    engine.addFrameListener([&framesRun] { ++framesRun; });
  };
  EXPECT_EQ(runProgram(*parsed.options, boot, out, err), 0) << err.str();
  const std::vector<std::string> expected = registeredByTheGame(dir_ / "other");
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(lines(out.str()), expected);
  EXPECT_EQ(framesRun, 0);
  EXPECT_EQ(err.str(), "");
  // The boot saved its box in a scratch folder: the data folder named is left as it was.
  EXPECT_FALSE(fs::exists(data)) << "the list wrote to the player's data folder";
}

TEST_F(SceneListTest, HeadlessWithoutFramesIsStillAUsageError) {
  const ParsedCommandLine parsed = parse({"--headless"});
  EXPECT_FALSE(parsed.options);
  EXPECT_EQ(parsed.exitCode, kUsageError);
  EXPECT_NE(parsed.error.find("--frames"), std::string::npos) << parsed.error;
}

}  // namespace
}  // namespace brunt::app
