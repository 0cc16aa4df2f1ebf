/*
 * Takes SDL events one at a time: translate() queues what the game should see on Input and returns
 * in Outcome what the window itself has to do. The left mouse button and the fingers pass through
 * the coordinate helpers and come out as touches, while pad buttons and the left stick come out as
 * key events. Between calls it remembers the window size, whether the mouse button is down, the
 * finger ids and the open pads, so events have to arrive in the order SDL delivers them.
 */
#include "backends/window_events.hpp"

#include <algorithm>

#include "engine/focus.hpp"
#include "engine/log.hpp"

namespace brunt::engine::backends {

// The origin is the content coordinate of output pixel 0 and the scale is content units per pixel:
// with an origin of -40 and a scale of 0.5, pixel 100 lands at -40 + 50 = 10.
Vec2 EventTranslator::pixelToContent(float px, float py, const Screen& screen) {
  return {screen.originX + px * screen.contentScaleX, screen.originY + py * screen.contentScaleY};
}

// Scales window units up to output pixels first, then maps those to content. A window 800 units
// wide with 1600 pixels gives a factor of 2, so a mouse x of 100 becomes pixel 200. Until a window
// size is known the factor is 1, which also avoids dividing by zero.
Vec2 EventTranslator::windowToContent(float wx, float wy, const Screen& screen) const {
  // High-density windows have more pixels than window units.
  const float sx = windowW_ > 0 ? static_cast<float>(screen.pixelWidth) / static_cast<float>(windowW_) : 1.0f;
  const float sy = windowH_ > 0 ? static_cast<float>(screen.pixelHeight) / static_cast<float>(windowH_) : 1.0f;
  return pixelToContent(wx * sx, wy * sy, screen);
}

// A finger already in the map keeps its id; an unknown one gets an id only when it lands,
// otherwise the result is -1 and the caller drops the event.
int EventTranslator::fingerId(SDL_FingerID finger, bool landing) {
  if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
  if (!landing) return -1;
  auto taken = [this](int id) {
    return std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& entry) { return entry.second == id; });
  };
  // Starts at 1 because 0 is the mouse. With fingers 1 and 2 down, lifting 1 frees it, so the next
  // finger to land is 1 again, not 3.
  int id = 1;
  while (taken(id)) ++id;
  fingers_[finger] = id;
  return id;
}

bool EventTranslator::canRumble() const {
  return std::any_of(pads_.begin(), pads_.end(),
                     [](const auto& entry) { return SDL_GameControllerHasRumble(entry.second.controller) == SDL_TRUE; });
}

// The clamp keeps both products within 16 bits. A strength of 0.5 gives 32767 for the low motor
// and 19660 for the high one. A negative duration counts as 0, since the unsigned cast would turn
// it into a very long one.
void EventTranslator::rumble(float strength, int ms) {
  const float s = std::clamp(strength, 0.0f, 1.0f);
  // Both motors: the low one carries the weight of a hit, the high one its edge.
  const auto low = static_cast<Uint16>(s * 0xFFFF), high = static_cast<Uint16>(s * 0.6f * 0xFFFF);
  for (auto& [id, pad] : pads_) {
    if (SDL_GameControllerHasRumble(pad.controller) == SDL_TRUE)
      SDL_GameControllerRumble(pad.controller, low, high, static_cast<Uint32>(std::max(ms, 0)));
  }
}

// Unplugged pads have already been closed and erased, so what is left in the map is closed exactly
// once.
EventTranslator::~EventTranslator() {
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad.controller);
}

namespace {

// Null means the button has no key and padButton ignores it. The pointer loses the name's length,
// so the pad:: names must be null-terminated.
const char* padButtonName(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return pad::kSouth.data();
    case SDL_CONTROLLER_BUTTON_B: return pad::kEast.data();
    case SDL_CONTROLLER_BUTTON_X: return pad::kWest.data();
    case SDL_CONTROLLER_BUTTON_Y: return pad::kNorth.data();
    case SDL_CONTROLLER_BUTTON_START: return pad::kStart.data();
    case SDL_CONTROLLER_BUTTON_BACK: return pad::kBack.data();
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return pad::kLeftShoulder.data();
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return pad::kRightShoulder.data();
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return pad::kUp.data();
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return pad::kDown.data();
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return pad::kLeft.data();
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return pad::kRight.data();
    default: return nullptr;
  }
}

void queuePadKey(Input& input, std::string_view name, bool down) {
  KeyEvent key;
  key.keyName = std::string(name);
  key.down = down;
  input.queueKey(key);
}

// Past half way the stick holds a direction; it lets go below a third, so a stick resting
// near the line does not chatter.
int stickDirection(int was, Sint16 value) {
  constexpr int kOn = 16384, kOff = 10923;
  if (value >= kOn) return 1;
  if (value <= -kOn) return -1;
  // Multiplying by the held direction makes one test serve both sides. At 12000 a stick already
  // held at 1 stays there, but one at rest stays at 0; held at -1, a value of -12000 gives 12000
  // and holds too.
  if (was != 0 && value * was >= kOff) return was;
  return 0;
}

}  // namespace

void EventTranslator::padButton(const SDL_ControllerButtonEvent& b, Input& input) {
  if (pads_.find(b.which) == pads_.end()) return;
  if (const char* name = padButtonName(b.button)) queuePadKey(input, name, b.state == SDL_PRESSED);
}

