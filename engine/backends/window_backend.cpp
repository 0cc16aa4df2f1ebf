// The desktop window: resizable, 1024 x 768 unless told otherwise, F11 for fullscreen, 30
// frames a second paced by the clock (not by the display's refresh, which differs between
// machines).
#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "backends/sdl_renderer.hpp"
#include "backends/window_events.hpp"
#include "engine/backend.hpp"
#include "engine/log.hpp"
#include "engine/time.hpp"

namespace brunt::engine {
namespace {

class WindowBackend : public Backend {
 public:
  explicit WindowBackend(const BackendOptions& options) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
      throw std::runtime_error(std::string("cannot start the video: ") + SDL_GetError());
    videoStarted_ = true;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (!window_) {
      const std::string why = SDL_GetError();
      SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
      throw std::runtime_error("cannot open the window: " + why);
    }
    // No vsync: the pacing below keeps 30 frames a second whatever the display's rate.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) {
      log::info(std::string("window: no accelerated renderer (") + SDL_GetError() + "), drawing in software");
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
      const std::string why = SDL_GetError();
      SDL_DestroyWindow(window_);
      SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
      throw std::runtime_error("cannot draw in the window: " + why);
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) log::info(std::string("window: renderer ") + info.name);
    draw_ = std::make_unique<backends::SdlRenderer>(renderer_, backends::SdlRenderer::Mode::Canvas);
    readSizes();
  }

  ~WindowBackend() override {
    draw_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }

  Renderer& renderer() override { return *draw_; }
  int pixelWidth() const override { return pixelW_; }
  int pixelHeight() const override { return pixelH_; }

  void pumpEvents(Input& input, const Screen& screen) override {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      const auto outcome = events_.translate(event, input, screen);
      if (outcome.toggleFullscreen) toggleFullscreen();
      if (outcome.resized) readSizes();
      if (outcome.exposed) outputLost_ = true;
    }
  }

  bool takeOutputLost() override { return std::exchange(outputLost_, false); }

  void toggleFullscreen() override {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
      log::warn(std::string("window: cannot change fullscreen: ") + SDL_GetError());
    readSizes();
    outputLost_ = true;
  }

  bool resizeOutput(int width, int height) override {
    if (width <= 0 || height <= 0) return false;
    SDL_SetWindowSize(window_, width, height);
    readSizes();
    return true;
  }

  void waitForNextFrame() override {
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const Uint64 now = SDL_GetPerformanceCounter();
    // Deadlines are counted from a base in whole frames, so rounding never drifts.
    auto deadline = [&](Uint64 n) { return base_ + n * freq / kFramesPerSecond; };
    ++paced_;
    if (base_ == 0 || now > deadline(paced_) + 3 * freq / kFramesPerSecond) {
      // First frame, or more than three frames late (a stall, a dragged window): start over.
      base_ = now;
      paced_ = 0;
      return;
    }
    const Uint64 due = deadline(paced_);
    while (true) {
      const Uint64 t = SDL_GetPerformanceCounter();
      if (t >= due) break;
      const Uint64 leftMs = (due - t) * 1000 / freq;
      if (leftMs > 1) SDL_Delay(static_cast<Uint32>(leftMs - 1));
    }
  }

  bool wantsAudioDevice() const override { return true; }
  const char* name() const override { return "window"; }

 private:
  void readSizes() {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    events_.setWindowSize(w, h);
    SDL_GetRendererOutputSize(renderer_, &pixelW_, &pixelH_);
  }

  bool videoStarted_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<backends::SdlRenderer> draw_;
  backends::EventTranslator events_;
  int pixelW_ = 0, pixelH_ = 0;
  Uint64 base_ = 0, paced_ = 0;
  bool outputLost_ = true;
};

}  // namespace

std::unique_ptr<Backend> makeWindowBackend(const BackendOptions& options) {
  return std::make_unique<WindowBackend>(options);
}

}  // namespace brunt::engine
