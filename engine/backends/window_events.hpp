#pragma once
// Turns SDL's window events into the engine's input: the mouse is touch 0, each SDL
// finger is a further touch (1, 2, ... the smallest id free when it lands), keys keep SDL's
// key names, focus changes and the close button become system events. Points are turned
// into content coordinates through the letterbox of the current screen.
//
// F11 toggles fullscreen and Ctrl+Q asks to quit; both are the window's own keys and do
// not reach the game.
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

  // Content coordinates of an output pixel.
  static Vec2 pixelToContent(float px, float py, const Screen& screen);

 private:
  Vec2 windowToContent(float wx, float wy, const Screen& screen) const;
  int fingerId(SDL_FingerID finger, bool landing);
  int windowW_ = 0, windowH_ = 0;
  bool mouseDown_ = false;
  std::map<SDL_FingerID, int> fingers_;
};

}  // namespace brunt::engine::backends
