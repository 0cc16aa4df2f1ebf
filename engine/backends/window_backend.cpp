// The desktop window: resizable, as large as the display comfortably takes (or the size
// asked for), F11 for fullscreen, 30 frames a second paced by the clock (not by the
// display's refresh, which differs between machines), game controllers plugged in at any
// time.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include "backends/pad_mappings.hpp"
#include "backends/sdl_renderer.hpp"
#include "backends/window_events.hpp"
#include "engine/backend.hpp"
#include "engine/log.hpp"
#include "engine/time.hpp"

namespace brunt::engine {

void fitFourByThree(int maxW, int maxH, int& w, int& h) {
  const int units = std::max(1, std::min(maxW / 4, maxH / 3));
  w = units * 4;
  h = units * 3;
}

namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;

class WindowBackend : public Backend {
 public:
  explicit WindowBackend(const BackendOptions& options) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // A pad keeps working while the window is behind another one (a pause screen waits).
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(kSubsystems) != 0) {
      // No pads is no reason to play without a window.
      log::warn(std::string("pad: no game controllers (") + SDL_GetError() + ")");
      if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("cannot start the video: ") + SDL_GetError());
      subsystems_ = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    } else {
      subsystems_ = kSubsystems;
    }
    // The pads plugged in already get their mappings now; the others as they arrive.
    if (options.controllerMappings && SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0 &&
        mappings_.load(*options.controllerMappings))
      for (int i = 0; i < SDL_NumJoysticks(); ++i) mappings_.addFor(i);

    int w = options.width, h = options.height;
    if (options.fitToDisplay) fitToUsableArea(w, h, 0, 0);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) {
      const std::string why = SDL_GetError();
      SDL_QuitSubSystem(subsystems_);
      throw std::runtime_error("cannot open the window: " + why);
    }
    // Smaller, the game is no longer legible (and a window shrunk to 1 x 1 would be
    // remembered for every later start).
    SDL_SetWindowMinimumSize(window_, kMinWindowWidth, kMinWindowHeight);
    setIcon(options.icon);
    SDL_ShowWindow(window_);
    if (options.fitToDisplay) {
      // The decorations are known once the window is mapped: shrink to fit them too.
      int top = 0, left = 0, bottom = 0, right = 0;
      if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0 && top + left + bottom + right > 0) {
        int fw = options.width, fh = options.height;
        fitToUsableArea(fw, fh, left + right, top + bottom);
        if (fw != w || fh != h) {
          SDL_SetWindowSize(window_, fw, fh);
          SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
      }
    }
    if (options.fullscreen && SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
      log::warn(std::string("window: cannot go fullscreen: ") + SDL_GetError());
    // No vsync: the pacing below keeps 30 frames a second whatever the display's rate.
    // SDL's software renderer puts its frames straight on the window (below): also when it
    // is asked for by name (SDL_RENDER_DRIVER=software).
    if (const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER); driver && SDL_strcasecmp(driver, "software") == 0)
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (renderer_ && SDL_GetHint(SDL_HINT_RENDER_DRIVER) == nullptr) {
      if (const std::string gl = softwareOpenGl(); !gl.empty()) {
        // An OpenGL that rasterises on the processor (no graphics card, a remote desktop)
        // costs several times what SDL's own software renderer does for the same frames.
        log::info("window: OpenGL draws on the processor here (" + gl + "): drawing with SDL's software renderer");
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
      }
    } else if (!renderer_) {
      log::info(std::string("window: no accelerated renderer (") + SDL_GetError() + "), drawing in software");
    }
    if (!renderer_) {
      // The software renderer puts its frames straight on the window; left to itself SDL
      // may route them through OpenGL, which here would be that slow rasteriser again
      // (SDL_FRAMEBUFFER_ACCELERATION set outside still has the last word).
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
      const std::string why = SDL_GetError();
      SDL_DestroyWindow(window_);
      SDL_QuitSubSystem(subsystems_);
      throw std::runtime_error("cannot draw in the window: " + why);
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) log::info(std::string("window: renderer ") + info.name);
    draw_ = std::make_unique<backends::SdlRenderer>(renderer_, backends::SdlRenderer::Mode::Window);
    SDL_GetWindowSize(window_, &windowedW_, &windowedH_);
    if (options.fullscreen) {
      windowedW_ = w;
      windowedH_ = h;
    }
    readSizes();
  }

  ~WindowBackend() override {
    draw_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (subsystems_ != 0) SDL_QuitSubSystem(subsystems_);
  }

  Renderer& renderer() override { return *draw_; }
  int pixelWidth() const override { return pixelW_; }
  int pixelHeight() const override { return pixelH_; }

  void pumpEvents(Input& input, const Screen& screen) override {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_MOUSEMOTION && event.motion.which != SDL_TOUCH_MOUSEID) cursor_.mouseMoved(nowMs());
      if (event.type == SDL_JOYDEVICEADDED && mappings_.addFor(event.jdevice.which) > 0 &&
          SDL_IsGameController(event.jdevice.which)) {
        // SDL told of the pad before it had its mapping: it is a game controller now.
        SDL_Event added{};
        added.type = SDL_CONTROLLERDEVICEADDED;
        added.cdevice.which = event.jdevice.which;
        events_.translate(added, input, screen);
      }
      const auto outcome = events_.translate(event, input, screen);
      if (outcome.toggleFullscreen) toggleFullscreen();
      if (outcome.resized) readSizes();
      if (outcome.exposed) outputLost_ = true;
    }
  }

  bool fullscreen() const override { return isFullscreen(); }
  bool canRumble() const override { return events_.canRumble(); }
  void rumble(float strength, int ms) override { events_.rumble(strength, ms); }

  void setCursorHiding(bool hideWhenStill) override {
    const int64_t now = nowMs();
    cursor_.setHiding(hideWhenStill, now);
    const bool shown = cursor_.shown(now);
    if (shown != cursorShown_) {
      SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
      cursorShown_ = shown;
    }
  }
  bool cursorShown() const override { return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE; }

  InputDevice initialDevice() const override {
    return SDL_GetNumTouchDevices() > 0 ? InputDevice::Touch : InputDevice::Mouse;
  }

  bool takeOutputLost() override { return std::exchange(outputLost_, false); }

  void toggleFullscreen() override {
    const bool full = isFullscreen();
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

  std::optional<WindowState> windowState() const override {
    return WindowState{windowedW_, windowedH_, isFullscreen()};
  }

  void waitForNextFrame() override {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point now = Clock::now();
    // Deadlines are counted from a base in whole frames, so rounding never drifts.
    auto deadline = [&](int64_t n) { return base_ + std::chrono::microseconds(frameToMicros(n)); };
    ++paced_;
    if (!started_ || now > deadline(paced_ + 3)) {
      // First frame, or more than three frames late (a stall, a dragged window): start over.
      started_ = true;
      base_ = now;
      paced_ = 0;
      return;
    }
    // The kernel wakes us within a fraction of a millisecond; spinning through the last one
    // cost a few per cent of a core on screens where nothing moves.
    std::this_thread::sleep_until(deadline(paced_));
  }

  bool wantsAudioDevice() const override { return true; }
  const char* name() const override { return "window"; }

 private:
  bool isFullscreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
  }

  // The name of the OpenGL renderer when it is one that rasterises on the processor (Mesa's
  // llvmpipe, softpipe, swrast), empty otherwise (a graphics card, or no OpenGL renderer).
  std::string softwareOpenGl() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || std::string_view(info.name).find("opengl") == std::string_view::npos)
      return {};
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (getString == nullptr || SDL_GL_GetCurrentContext() == nullptr) return {};
    const unsigned char* name = getString(kGlRenderer);
    if (name == nullptr) return {};
    const std::string text(reinterpret_cast<const char*>(name));
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
      if (text.find(soft) != std::string::npos) return text;
    return {};
  }

  // w x h is the most wanted; it becomes the largest 4:3 size that fits the usable area of
  // the first display less the decorations.
  static void fitToUsableArea(int& w, int& h, int decoW, int decoH) {
    SDL_Rect usable{0, 0, w, h};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
    fitFourByThree(std::min(w, usable.w - decoW), std::min(h, usable.h - decoH), w, h);
  }

  void setIcon(const std::filesystem::path& icon) {
    if (icon.empty()) return;
    SDL_Surface* s = IMG_Load(icon.c_str());
    if (!s) {
      log::warn("window: icon " + icon.string() + " unreadable: " + IMG_GetError());
      return;
    }
    SDL_SetWindowIcon(window_, s);
    SDL_FreeSurface(s);
  }

  void readSizes() {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    events_.setWindowSize(w, h);
    if (!isFullscreen() && w > 0 && h > 0) {
      windowedW_ = w;
      windowedH_ = h;
    }
    SDL_GetRendererOutputSize(renderer_, &pixelW_, &pixelH_);
  }

  Uint32 subsystems_ = 0;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<backends::SdlRenderer> draw_;
  backends::EventTranslator events_;
  backends::PadMappings mappings_;
  int pixelW_ = 0, pixelH_ = 0;
  int windowedW_ = 0, windowedH_ = 0;
  std::chrono::steady_clock::time_point base_;
  int64_t paced_ = 0;
  bool started_ = false;
  bool outputLost_ = true;
  CursorRule cursor_;
  bool cursorShown_ = true;
  static int64_t nowMs() { return static_cast<int64_t>(SDL_GetTicks64()); }
};

}  // namespace

std::unique_ptr<Backend> makeWindowBackend(const BackendOptions& options) {
  return std::make_unique<WindowBackend>(options);
}

}  // namespace brunt::engine
