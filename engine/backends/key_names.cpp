#include "engine/key_names.hpp"

#include <SDL.h>

#include <string>

#include "engine/focus.hpp"

namespace brunt::engine {

bool isKeyName(std::string_view name) {
  // A pad's buttons come as keys of their own names ("PadSouth"): a recording of a game
  // played with a pad holds them.
  static constexpr std::string_view kPadKeys[] = {
      pad::kSouth, pad::kEast,         pad::kWest,          pad::kNorth, pad::kStart, pad::kBack,
      pad::kUp,    pad::kLeftShoulder, pad::kRightShoulder, pad::kDown,  pad::kLeft,  pad::kRight,
  };
  for (std::string_view padKey : kPadKeys)
    if (name == padKey) return true;
  // SDL's table of names needs no initialised subsystem.
  return !name.empty() && SDL_GetKeyFromName(std::string(name).c_str()) != SDLK_UNKNOWN;
}

int keyCodeOf(std::string_view name) {
  if (name.empty()) return 0;
  return static_cast<int>(SDL_GetKeyFromName(std::string(name).c_str()));
}

std::string keyNameOf(int code) {
  if (code == SDLK_UNKNOWN) return {};
  const std::string name = SDL_GetKeyName(static_cast<SDL_Keycode>(code));
  // SDL names any code it has no name for by its character; only a real key comes back.
  return keyCodeOf(name) == code ? name : std::string{};
}

}  // namespace brunt::engine