// Turns the stick's stream of positions into key presses and releases, queueing only when the
// direction changes. The other axes (right stick, triggers) are ignored.
void EventTranslator::padAxis(const SDL_ControllerAxisEvent& a, Input& input) {
  auto it = pads_.find(a.which);
  if (it == pads_.end()) return;
  Pad& p = it->second;
  const bool horizontal = a.axis == SDL_CONTROLLER_AXIS_LEFTX;
  if (!horizontal && a.axis != SDL_CONTROLLER_AXIS_LEFTY) return;
  int& held = horizontal ? p.stickX : p.stickY;
  const int now = stickDirection(held, a.value);
  if (now == held) return;
  const std::string_view negative = horizontal ? pad::kLeft : pad::kUp;
  const std::string_view positive = horizontal ? pad::kRight : pad::kDown;
  // The old direction is released before the new one is pressed, so a stick flicked from left to
  // right in a single event never has both keys down.
  if (held != 0) queuePadKey(input, held < 0 ? negative : positive, false);
  if (now != 0) queuePadKey(input, now < 0 ? negative : positive, true);
  held = now;
}

EventTranslator::Outcome EventTranslator::translate(const SDL_Event& event, Input& input, const Screen& screen) {
  Outcome out;
  switch (event.type) {
    case SDL_QUIT:
      input.queueSystem(SystemEvent::QuitRequested);
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
          input.queueSystem(SystemEvent::FocusLost);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          input.queueSystem(SystemEvent::FocusGained);
          break;
        // SDL sends this for resizes by the user and by the program alike. Storing the size at
        // once lets mouse events later in the same queue scale correctly.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          windowW_ = event.window.data1;
          windowH_ = event.window.data2;
          out.resized = true;
          out.exposed = true;
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
          out.exposed = true;
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Mouse events SDL makes up from fingers would be the same touch twice.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      // The flag pairs each Began with one Ended: a second press while down, or a release whose
      // press was not seen, queues nothing.
      if (event.type == SDL_MOUSEBUTTONDOWN && !mouseDown_) {
        mouseDown_ = true;
        const Vec2 p = windowToContent(static_cast<float>(event.button.x), static_cast<float>(event.button.y), screen);
        input.queueTouch(TouchPhase::Began, 0, p.x, p.y);
      } else if (event.type == SDL_MOUSEBUTTONUP && mouseDown_) {
        mouseDown_ = false;
        const Vec2 p = windowToContent(static_cast<float>(event.button.x), static_cast<float>(event.button.y), screen);
        input.queueTouch(TouchPhase::Ended, 0, p.x, p.y);
      }
      break;
    case SDL_MOUSEMOTION:
      // Moving the mouse with the button up is no touch.
      if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
      {
        const Vec2 p = windowToContent(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y), screen);
        input.queueTouch(TouchPhase::Moved, 0, p.x, p.y);
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const bool landing = event.type == SDL_FINGERDOWN;
      const int id = fingerId(event.tfinger.fingerId, landing);
      if (id < 0) break;  // a finger that landed before the window saw it
      // Finger positions are fractions of the window.
      const Vec2 p = pixelToContent(event.tfinger.x * static_cast<float>(screen.pixelWidth),
                                    event.tfinger.y * static_cast<float>(screen.pixelHeight), screen);
      const TouchPhase phase = landing                           ? TouchPhase::Began
                               : event.type == SDL_FINGERMOTION ? TouchPhase::Moved
                                                                : TouchPhase::Ended;
      input.queueTouch(phase, id, p.x, p.y);
      // Erased only after the Ended touch is queued; from here on the id is free for another
      // finger.
      if (event.type == SDL_FINGERUP) fingers_.erase(event.tfinger.fingerId);
      break;
    }
    case SDL_CONTROLLERDEVICEADDED: {
      // `which` is the device index here; the events after it carry the instance id.
      SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
      if (!controller) {
        log::warn(std::string("pad: cannot open it: ") + SDL_GetError());
        break;
      }
      const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
      // Opening a pad twice returns the same controller with a raised reference count, so this
      // close only gives back the extra reference.
      if (pads_.count(id) != 0) {
        SDL_GameControllerClose(controller);  // already open (listed at start and announced)
        break;
      }
      pads_[id].controller = controller;
      const char* name = SDL_GameControllerName(controller);
      log::info(std::string("pad: ") + (name ? name : "a game controller") + " plugged in");
      break;
    }
    // Here the event carries the instance id, the key of the map. A pad that was never opened does
    // not cause a loss of focus.
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto it = pads_.find(event.cdevice.which);
      if (it == pads_.end()) break;
      SDL_GameControllerClose(it->second.controller);
      pads_.erase(it);
      log::info("pad: unplugged");
      input.queueSystem(SystemEvent::FocusLost);
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      padButton(event.cbutton, input);
      break;
    case SDL_CONTROLLERAXISMOTION:
      padAxis(event.caxis, input);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool down = event.type == SDL_KEYDOWN;
      const SDL_Keycode sym = event.key.keysym.sym;
      const bool ctrl = (event.key.keysym.mod & KMOD_CTRL) != 0;
      // Press and release both stop here. Repeats are ignored, or holding the key would keep
      // switching back and forth.
      if (sym == SDLK_F11) {
        out.toggleFullscreen = down && event.key.repeat == 0;
        break;
      }
      if (sym == SDLK_q && ctrl) {
        if (down && event.key.repeat == 0) input.queueSystem(SystemEvent::QuitRequested);
        break;
      }
      KeyEvent key;
      key.keyName = SDL_GetKeyName(sym);
      key.down = down;
      key.repeat = event.key.repeat != 0;
      key.ctrl = ctrl;
      // SDL gives an empty name for a key it has no name for; such a key is dropped.
      if (!key.keyName.empty()) input.queueKey(key);
      break;
    }
    default:
      break;
  }
  return out;
}

}  // namespace brunt::engine::backends
