// What the engine costs over SDL: one tick plus drawing of a scene of 300 animated,
// rotated sprites in the offscreen backend, against a loop of raw SDL calls drawing the
// same 300 quads from the same sheet into the same kind of software surface.
// Prints the ratio of the medians at the end.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace {

using namespace brunt::engine;

constexpr int kSprites = 300;
constexpr int kFrame = 64;       // frame size in the sheet, pixels
constexpr int kSheetFrames = 8;  // one row
constexpr int kOutputW = 1024, kOutputH = 768;

// A sheet of eight coloured frames, written once to a temporary asset folder.
const std::filesystem::path& assetDir() {
  static const std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() / ("brunt-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d / "anim");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kFrame * kSheetFrames, kFrame, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int f = 0; f < kSheetFrames; ++f) {
      SDL_Rect r{f * kFrame + 4, 4, kFrame - 8, kFrame - 8};
      SDL_FillRect(s, &r, SDL_MapRGBA(s->format, static_cast<Uint8>(30 * f), 200, static_cast<Uint8>(255 - 30 * f), 255));
    }
    IMG_SavePNG(s, (d / "anim" / "bench.png").c_str());
    SDL_FreeSurface(s);
    return d;
  }();
  return dir;
}

struct Placement {
  float x, y, rotation;
};
// A grid over the content area; `turned` gives every sprite its own angle (the slow path
// of SDL's software triangles), otherwise they stand upright as the runners do.
Placement placement(int i, bool turned) {
  return {32.0f + static_cast<float>(i % 20) * 24.0f, 32.0f + static_cast<float>(i / 20) * 22.0f,
          turned ? static_cast<float>((i * 37) % 360) : 0.0f};
}

class SpriteField : public Scene {
 public:
  explicit SpriteField(bool turned) : turned_(turned) {}
  void create(Group& view, const SceneParams&) override {
    auto& display = view.display();
    auto sheet = display.newImageSheet("anim/bench.png", kFrame, kFrame, kSheetFrames);
    for (int i = 0; i < kSprites; ++i) {
      Sprite* s = display.newSprite(view, FrameSet{{sheet, 1, kSheetFrames}},
                                    {Sequence{"spin", 1, kSheetFrames, 400, 0}});
      const Placement p = placement(i, turned_);
      s->x = p.x;
      s->y = p.y;
      s->rotation = p.rotation;
      s->xScale = s->yScale = 0.5f;
      s->setSequence("spin");
      s->play();
    }
  }

 private:
  bool turned_;
};

struct BenchEngine {
  explicit BenchEngine(bool turned) : sounds(assetDir(), std::nullopt) {
    log::setLevel(LogLevel::Error);
    EngineConfig config;
    config.dataDir = assetDir() / "data";
    config.assetRoot = assetDir();
    BackendOptions options;
    options.width = kOutputW;
    options.height = kOutputH;
    engine = std::make_unique<Engine>(config, makeOffscreenBackend(options), makeNullAudio(sounds));
    engine->scenes().registerScene("field", std::make_unique<SpriteField>(turned));
    engine->scenes().gotoScene("field");
    for (int i = 0; i < 3; ++i) engine->tick(true);  // through the switch, textures loaded
  }
  AssetLocator sounds;
  std::unique_ptr<Engine> engine;
};

void engineTick(benchmark::State& state) {
  BenchEngine bench(state.range(0) != 0);
  for (auto _ : state) bench.engine->tick(true);
  state.counters["sprites"] = kSprites;
}
BENCHMARK(engineTick)->ArgName("turned")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same quads, corners computed here, straight into SDL.
void rawSdl(benchmark::State& state) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kOutputW, kOutputH, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_Surface* sheet = IMG_Load((assetDir() / "anim" / "bench.png").c_str());
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, sheet);
  SDL_FreeSurface(sheet);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  const float scale = static_cast<float>(kOutputW) / 512.0f;  // content to pixels, as the letterbox does here
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  int64_t frame = 0;
  for (auto _ : state) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    const int shown = static_cast<int>((frame++ * 1000 / 30 % 400) * kSheetFrames / 400);
    const float u0 = static_cast<float>(shown) / kSheetFrames, u1 = static_cast<float>(shown + 1) / kSheetFrames;
    for (int i = 0; i < kSprites; ++i) {
      const Placement p = placement(i, state.range(0) != 0);
      const float rad = p.rotation * 3.14159265f / 180.0f, c = std::cos(rad), s = std::sin(rad);
      const float h = kFrame * 0.5f * 0.5f;  // half size in content units
      const float local[4][2] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
      const float uv[4][2] = {{u0, 0}, {u1, 0}, {u1, 1}, {u0, 1}};
      SDL_Vertex v[4];
      for (int k = 0; k < 4; ++k) {
        const float x = p.x + c * local[k][0] - s * local[k][1], y = p.y + s * local[k][0] + c * local[k][1];
        v[k].position = SDL_FPoint{x * scale, y * scale};
        v[k].color = SDL_Color{255, 255, 255, 255};
        v[k].tex_coord = SDL_FPoint{uv[k][0], uv[k][1]};
      }
      SDL_RenderGeometry(renderer, texture, v, 4, kIndices, 6);
    }
    SDL_RenderFlush(renderer);
    benchmark::DoNotOptimize(surface->pixels);
  }
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  state.counters["sprites"] = kSprites;
}
BENCHMARK(rawSdl)->ArgName("turned")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Keeps the medians (or the single runs) to print the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal, so a saved log stays plain text.
  RatioReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs) {
      const std::string name = run.run_name.function_name + "/" + run.run_name.args;
      if (run.aggregate_name == "median" || (run.aggregate_name.empty() && !medians_.count(name)))
        medians_[name] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void printRatios() const {
    std::printf("\n");
    for (const char* variant : {"turned:0", "turned:1"}) {
      const auto e = medians_.find(std::string("engineTick/") + variant);
      const auto r = medians_.find(std::string("rawSdl/") + variant);
      if (e == medians_.end() || r == medians_.end() || r->second <= 0) continue;
      std::printf("%d sprites, %s: median engine tick + draw %.1f us, raw SDL %.1f us, ratio engine/raw %.2f\n",
                  kSprites, variant, e->second, r->second, e->second / r->second);
    }
  }

 private:
  std::map<std::string, double> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  bool repetitionsGiven = false;
  for (char* a : args) repetitionsGiven |= std::string(a).rfind("--benchmark_repetitions", 0) == 0;
  std::string repetitions = "--benchmark_repetitions=9";
  if (!repetitionsGiven) args.push_back(repetitions.data());
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios();
  benchmark::Shutdown();
  std::error_code ec;
  std::filesystem::remove_all(assetDir(), ec);
  return 0;
}
