/*
 * Gives tests an engine with its own temporary folder, a way to read the log, and helpers to write
 * and inspect pictures. TestEngine keeps data and assets inside its TempDir and uses a fixed seed,
 * so tests share no files.
 */
#include "app_test_support.hpp"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace brunt::test {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "brunt-app-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so pattern holds the real folder name afterwards.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  // The error code form keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

engine::BackendOptions backendSize(int w, int h) {
  engine::BackendOptions o;
  o.width = w;
  o.height = h;
  return o;
}

TestEngine::TestEngine(std::unique_ptr<engine::Backend> backend) : sounds(dir.path() / "assets", std::nullopt) {
  engine::EngineConfig config;
  config.dataDir = dir.path() / "data";
  config.assetRoot = dir.path() / "assets";
  config.seed = 7;
  std::filesystem::create_directories(config.assetRoot);
  engine = std::make_unique<engine::Engine>(config, std::move(backend), engine::makeNullAudio(sounds));
}

// The engine goes first, while its folder and the sound locator still exist.
TestEngine::~TestEngine() { engine.reset(); }

void TestEngine::show(const std::string& name, LambdaScene::Create create) {
  auto& scenes = engine->scenes();
  scenes.registerScene(name, std::make_unique<LambdaScene>(std::move(create)));
  // A failed ASSERT leaves only this helper; the calling test carries on.
  ASSERT_TRUE(scenes.gotoScene(name));
  ASSERT_EQ(scenes.currentName(), name);
}

LogCapture::LogCapture() { engine::log::setSink(&LogCapture::sink, this); }
// This clears the sink instead of restoring an earlier one, so captures must not be nested.
LogCapture::~LogCapture() { engine::log::setSink(nullptr, nullptr); }

void LogCapture::sink(engine::LogLevel, std::string_view message, void* self) {
  static_cast<LogCapture*>(self)->lines_.emplace_back(message);
}

size_t LogCapture::count(const std::string& text) const {
  size_t n = 0;
  // Counts lines, not occurrences: a line holding the text twice adds 1.
  for (const auto& l : lines_) n += l.find(text) != std::string::npos ? 1 : 0;
  return n;
}

uint32_t pixelAt(SDL_Surface* surface, int x, int y) {
  Uint32 raw = 0;
  SDL_LockSurface(surface);
  // Rows are found by pitch because they may be padded. x and y are not checked and must lie
  // inside the surface.
  const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
  std::memcpy(&raw, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
  SDL_UnlockSurface(surface);
  Uint8 r = 0, g = 0, b = 0;
  SDL_GetRGB(raw, surface->format, &r, &g, &b);
  return (uint32_t{r} << 16) | (uint32_t{g} << 8) | uint32_t{b};
}

SDL_Surface* loadPng(const std::filesystem::path& file) {
  SDL_Surface* s = IMG_Load(file.c_str());
  if (!s) return nullptr;
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB888, 0);
  SDL_FreeSurface(s);
  return rgb;
}

void writePng(const std::filesystem::path& file, int w, int h, const std::function<uint32_t(int, int)>& colour,
              bool withAlpha) {
  std::filesystem::create_directories(file.parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_LockSurface(s);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint32_t c = colour(x, y);
      // Without alpha the top byte is forced to opaque: 0x00ff00 becomes 0xff00ff00. With alpha
      // the same value would be fully transparent.
      reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] = withAlpha ? c : 0xff000000u | c;
    }
  SDL_UnlockSurface(s);
  IMG_SavePNG(s, file.c_str());
  SDL_FreeSurface(s);
}

}  // namespace brunt::test
