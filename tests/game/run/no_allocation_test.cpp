// Nothing is allocated while a run plays: a scripted endless run of 10,000 frames, with
// jumps, dashes through every wall, the boost, the dynamite, pauses and a lost focus,
// must not touch the heap from its 10th frame to its 10,000th.
//
// It runs over the engine's own silent sound device with its call log off, as the
// program runs it, so the sound bookkeeping is counted too.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/engine.hpp"
#include "game/game.hpp"
#include "game/run/alloc_counter.hpp"
#include "game/run/frame_loop.hpp"
#include "game/run/run_context.hpp"
#include "game/run/run_scenes.hpp"

namespace brunt::game {
namespace {

class NoAllocationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "brunt-alloc-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    std::ofstream(dir_ / "gameData.json")
        << R"({"speedLimit": 6, "startSpeed": 3, "lifeLimit": 4, "dashLimit": 5, "hitSpeed": 3,)"
           R"( "boost": 1, "dynamite": 1})";
    engine::EngineConfig config;
    config.dataDir = dir_;
    config.assetRoot = BRUNT_TEST_ASSET_DIR;
    config.seed = 7;
    assets_ = std::make_unique<engine::AssetLocator>(config.assetRoot, std::nullopt);
    auto audio = engine::makeNullAudio(*assets_);
    audio->setKeepLog(false);
    engine_ = std::make_unique<engine::Engine>(config, engine::makeNullBackend({}), std::move(audio));
    startGame(*engine_, BootOptions{"endless"});
    for (int i = 0; i < 30 && !(currentRunContext(*engine_) && currentRunContext(*engine_)->state.isPlaying); ++i)
      engine_->tick(false);
    ASSERT_NE(currentRunContext(*engine_), nullptr);
  }
  void TearDown() override {
    engine_.reset();
    assets_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  void key(const char* name) {
    engine::KeyEvent k;
    k.keyName = name;
    engine_->input().queueKey(k);
    k.down = false;
    engine_->input().queueKey(k);
  }

  // What a steady player does before frame n. Life is topped up so the run lasts; every
  // other value takes its own course.
  void play(int n) {
    RunContext& r = *currentRunContext(*engine_);
    r.hero.life = r.state.maxLife;
    // Two pauses: the button's key, and the window losing its focus.
    if (n == 700) key("Escape");
    if (n == 760) key("P");
    if (n == 3000) engine_->input().queueSystem(engine::SystemEvent::FocusLost);
    if (n == 3100) key("Escape");
    Pools& p = r.pools;
    const bool onRoad = r.state.onGround && r.hero.state == HeroState::Normal;
    if (p.wall.isAlive) {
      // A wall on the road: come at it fast enough and dash through.
      if (p.wall.x < 520 && onRoad) {
        if (r.state.runSpeed < 115) r.state.runSpeed = 115;
        key("Right");
      }
      return;
    }
    if (p.pit.isAlive) {
      if (p.pit.x > 120 && p.pit.x < 300 && onRoad) key("Space");
      // A hole he can no longer clear (he was in the air or dashing when it came): the
      // player would lose here, so the script takes it off the road.
      if (p.pit.x > 20 && p.pit.x < 190 && r.hero.y >= 290) p.pit.isAlive = false;
      return;
    }
    if (n % 97 == 0) key("Space");
    if (n % 151 == 0 && r.hero.energy >= 96) key("D");
    if (n == 40) key("B");
    if (p.car.isAlive && p.car.x < 500 && p.car.x > 150) key("T");
  }

  std::filesystem::path dir_;
  std::unique_ptr<engine::AssetLocator> assets_;
  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(NoAllocationTest, FromFrameTenToFrameTenThousand) {
  int n = 0;
  for (; n < 10; ++n) {
    play(n);
    engine_->tick(false);
  }
  test::startCountingAllocations();
  for (; n < 10'000; ++n) {
    play(n);
    engine_->tick(false);
  }
  const uint64_t allocations = test::stopCountingAllocations();
  EXPECT_EQ(allocations, 0u);
  // The script really played the course: still running, several walls behind it.
  RunContext& r = *currentRunContext(*engine_);
  EXPECT_FALSE(r.state.isDead) << r.state.distance << " m";
  EXPECT_TRUE(inPlayingPhase(r));
  EXPECT_GE(r.state.midPoint, 1600) << "distance " << r.state.distance;
  EXPECT_GT(r.state.nerdCount, 20);
  EXPECT_FALSE(r.state.hasBoost);
}

}  // namespace
}  // namespace brunt::game
