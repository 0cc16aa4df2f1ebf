// The draw of a Road 66 run frame against the floor of this machine, at 1024 x 768,
// 1280 x 720 and 1920 x 1080.
//
// The game is played into a run once per size, its frames drawn by the window's renderer
// (SDL's software renderer into a surface of the window's format, as under a display without
// OpenGL) while a recorder notes every quad. The benchmark then draws those recorded frames
// again and again. The floor is what the same frames cost at the least: their pixels counted
// (cleared, copied from opaque pictures, blended from see-through ones) and pushed through a
// plain clear, copy and blend of as many pixels between flat buffers in the same run.
// The medians of the draw, of its floor and of their ratio frame by frame are printed at the
// end.
//
//   cmake --build <dir> --target run_draw_bench && <dir>/bench/run_draw_bench
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "backends/sdl_renderer.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "game/game.hpp"

namespace {

using namespace brunt;
using engine::Color;
using engine::Rect;
using engine::Texture;
using engine::Vec2;

struct Size {
  int w, h;
};
constexpr Size kSizes[] = {{1024, 768}, {1280, 720}, {1920, 1080}};
constexpr int kWarmFrames = 45;      // into the run: the road, the hero, the HUD
constexpr int kRecordedFrames = 45;  // a second and a half of it, drawn in turn

std::filesystem::path assetRoot() {
  if (const char* env = std::getenv("BRUNT_ASSET_DIR")) return env;
  return BRUNT_DEFAULT_ASSET_DIR;
}

// One frame as the draw pass handed it to the renderer.
struct Op {
  bool clip = false;
  Rect clipRect{};
  const Texture* texture = nullptr;
  float sx = 0, sy = 0, sw = 0, sh = 0;
  Vec2 corners[4];
  Color tint;
};
struct Frame {
  Color clear;
  std::vector<Op> ops;
};

// Passes everything to the real renderer and notes the frames.
class Recorder : public engine::Renderer {
 public:
  explicit Recorder(engine::Renderer& inner) : inner_(inner) {}
  bool recording = false;
  std::vector<Frame> frames;

  std::shared_ptr<Texture> loadTexture(const std::filesystem::path& f) override { return keep(inner_.loadTexture(f)); }
  std::string whyUnreadable() const override { return inner_.whyUnreadable(); }
  bool decodesApart() const override { return inner_.decodesApart(); }
  std::unique_ptr<engine::DecodedPicture> decodePicture(const std::filesystem::path& f) const override {
    return inner_.decodePicture(f);
  }
  std::shared_ptr<Texture> makeTexture(engine::DecodedPicture& d) override { return keep(inner_.makeTexture(d)); }
  void decodeThreadEnds() const override { inner_.decodeThreadEnds(); }
  std::shared_ptr<Texture> renderText(std::string_view t, const engine::TextStyle& s) override {
    return keep(inner_.renderText(t, s));
  }
  Vec2 measureText(std::string_view t, const engine::TextStyle& s) override { return inner_.measureText(t, s); }
  void beginFrame(Color clear) override {
    if (recording) frames.push_back({clear, {}});
    inner_.beginFrame(clear);
  }
  void clipTo(const Rect& pixels) override {
    if (recording && !frames.empty()) {
      Op op;
      op.clip = true;
      op.clipRect = pixels;
      frames.back().ops.push_back(op);
    }
    inner_.clipTo(pixels);
  }
  void drawQuad(const Texture* t, float sx, float sy, float sw, float sh, const Vec2 (&c)[4], Color tint) override {
    if (recording && !frames.empty()) {
      Op op;
      op.texture = t;
      op.sx = sx, op.sy = sy, op.sw = sw, op.sh = sh;
      std::copy(std::begin(c), std::end(c), op.corners);
      op.tint = tint;
      frames.back().ops.push_back(op);
    }
    inner_.drawQuad(t, sx, sy, sw, sh, c, tint);
  }
  void endFrame() override { inner_.endFrame(); }
  std::shared_ptr<Texture> snapshot() override { return keep(inner_.snapshot()); }
  bool writeScreenshot(const std::filesystem::path& png) override { return inner_.writeScreenshot(png); }
  bool beginStill(Color clear) override { return inner_.beginStill(clear); }
  std::shared_ptr<Texture> endStill() override { return keep(inner_.endStill()); }
  bool writePicture(const Texture& p, const std::filesystem::path& png) override { return inner_.writePicture(p, png); }
  bool drawsPixels() const override { return inner_.drawsPixels(); }

