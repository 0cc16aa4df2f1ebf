#pragma once
// Plain geometry of the content space: points, rectangles, colours and 2D affine maps.
// Content units, y grows downwards, rotation in degrees clockwise.
#include <array>
#include <cstdint>

namespace brunt::engine {

struct Vec2 {
  float x = 0;
  float y = 0;
};

// A rectangle by its edges, as bounding boxes are reported.
struct Rect {
  float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  float width() const { return xMax - xMin; }
  float height() const { return yMax - yMin; }
  bool contains(Vec2 p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
  bool intersects(const Rect& o) const {
    return xMin < o.xMax && o.xMin < xMax && yMin < o.yMax && o.yMin < yMax;
  }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
};

// | a c tx |
// | b d ty |   maps local (x, y) to parent (a x + c y + tx, b x + d y + ty)
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // this ∘ o: first o, then this.
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Affine inverse() const;  // identity when singular
  // Translate to (x, y), rotate clockwise by degrees, scale by (sx, sy): T * R * S.
  static Affine make(float x, float y, float rotationDeg, float sx, float sy);
};

}  // namespace brunt::engine
