#pragma once
// A display over the fake renderer without the rest of the engine, on a clock the test
// moves itself.
#include <filesystem>
#include <memory>

#include "engine/animation.hpp"
#include "engine/display_context.hpp"
#include "engine/support/fake_renderer.hpp"
#include "engine/time.hpp"

namespace brunt::engine::testing {

struct DisplayWorld {
  explicit DisplayWorld(Screen s = computeScreen(1024, 768), std::filesystem::path assetRoot = "/nonexistent")
      : screen(s), assets(std::move(assetRoot), std::nullopt) {
    display = std::make_unique<Display>(renderer, assets, screen, now, tweens);
  }
  ~DisplayWorld() { display.reset(); }

  void setFrame(int64_t frame) { now = frameToMicros(frame); }

  int64_t now = 0;
  FakeRenderer renderer;
  Screen screen;
  AssetLocator assets;
  Tweens tweens{now};
  Timers timers{now};
  std::unique_ptr<Display> display;
  Group& stage() { return display->stage(); }
};

}  // namespace brunt::engine::testing