 private:
  // The recorded frames are drawn again long after the game let go of their texts.
  std::shared_ptr<Texture> keep(std::shared_ptr<Texture> t) {
    if (t) kept_.push_back(t);
    return t;
  }
  engine::Renderer& inner_;
  std::vector<std::shared_ptr<Texture>> kept_;
};

// The window as SDL's software renderer draws it: a surface of the window's format (what a
// 24-bit X display gives), drawn in the window renderer's mode.
class BenchBackend : public engine::Backend {
 public:
  explicit BenchBackend(Size size) : size_(size) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, size.w, size.h, 32, SDL_PIXELFORMAT_RGB888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!surface_ || !renderer_) {
      std::fprintf(stderr, "run_draw_bench: no software renderer: %s\n", SDL_GetError());
      std::exit(1);
    }
    draw_ = std::make_unique<engine::backends::SdlRenderer>(renderer_, engine::backends::SdlRenderer::Mode::Window,
                                                           surface_);
    recorder_ = std::make_unique<Recorder>(*draw_);
  }
  ~BenchBackend() override {
    recorder_.reset();
    draw_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  engine::Renderer& renderer() override { return *recorder_; }
  int pixelWidth() const override { return size_.w; }
  int pixelHeight() const override { return size_.h; }
  void pumpEvents(engine::Input&, const engine::Screen&) override {}
  bool wantsAudioDevice() const override { return false; }
  const char* name() const override { return "bench window"; }

  Recorder& recorder() { return *recorder_; }
  engine::backends::SdlRenderer& draw() { return *draw_; }
  SDL_Surface* surface() { return surface_; }

 private:
  Size size_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<engine::backends::SdlRenderer> draw_;
  std::unique_ptr<Recorder> recorder_;
};

// Pixels of the screen a frame covers, by kind.
struct Pixels {
  double cleared = 0, copied = 0, blended = 0;
};

