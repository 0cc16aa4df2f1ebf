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

}  // namespace brunt::engine
