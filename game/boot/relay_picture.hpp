#pragma once
// The still picture both relays show while the next scene is made ready.
#include "engine/engine.hpp"

namespace brunt::game {

inline void showRelayPicture(engine::Engine& engine, engine::Group& view) {
  auto* picture = engine.display().newImage(view, "interface/loading.png", 700, 384);
  picture->name = "loading";
  picture->x = engine.screen().centerX();
  picture->y = engine.screen().centerY();
}

}  // namespace brunt::game
