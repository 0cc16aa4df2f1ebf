#include "engine/screen.hpp"

#include <algorithm>
#include <cmath>

namespace brunt::engine {

float Screen::leftEdge() const { return std::max(originX, (kContentWidth - kWidestContent) / 2); }

// Only the side margins are screen: a taller output keeps its bars above and below.
float Screen::topEdge() const { return std::max(originY, 0.0f); }

Screen computeScreen(int pixelWidth, int pixelHeight) {
  Screen s;
  s.pixelWidth = std::max(1, pixelWidth);
  s.pixelHeight = std::max(1, pixelHeight);
  const double w = s.pixelWidth, h = s.pixelHeight;
  // Uniform scale that fits the whole content area; the wider (or taller) axis gets margins
  // that are still drawn, reached through a negative origin.
  const double scale = std::min(w / kContentWidth, h / kContentHeight);
  s.displayScale = static_cast<float>(scale);
  s.contentScaleX = static_cast<float>(1.0 / scale);
  s.contentScaleY = s.contentScaleX;
  s.originX = static_cast<float>(-(w / scale - kContentWidth) / 2);
  s.originY = static_cast<float>(-(h / scale - kContentHeight) / 2);
  // A margin smaller than a rounding error is no margin.
  if (std::fabs(s.originX) < 1e-4f) s.originX = 0;
  if (std::fabs(s.originY) < 1e-4f) s.originY = 0;
  s.viewableWidth = kContentWidth;
  s.viewableHeight = kContentHeight;
  return s;
}

Screen screenWithContentScale(float contentScale) {
  Screen s;
  const float cs = contentScale > 0 ? contentScale : 1;
  s.contentScaleX = cs;
  s.contentScaleY = cs;
  s.displayScale = 1 / cs;
  s.pixelWidth = static_cast<int>(std::lround(kContentWidth / cs));
  s.pixelHeight = static_cast<int>(std::lround(kContentHeight / cs));
  s.originX = 0;
  s.originY = 0;
  return s;
}

std::string x2Name(std::string_view path) {
  const size_t slash = path.find_last_of('/');
  const size_t dot = path.find_last_of('.');
  const bool hasExt = dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash) &&
                      dot != (slash == std::string_view::npos ? 0 : slash + 1);
  std::string out;
  out.reserve(path.size() + 3);
  if (!hasExt) {
    out.append(path);
    out.append("-x2");
    return out;
  }
  out.append(path.substr(0, dot));
  out.append("-x2");
  out.append(path.substr(dot));
  return out;
}

}  // namespace brunt::engine
