#pragma once
// The platform under the engine: a real window, an offscreen software renderer, or
// nothing at all. Created by the application, handed to the engine.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/input.hpp"
#include "engine/renderer.hpp"
#include "engine/screen.hpp"

namespace brunt::engine {

class Backend {
 public:
  virtual ~Backend() = default;
  virtual Renderer& renderer() = 0;
  // Output size in pixels (the window's drawable size).
  virtual int pixelWidth() const = 0;
  virtual int pixelHeight() const = 0;
  // Moves the platform's pending events into the input queue (content coordinates via
  // `screen`); window size changes update the output size.
  virtual void pumpEvents(Input& input, const Screen& screen) = 0;
  virtual void toggleFullscreen() {}
  // Whether the output fills the screen now (the window fullscreen, the page in the
  // browser's fullscreen); false for the headless backends.
  virtual bool fullscreen() const { return false; }
  // Asks for a new output size (a replayed window resize); false when this backend keeps
  // its size. The engine picks the new size up at the start of the next tick.
  virtual bool resizeOutput(int /*width*/, int /*height*/) { return false; }
  // Whether the output lost its picture since the last call (a window exposed, restored or
  // resized): the next frame is drawn even if nothing in it changed.
  virtual bool takeOutputLost() { return false; }
  // Waits until the next frame is due (the window keeps 30 frames a second; headless
  // backends return at once).
  virtual void waitForNextFrame() {}
  // The window's size (window units, the last size it had out of fullscreen) and whether it
  // is fullscreen, to be remembered for the next start; none for the headless backends.
  struct WindowState {
    int width = 0, height = 0;
    bool fullscreen = false;
  };
  virtual std::optional<WindowState> windowState() const { return std::nullopt; }
  // Feedback on a hit: a game controller's rumble (SDL's), or a phone's vibration in the
  // browser, at `strength` 0..1 for `ms` milliseconds. Whether the device has it: a pad
  // with rumble is plugged in, or the browser can vibrate. Headless: nothing, and false.
  virtual bool canRumble() const { return false; }
  virtual void rumble(float /*strength*/, int /*ms*/) {}
  // The mouse cursor: while `hideWhenStill` is on (a run or a mini-game plays) it hides,
  // shows again when the mouse moves and hides once more after kCursorStillMs without a
  // move; off, it always shows (the menus). cursorShown() is what the window shows now.
  virtual void setCursorHiding(bool /*hideWhenStill*/) {}
  virtual bool cursorShown() const { return true; }
  // The device a player is likely to use before they touched anything: a window on a
  // desktop, the mouse; a touch screen, the finger.
  virtual InputDevice initialDevice() const { return InputDevice::Touch; }
  // Whether sound should go to a real device.
  virtual bool wantsAudioDevice() const = 0;
  virtual const char* name() const = 0;
};

inline constexpr int kCursorStillMs = 2000;

// The cursor's rule, apart from any window so the tests can hold it to the clock.
class CursorRule {
 public:
  void setHiding(bool on, int64_t nowMs) {
    if (on && !hiding_) movedAtMs_ = nowMs - kCursorStillMs;  // hidden at once
    hiding_ = on;
  }
  void mouseMoved(int64_t nowMs) { movedAtMs_ = nowMs; }
  bool shown(int64_t nowMs) const { return !hiding_ || nowMs - movedAtMs_ < kCursorStillMs; }

 private:
  bool hiding_ = false;
  int64_t movedAtMs_ = 0;
};

// The smallest window the game is legible in; a window cannot be made smaller.
inline constexpr int kMinWindowWidth = 320, kMinWindowHeight = 240;

struct BackendOptions {
  int width = 1024, height = 768;
  // A window only: take the largest 4:3 size no bigger than width x height that fits the
  // display's usable area with the window's decorations, centred on it.
  bool fitToDisplay = false;
  bool fullscreen = false;
  std::string title = "The Brunt";
  std::filesystem::path icon;                                  // a PNG; empty: none
  std::optional<std::filesystem::path> controllerMappings;    // more pads, SDL's format
};

// The largest size of the content's 4:3 shape within maxW x maxH (whole pixels, at least 4 x 3).
void fitFourByThree(int maxW, int maxH, int& w, int& h);

std::unique_ptr<Backend> makeWindowBackend(const BackendOptions& options);     // throws on failure
std::unique_ptr<Backend> makeOffscreenBackend(const BackendOptions& options);  // software, in memory
std::unique_ptr<Backend> makeNullBackend(const BackendOptions& options);       // draws nothing

}  // namespace brunt::engine
