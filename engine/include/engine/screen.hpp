#pragma once
// The content area is 512 x 384 (landscape), scaled uniformly to fit the output and
// drawn into the margins too. A wider output gives a negative screen origin x.
#include <string>
#include <string_view>

namespace brunt::engine {

inline constexpr float kContentWidth = 512;
inline constexpr float kContentHeight = 384;

struct Screen {
  int pixelWidth = 1024, pixelHeight = 768;
  float displayScale = 2;          // device pixels per content unit
  float contentScaleX = 0.5f;      // content units per device pixel
  float contentScaleY = 0.5f;
  float originX = 0, originY = 0;  // content coordinates of the output's top-left corner
  float viewableWidth = kContentWidth, viewableHeight = kContentHeight;

  float leftEdge() const { return originX; }
  float rightEdge() const { return viewableWidth - originX; }
  float topEdge() const { return originY; }
  float bottomEdge() const { return viewableHeight - originY; }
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
