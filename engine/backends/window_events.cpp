#include "backends/window_events.hpp"

#include <algorithm>

namespace brunt::engine::backends {

Vec2 EventTranslator::pixelToContent(float px, float py, const Screen& screen) {
  return {screen.originX + px * screen.contentScaleX, screen.originY + py * screen.contentScaleY};
}

Vec2 EventTranslator::windowToContent(float wx, float wy, const Screen& screen) const {
  // High-density windows have more pixels than window units.
  const float sx = windowW_ > 0 ? static_cast<float>(screen.pixelWidth) / static_cast<float>(windowW_) : 1.0f;
  const float sy = windowH_ > 0 ? static_cast<float>(screen.pixelHeight) / static_cast<float>(windowH_) : 1.0f;
  return pixelToContent(wx * sx, wy * sy, screen);
}

int EventTranslator::fingerId(SDL_FingerID finger, bool landing) {
  if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
  if (!landing) return -1;
  auto taken = [this](int id) {
    return std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& entry) { return entry.second == id; });
  };
  int id = 1;
  while (taken(id)) ++id;
  fingers_[finger] = id;
  return id;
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
      if (event.type == SDL_FINGERUP) fingers_.erase(event.tfinger.fingerId);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool down = event.type == SDL_KEYDOWN;
      const SDL_Keycode sym = event.key.keysym.sym;
      const bool ctrl = (event.key.keysym.mod & KMOD_CTRL) != 0;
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
      if (!key.keyName.empty()) input.queueKey(key);
      break;
    }
    default:
      break;
  }
  return out;
}

}  // namespace brunt::engine::backends
