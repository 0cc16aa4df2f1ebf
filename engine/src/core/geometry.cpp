#include "engine/geometry.hpp"

#include <cmath>

namespace brunt::engine {

namespace {

// Sine and cosine of an angle in degrees, exact at the quarter turns so that a sign
// rotated by 90 degrees lands on whole coordinates.
void sinCosDeg(float deg, double& s, double& c) {
  double turns = std::fmod(static_cast<double>(deg), 360.0);
  if (turns < 0) turns += 360.0;
  if (turns == 0.0) { s = 0; c = 1; return; }
  if (turns == 90.0) { s = 1; c = 0; return; }
  if (turns == 180.0) { s = 0; c = -1; return; }
  if (turns == 270.0) { s = -1; c = 0; return; }
  const double rad = turns * 3.14159265358979323846 / 180.0;
  s = std::sin(rad);
  c = std::cos(rad);
}

}  // namespace

Affine Affine::make(float x, float y, float rotationDeg, float sx, float sy) {
  double s = 0, c = 1;
  sinCosDeg(rotationDeg, s, c);
  // y grows downwards, so the usual counter-clockwise matrix turns clockwise on screen.
  Affine m;
  m.a = static_cast<float>(c * sx);
  m.b = static_cast<float>(s * sx);
  m.c = static_cast<float>(-s * sy);
  m.d = static_cast<float>(c * sy);
  m.tx = x;
  m.ty = y;
  return m;
}

Affine Affine::inverse() const {
  const double da = a, db = b, dc = c, dd = d, dtx = tx, dty = ty;
  const double det = da * dd - db * dc;
  if (det == 0.0 || !std::isfinite(det)) return {};
  const double inv = 1.0 / det;
  Affine m;
  m.a = static_cast<float>(dd * inv);
  m.b = static_cast<float>(-db * inv);
  m.c = static_cast<float>(-dc * inv);
  m.d = static_cast<float>(da * inv);
  m.tx = static_cast<float>((dc * dty - dd * dtx) * inv);
  m.ty = static_cast<float>((db * dtx - da * dty) * inv);
  return m;
}

}  // namespace brunt::engine
