#pragma once
// Turns SDL's window events into the engine's input: the mouse is touch 0, each SDL
// finger is a further touch (1, 2, ... the smallest id free when it lands), keys keep SDL's
// key names, focus changes and the close button become system events. Points are turned
// into content coordinates through the letterbox of the current screen.
//
// F11 toggles fullscreen and Ctrl+Q asks to quit; both are the window's own keys and do
// not reach the game.
//
// Game controllers (SDL's game controller API and its mapping database, so any pad SDL
// knows has its buttons where a player expects them) are opened when they arrive, also
// while the game runs, and their buttons become keys named in engine/focus.hpp ("PadSouth",
// "PadUp", ...); the left stick past half way is the d-pad. A pad unplugged reads as a
// loss of focus: a run pauses as when the window loses it.
#include <SDL.h>

#include <map>

#include "engine/input.hpp"
#include "engine/screen.hpp"

namespace brunt::engine::backends {

class EventTranslator {
 public:
  struct Outcome {
    bool toggleFullscreen = false;
    bool resized = false;
    bool exposed = false;  // the window must be drawn again
  };
  // Window size in window coordinates (mouse events come in those) and the output in pixels.
  void setWindowSize(int windowW, int windowH) { windowW_ = windowW; windowH_ = windowH; }
  Outcome translate(const SDL_Event& event, Input& input, const Screen& screen);
  ~EventTranslator();
  EventTranslator() = default;
  EventTranslator(const EventTranslator&) = delete;
  EventTranslator& operator=(const EventTranslator&) = delete;
  size_t padCount() const { return pads_.size(); }
  // Whether a plugged pad can rumble, and a rumble of every such pad (strength 0..1).
  bool canRumble() const;
  void rumble(float strength, int ms);

  // Content coordinates of an output pixel.
  static Vec2 pixelToContent(float px, float py, const Screen& screen);

 private:
  Vec2 windowToContent(float wx, float wy, const Screen& screen) const;
  int fingerId(SDL_FingerID finger, bool landing);
  void padButton(const SDL_ControllerButtonEvent& b, Input& input);
  void padAxis(const SDL_ControllerAxisEvent& a, Input& input);
  struct Pad {
    SDL_GameController* controller = nullptr;
    int stickX = 0, stickY = 0;  // -1, 0, 1: the direction the left stick holds
  };
  int windowW_ = 0, windowH_ = 0;
  bool mouseDown_ = false;
  std::map<SDL_FingerID, int> fingers_;
  std::map<SDL_JoystickID, Pad> pads_;
};

}  // namespace brunt::engine::backends
