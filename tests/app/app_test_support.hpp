#pragma once
// A small engine for the program's tests: a backend of the test's choice, null sound, a
// fresh data folder, and scenes built from a lambda.
#include <SDL.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace brunt::test {

// A folder removed when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// A scene whose create is a lambda; enter and exit are counted.
class LambdaScene : public engine::Scene {
 public:
  using Create = std::function<void(engine::Group& view, engine::Scene& self)>;
  explicit LambdaScene(Create create) : create_(std::move(create)) {}
  void create(engine::Group& view, const engine::SceneParams&) override { create_(view, *this); }

 private:
  Create create_;
};

struct TestEngine {
  explicit TestEngine(std::unique_ptr<engine::Backend> backend);
  ~TestEngine();
  // Registers a scene, switches to it and runs the switch through (it is current and
  // entered after this; the engine's clock is where the switch left it).
  void show(const std::string& name, LambdaScene::Create create);

  TempDir dir;
  engine::AssetLocator sounds;
  std::unique_ptr<engine::Engine> engine;
};

engine::BackendOptions backendSize(int w, int h);

// The log, captured for as long as the object lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  const std::vector<std::string>& lines() const { return lines_; }
  size_t count(const std::string& text) const;

 private:
  static void sink(engine::LogLevel, std::string_view message, void* self);
  std::vector<std::string> lines_;
};

// The colour of one pixel of a surface, as 0xRRGGBB.
uint32_t pixelAt(SDL_Surface* surface, int x, int y);
// A PNG decoded to an RGB surface (null when it cannot be read); free with SDL_FreeSurface.
SDL_Surface* loadPng(const std::filesystem::path& file);
// Writes a PNG of w x h, each pixel from the function: 0xRRGGBB (opaque), or 0xAARRGGBB
// with `withAlpha`.
void writePng(const std::filesystem::path& file, int w, int h, const std::function<uint32_t(int, int)>& colour,
              bool withAlpha = false);

}  // namespace brunt::test
