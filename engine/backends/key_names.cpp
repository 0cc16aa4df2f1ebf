#include "engine/key_names.hpp"

#include <SDL.h>

#include <string>

namespace brunt::engine {

bool isKeyName(std::string_view name) {
  // SDL's table of names needs no initialised subsystem.
  return !name.empty() && SDL_GetKeyFromName(std::string(name).c_str()) != SDLK_UNKNOWN;
}

}  // namespace brunt::engine
