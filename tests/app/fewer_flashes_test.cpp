// Fewer flashes: the same seeded run played by the bot, with and without. The frame of an
// explosion's flash is far less bright with it, and every value the rules keep is the same
// on every frame: only the picture changes.
#include <gtest/gtest.h>

#include <SDL.h>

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

constexpr uint64_t kSeed = 2;
constexpr int64_t kFrames = 900;
const std::vector<std::string> kRules{"hero.y", "hero.etat", "hero.life", "hero.energy", "hero.score", "hero.money",
                                      "distance", "runSpeed", "carCount", "isDead", "onGround"};

class FewerFlashes : public ::testing::Test {
 protected:
  // Plays the run in its own data folder; returns the trace's rows.
  std::vector<std::string> play(const std::string& name, bool fewer, std::vector<std::string> trace,
                                std::vector<ScreenshotRequest> shots = {}) {
    const std::filesystem::path data = dir.path() / name;
    std::filesystem::create_directories(data);
    std::ofstream(data / "gameData.json") << R"({"intro": 1, "tutorial": 1})";
    if (fewer) std::ofstream(data / "settings.json") << R"({"fewerFlashes": 1})";
    Options o;
    o.headless = true;
    o.frames = kFrames;
    o.dataDir = data;
    o.seed = kSeed;
    o.startScene = "route66";
    o.autoplay = true;
    o.trace = std::move(trace);
    o.traceOut = data / "trace.csv";
    o.screenshots = std::move(shots);
    o.logLevel = engine::LogLevel::Error;
    std::ostringstream out, err;
    EXPECT_EQ(runProgram(o, boot, out, err), 0) << err.str();
    std::ifstream in(data / "trace.csv");
    std::vector<std::string> rows;
    for (std::string l; std::getline(in, l);) rows.push_back(l);
    return rows;
  }

  // The mean of the red, green and blue of every pixel, 0..255.
  static double brightness(const std::filesystem::path& png) {
    SDL_Surface* s = test::loadPng(png);
    if (s == nullptr) return -1;
    double sum = 0;
    for (int y = 0; y < s->h; y += 2)
      for (int x = 0; x < s->w; x += 2) {
        const uint32_t c = test::pixelAt(s, x, y);
        sum += ((c >> 16) & 0xff) + ((c >> 8) & 0xff) + (c & 0xff);
      }
    const double n = static_cast<double>((s->h + 1) / 2) * ((s->w + 1) / 2) * 3;
    SDL_FreeSurface(s);
    return sum / n;
  }

  test::TempDir dir;
};

TEST_F(FewerFlashes, DimTheExplosionsFlashAndChangeNothingTheRulesKeep) {
  // Where the first flash of this run peaks, and the last frame before it began.
  const std::vector<std::string> flashRows = play("find", false, {"@boomFlash.alpha"});
  int64_t peak = -1, before = -1;
  double peakAlpha = 0;
  for (size_t i = 1; i < flashRows.size(); ++i) {
    const std::string& row = flashRows[i];
    const double alpha = std::stod(row.substr(row.rfind(',') + 1));
    const int64_t frame = std::stoll(row.substr(0, row.find(',')));
    if (alpha > peakAlpha) {
      peakAlpha = alpha;
      peak = frame;
    } else if (peak > 0 && alpha < peakAlpha) {
      break;
    }
    if (alpha == 0) before = frame;
  }
  ASSERT_GT(peak, 0) << "no explosion in " << kFrames << " frames of seed " << kSeed;
  ASSERT_DOUBLE_EQ(peakAlpha, 1);

  std::vector<std::string> traced = kRules;
  traced.push_back("@boomFlash.alpha");
  auto shots = [&](const std::string& name) {
    return std::vector<ScreenshotRequest>{{before, dir.path() / (name + "-before.png")},
                                          {peak, dir.path() / (name + "-peak.png")}};
  };
  const std::vector<std::string> full = play("full", false, traced, shots("full"));
  const std::vector<std::string> fewer = play("fewer", true, traced, shots("fewer"));

  // The same run: every rule's value on every frame (the flash's own opacity is the last column).
  ASSERT_EQ(full.size(), fewer.size());
  for (size_t i = 0; i < full.size(); ++i) {
    ASSERT_EQ(full[i].substr(0, full[i].rfind(',')), fewer[i].substr(0, fewer[i].rfind(','))) << "row " << i;
  }
  EXPECT_EQ(fewer[static_cast<size_t>(peak)].substr(fewer[static_cast<size_t>(peak)].rfind(',') + 1), "0.25");

  // The picture: the frame before the flash is the same; the flash brightens the screen by
  // a quarter as much, or less.
  const double fullBefore = brightness(dir.path() / "full-before.png");
  const double fewerBefore = brightness(dir.path() / "fewer-before.png");
  const double fullRise = brightness(dir.path() / "full-peak.png") - fullBefore;
  const double fewerRise = brightness(dir.path() / "fewer-peak.png") - fewerBefore;
  ASSERT_GE(fullBefore, 0);
  EXPECT_DOUBLE_EQ(fullBefore, fewerBefore);
  EXPECT_GT(fullRise, 40) << "the full flash whitens most of the screen";
  EXPECT_LT(fewerRise, fullRise * 0.3) << fullRise << " against " << fewerRise;
}

}  // namespace
}  // namespace brunt::app