// Area of the quad inside the screen and the clip (the quad is convex).
double coveredArea(const Vec2 (&c)[4], const Rect& within) {
  std::vector<Vec2> poly(std::begin(c), std::end(c));
  auto cut = [&](auto keep, auto cross) {
    std::vector<Vec2> out;
    for (size_t i = 0; i < poly.size(); ++i) {
      const Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
      if (keep(a)) out.push_back(a);
      if (keep(a) != keep(b)) out.push_back(cross(a, b));
    }
    poly = std::move(out);
  };
  auto atX = [](float x) {
    return [x](Vec2 a, Vec2 b) { return Vec2{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
  };
  auto atY = [](float y) {
    return [y](Vec2 a, Vec2 b) { return Vec2{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
  };
  cut([&](Vec2 p) { return p.x >= within.xMin; }, atX(within.xMin));
  cut([&](Vec2 p) { return p.x <= within.xMax; }, atX(within.xMax));
  cut([&](Vec2 p) { return p.y >= within.yMin; }, atY(within.yMin));
  cut([&](Vec2 p) { return p.y <= within.yMax; }, atY(within.yMax));
  double area = 0;
  for (size_t i = 0; i < poly.size(); ++i) {
    const Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
    area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return std::abs(area) / 2;
}

Pixels count(const Frame& f, Size size) {
  Pixels p;
  p.cleared = static_cast<double>(size.w) * size.h;
  const Rect screen{0, 0, static_cast<float>(size.w), static_cast<float>(size.h)};
  Rect clip = screen;
  for (const Op& op : f.ops) {
    if (op.clip) {
      clip = {std::max(screen.xMin, op.clipRect.xMin), std::max(screen.yMin, op.clipRect.yMin),
              std::min(screen.xMax, op.clipRect.xMax), std::min(screen.yMax, op.clipRect.yMax)};
      continue;
    }
    if (op.tint.a <= 0) continue;
    const double area = coveredArea(op.corners, clip);
    const auto* t = dynamic_cast<const engine::backends::SdlTexture*>(op.texture);
    const bool opaque = (t == nullptr || t->opaque) && op.tint.a >= 1.0f;
    (opaque ? p.copied : p.blended) += area;
  }
  return p;
}

// The floor's loops: flat buffers, no placement, no clipping, no format to read.
// Straight alpha over an opaque screen, exactly rounded: d + (s - d) * a / 255.
using U16x16 = uint16_t __attribute__((vector_size(32)));
using U8x16 = uint8_t __attribute__((vector_size(16)));

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define BENCH_ISA __attribute__((target_clones("avx2", "default")))
#else
#define BENCH_ISA
#endif

BENCH_ISA void blendFlat(uint32_t* dst, const uint32_t* src, size_t n) {
  // Four pixels a step: sixteen channels widened to 16 bits.
  size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    U8x16 s8, d8;
    std::memcpy(&s8, src + i, 16);
    std::memcpy(&d8, dst + i, 16);
    const U8x16 a8 = __builtin_shufflevector(s8, s8, 3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15);
    const U16x16 s = __builtin_convertvector(s8, U16x16), d = __builtin_convertvector(d8, U16x16);
    const U16x16 a = __builtin_convertvector(a8, U16x16);
    U16x16 t = s * a + d * (255 - a) + 128;
    t = (t + (t >> 8)) >> 8;
    const U8x16 out = __builtin_convertvector(t, U8x16);
    std::memcpy(dst + i, &out, 16);
  }
  for (; i < n; ++i) dst[i] = src[i];
}

struct Floor {
  // Four screens of source: a frame's copied and blended pixels each read pixels of their
  // own, as the pictures' are (about 2.5 screens a frame).
  std::vector<uint32_t> screen, source;
  explicit Floor(Size size) : screen(static_cast<size_t>(size.w) * size.h), source(screen.size() * 4) {
    for (size_t i = 0; i < source.size(); ++i)
      source[i] = static_cast<uint32_t>((i * 2654435761u) ^ (i << 24));  // every alpha
    std::memset(screen.data(), 1, screen.size() * 4);
  }
  // The frame's pixel counts, in passes over the screen (a count above one screen goes on
  // from the start), the source read on from where the last pass ended.
  void run(const Pixels& p) {
    const size_t n = screen.size();
    size_t from = 0;
    auto take = [&](size_t k) {
      if (from + k > source.size()) from = 0;
      const uint32_t* at = source.data() + from;
      from += k;
      return at;
    };
    std::memset(screen.data(), 0, static_cast<size_t>(p.cleared) * 4);
    for (size_t left = static_cast<size_t>(p.copied); left > 0;) {
      const size_t k = std::min(left, n);
      std::memcpy(screen.data(), take(k), k * 4);
      left -= k;
    }
    for (size_t left = static_cast<size_t>(p.blended); left > 0;) {
      const size_t k = std::min(left, n);
      blendFlat(screen.data(), take(k), k);
      left -= k;
    }
    benchmark::DoNotOptimize(screen.data());
    benchmark::ClobberMemory();
  }
};

// In the window, between two frames the present hands the frame to the display and the rest
// of the machine runs: what a frame reads comes from memory, not from the caches. Both the
// draw and the floor start each frame so, the caches filled with other bytes (outside the
// timing).
void coolCaches(benchmark::State& state) {
  static std::vector<uint64_t> other(size_t{64} << 17);  // 64 MiB, twice the largest cache here
  state.PauseTiming();
  for (size_t i = 0; i < other.size(); i += 8) other[i] += i;
  benchmark::DoNotOptimize(other.data());
  benchmark::ClobberMemory();
  state.ResumeTiming();
}

// A run of Road 66 played to its recorded frames at one size, kept for every benchmark.
struct RunFrames {
  explicit RunFrames(Size size) {
    engine::log::setLevel(engine::LogLevel::Error);
    dir = std::filesystem::temp_directory_path() /
          ("brunt-draw-bench-" + std::to_string(::getpid()) + "-" + std::to_string(size.w));
    std::filesystem::create_directories(dir);
    engine::EngineConfig config;
    config.dataDir = dir;
    config.assetRoot = assetRoot();
    config.seed = 7;
    sounds = std::make_unique<engine::AssetLocator>(config.assetRoot, std::nullopt);
    auto made = std::make_unique<BenchBackend>(size);
    backend = made.get();
    engine = std::make_unique<engine::Engine>(config, std::move(made), engine::makeNullAudio(*sounds));
    game::startGame(*engine, game::BootOptions{"route66"});
    for (int i = 0; i < kWarmFrames; ++i) engine->tick(true);
    backend->recorder().recording = true;
    for (int i = 0; i < kRecordedFrames; ++i) engine->tick(true);
    backend->recorder().recording = false;
    for (const Frame& f : backend->recorder().frames) {
      const Pixels p = count(f, size);
      pixels.push_back(p);
      mean.cleared += p.cleared / static_cast<double>(size.w * size.h);
      mean.copied += p.copied / static_cast<double>(size.w * size.h);
      mean.blended += p.blended / static_cast<double>(size.w * size.h);
    }
    const double n = static_cast<double>(std::max<size_t>(1, pixels.size()));
    mean = {mean.cleared / n, mean.copied / n, mean.blended / n};
  }
  ~RunFrames() {
    engine.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  void draw(size_t i) {
    const Frame& f = backend->recorder().frames[i % backend->recorder().frames.size()];
    auto& r = backend->draw();
    r.beginFrame(f.clear);
    for (const Op& op : f.ops) {
      if (op.clip)
        r.clipTo(op.clipRect);
      else
        r.drawQuad(op.texture, op.sx, op.sy, op.sw, op.sh, op.corners, op.tint);
    }
    r.endFrame();
    benchmark::DoNotOptimize(backend->surface()->pixels);
  }
  std::filesystem::path dir;
  std::unique_ptr<engine::AssetLocator> sounds;
  BenchBackend* backend = nullptr;
  std::unique_ptr<engine::Engine> engine;
  std::vector<Pixels> pixels;
  Pixels mean;  // in screens
};

RunFrames& runAt(int index) {
  static std::map<int, std::unique_ptr<RunFrames>> runs;
  auto& r = runs[index];
  if (!r) r = std::make_unique<RunFrames>(kSizes[index]);
  return *r;
}

// Every iteration draws a recorded frame and then runs the floor of the same frame, both
// timed here, so that a busy machine weighs on the two alike; the benchmark's own time is the
// draw's.
struct Paired {
  std::vector<double> draw, floor, ratio;  // ms, ms, draw / floor
};
Paired& pairedAt(int index) {
  static Paired paired[3];
  return paired[index];
}

void BM_RunFrame(benchmark::State& state) {
  const int index = static_cast<int>(state.range(0));
  RunFrames& run = runAt(index);
  if (run.pixels.empty()) {
    state.SkipWithError("no run frame was recorded");
    return;
  }
  Floor floor(kSizes[index]);
  Paired& paired = pairedAt(index);
  using Clock = std::chrono::steady_clock;
  auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
  size_t i = 0;
  for (auto _ : state) {
    coolCaches(state);
    const auto t0 = Clock::now();
    run.draw(i);
    const auto t1 = Clock::now();
    coolCaches(state);
    const auto t2 = Clock::now();
    floor.run(run.pixels[i % run.pixels.size()]);
    const auto t3 = Clock::now();
    ++i;
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    paired.draw.push_back(ms(t1 - t0));
    paired.floor.push_back(ms(t3 - t2));
    paired.ratio.push_back(ms(t1 - t0) / std::max(1e-6, ms(t3 - t2)));
  }
  state.counters["quads"] = static_cast<double>(run.backend->draw().quadsThisFrame());
  state.counters["blended"] = run.mean.blended;
  state.counters["copied"] = run.mean.copied;
  state.counters["stretchedMiB"] = static_cast<double>(run.backend->draw().stretchedBytes()) / (1 << 20);
}
BENCHMARK(BM_RunFrame)
    ->ArgName("size")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

void printRatios() {
  std::printf("\nRoad 66 run frame, medians of every frame drawn (ms): draw, its floor, draw / floor\n");
  for (int i = 0; i < 3; ++i) {
    const Paired& p = pairedAt(i);
    if (p.draw.empty()) continue;
    const auto& mean = runAt(i).mean;
    std::printf("%4d x %-4d  draw %6.3f  floor %6.3f  ratio %4.2fx   (%zu frames; screens a frame: %.2f blended, "
                "%.2f copied, %.2f cleared)\n",
                kSizes[i].w, kSizes[i].h, median(p.draw), median(p.floor), median(p.ratio), p.draw.size(), mean.blended,
                mean.copied, mean.cleared);
  }
}

}  // namespace

int main(int argc, char** argv) {
  SDL_SetMainReady();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  printRatios();
  benchmark::Shutdown();
  return 0;
}
