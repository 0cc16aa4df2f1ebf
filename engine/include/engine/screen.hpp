#pragma once
// The content area is 512 x 384 (landscape), scaled uniformly to fit the output. A wider
// output gives a negative screen origin x and the screens draw into those side margins,
// up to the widest backdrop any screen draws (720 units); beyond that, and above and below
// the content on an output taller than 4:3, the bars stay black. The edges are those of
// what shows: the content's top and bottom, and the side margins up to that width.
#include <string>
#include <string_view>

#include "engine/geometry.hpp"

namespace brunt::engine {

inline constexpr float kContentWidth = 512;
inline constexpr float kContentHeight = 384;
// The widest backdrop a screen draws: side margins show up to it, not beyond.
inline constexpr float kWidestContent = 720;

struct Screen {
  int pixelWidth = 1024, pixelHeight = 768;
  float displayScale = 2;          // device pixels per content unit
  float contentScaleX = 0.5f;      // content units per device pixel
  float contentScaleY = 0.5f;
  float originX = 0, originY = 0;  // content coordinates of the output's top-left corner
  float viewableWidth = kContentWidth, viewableHeight = kContentHeight;

  // The edges of what shows, in content units.
  float leftEdge() const;
  float rightEdge() const { return viewableWidth - leftEdge(); }
  float topEdge() const;
  float bottomEdge() const { return viewableHeight - topEdge(); }
  Rect visibleArea() const { return {leftEdge(), topEdge(), rightEdge(), bottomEdge()}; }
  float centerX() const { return viewableWidth / 2; }
  float centerY() const { return viewableHeight / 2; }

  // Plain images take their "-x2" file at a display scale of 1.4 or more.
  bool useX2Images() const { return displayScale >= 1.4f; }
  // Sheets and frame lists take theirs when the content scale is below 0.7 on both axes.
  bool useX2Sheets() const { return contentScaleX < 0.7f && contentScaleY < 0.7f; }
};

// Letterbox metrics for an output of the given size in pixels.
Screen computeScreen(int pixelWidth, int pixelHeight);
// Screen built from an explicit content scale (for tests of the "-x2" rules).
Screen screenWithContentScale(float contentScale);
// "a/b.png" -> "a/b-x2.png"
std::string x2Name(std::string_view path);

}  // namespace brunt::engine
