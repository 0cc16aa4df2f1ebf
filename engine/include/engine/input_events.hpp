#pragma once
// What a touch, a tap or a key tells its listeners. Coordinates are content coordinates.
#include <cstdint>
#include <string>

namespace brunt::engine {

class DisplayObject;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchEvent {
  TouchPhase phase = TouchPhase::Began;
  float x = 0, y = 0;
  float xStart = 0, yStart = 0;
  int id = 0;                       // mouse is touch 0; fingers are 1, 2, ...
  DisplayObject* target = nullptr;  // the object whose listener is called; null for screen-wide
};

struct TapEvent {
  float x = 0, y = 0;
  int id = 0;
  DisplayObject* target = nullptr;
};

// Key names are SDL's key names ("Space", "Up", "Right", "D", "Escape", "F11", ...).
struct KeyEvent {
  std::string keyName;
  bool down = true;
  bool repeat = false;
  bool ctrl = false;
};

enum class SystemEvent { FocusLost, FocusGained, QuitRequested };

}  // namespace brunt::engine
