#pragma once
// The display configuration, fixed for the whole program. The engine keeps the content
// area, the letterbox, the frame rate and the "-x2" rules; the game names itself here.
#include <string_view>

#include "engine/screen.hpp"
#include "engine/time.hpp"

namespace brunt::game {

struct DisplayConfig {
  std::string_view applicationName = "The Brunt";
  std::string_view version = "1.1";
  float contentWidth = engine::kContentWidth;    // landscape: 512 wide,
  float contentHeight = engine::kContentHeight;  // 384 high
  int framesPerSecond = engine::kFramesPerSecond;
  bool antialiasing = true;
  float x2ImageScale = 1.4f;  // plain images take "-x2" from this display scale up
};

inline constexpr DisplayConfig kDisplayConfig{};

}  // namespace brunt::game
