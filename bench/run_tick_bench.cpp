// What one frame of a run costs while it plays: the tick alone (null backend, as the
// headless harness and the tests run it) and the tick plus drawing (offscreen software
// renderer at 1024 x 768). On the endless course the hero is kept alive, jumps the holes
// and dashes through the walls, so the road, the obstacles, the collisions and the HUD all
// do their work; a run that ends anyway is rebuilt outside the timing.
//
//   cmake --build <dir> --target run_tick_bench && <dir>/bench/run_tick_bench
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "game/game.hpp"
#include "game/run/frame_loop.hpp"
#include "game/run/run_context.hpp"
#include "game/run/run_scenes.hpp"

namespace {

using namespace brunt;

std::filesystem::path assetRoot() {
  if (const char* env = std::getenv("BRUNT_ASSET_DIR")) return env;
  return BRUNT_DEFAULT_ASSET_DIR;
}

class RunBench {
 public:
  RunBench(bool draw, const std::string& course) : draw_(draw), course_(course) { build(); }
  ~RunBench() {
    engine_.reset();
    audioAssets_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // One frame of the playing phase; false once the run has left it.
  bool frame() {
    game::RunContext* r = game::currentRunContext(*engine_);
    if (!r || !game::inPlayingPhase(*r)) return false;
    r->hero.life = r->state.maxLife;
    game::Pools& p = r->pools;
    const bool onRoad = r->state.onGround && r->hero.state == game::HeroState::Normal;
    if (p.wall.isAlive) {
      // Come at a wall fast enough and dash through it.
      if (p.wall.x < 520 && onRoad) {
        if (r->state.runSpeed < 115) r->state.runSpeed = 115;
        press("Right");
      }
    } else if (p.pit.isAlive) {
      if (p.pit.x > 120 && p.pit.x < 300 && onRoad) press("Space");
      // A hole he can no longer clear is taken off the road: the run goes on.
      if (p.pit.x > 20 && p.pit.x < 190 && r->hero.y >= 290) p.pit.isAlive = false;
    } else if (++n_ % 97 == 0) {
      press("Space");
    } else if (n_ % 151 == 0 && r->hero.energy >= 96) {
      press("D");
    }
    engine_->tick(draw_);
    return true;
  }

  double distance() {
    game::RunContext* r = game::currentRunContext(*engine_);
    return r ? r->state.distance : 0;
  }

  void rebuild() {
    engine_.reset();
    build();
  }

 private:
  void build() {
    if (dir_.empty()) {
      dir_ = std::filesystem::temp_directory_path() / ("brunt-run-bench-" + std::to_string(::getpid()) +
                                                       (draw_ ? "-draw" : "-tick"));
      std::filesystem::create_directories(dir_);
    }
    // Fast enough to break the endless walls; a boost to spend on the way.
    std::ofstream(dir_ / "gameData.json")
        << R"({"speedLimit": 6, "startSpeed": 3, "lifeLimit": 4, "dashLimit": 5, "hitSpeed": 3, "boost": 1})";
    engine::EngineConfig config;
    config.dataDir = dir_;
    config.assetRoot = assetRoot();
    config.seed = 7;
    audioAssets_ = std::make_unique<engine::AssetLocator>(config.assetRoot, std::nullopt);
    engine::BackendOptions size;
    size.width = 1024;
    size.height = 768;
    auto backend = draw_ ? engine::makeOffscreenBackend(size) : engine::makeNullBackend({});
    engine_ = std::make_unique<engine::Engine>(config, std::move(backend), engine::makeNullAudio(*audioAssets_));
    game::startGame(*engine_, game::BootOptions{course_});
    for (int i = 0; i < 60; ++i) {
      game::RunContext* r = game::currentRunContext(*engine_);
      if (r && r->state.isPlaying) break;
      engine_->tick(draw_);
    }
    // The first frames load and warm up everything; they are not what a run costs.
    for (int i = 0; i < 30; ++i) frame();
  }

  void press(const char* name) {
    engine::KeyEvent k;
    k.keyName = name;
    engine_->input().queueKey(k);
    k.down = false;
    engine_->input().queueKey(k);
  }

  bool draw_;
  std::string course_;
  std::filesystem::path dir_;
  std::unique_ptr<engine::AssetLocator> audioAssets_;
  std::unique_ptr<engine::Engine> engine_;
  int n_ = 0;
};

void runTick(benchmark::State& state, bool draw, const char* course) {
  engine::log::setLevel(engine::LogLevel::Error);
  RunBench bench(draw, course);
  int64_t rebuilds = 0;
  for (auto _ : state) {
    if (!bench.frame()) {
      state.PauseTiming();
      bench.rebuild();
      ++rebuilds;
      state.ResumeTiming();
    }
  }
  // A run rebuilt now and then is fine; one rebuilt all the time would time nothing.
  state.counters["rebuilds"] = static_cast<double>(rebuilds);
  state.counters["meters"] = bench.distance();
}

void BM_PlayingTick_Null(benchmark::State& state) { runTick(state, false, "endless"); }
void BM_PlayingTickAndDraw_Offscreen(benchmark::State& state) { runTick(state, true, "endless"); }

BENCHMARK(BM_PlayingTick_Null)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlayingTickAndDraw_Offscreen)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
