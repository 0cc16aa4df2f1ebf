/*
 * Checks fixture descriptions and, when they can be simulated, builds them on Box2D bodies,
 * turning content units into metres on the way. addFixture runs checkSize before it touches the
 * body, so a refused shape leaves the body as it was and the reason in `why`. fixtureProblem asks
 * the same check without a body, so its verdict matches the one addFixture acts on.
 */
#include "src/physics/fixture_shapes.hpp"

#include <cmath>

namespace brunt::engine::physics {

namespace {

// Twice the signed area of the triangle o, a, b: the sign tells which way the path turns at a, and
// zero means a straight line. For (0,0), (1,0), (0,1) it gives 1.
float cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// A convex polygon with some area, in metres; the solver would silently take the hull of
// anything else (or fall over on a degenerate one).
bool checkPolygon(const std::vector<Vec2>& points, b2Vec2 (&out)[b2_maxPolygonVertices], std::string& why) {
  const size_t n = points.size();
  if (n < 3 || n > b2_maxPolygonVertices) {
    why = "a polygon needs 3 to " + std::to_string(b2_maxPolygonVertices) + " vertices, got " + std::to_string(n);
    return false;
  }
  for (size_t i = 0; i < n; ++i) {
    if (!std::isfinite(points[i].x) || !std::isfinite(points[i].y)) {
      why = "a polygon vertex is not a finite number";
      return false;
    }
    out[i] = toMetres(points[i].x, points[i].y);
  }
  float area = 0;
  int turns = 0;
  for (size_t i = 0; i < n; ++i) {
    // The modulo closes the outline: with four points, i = 3 looks at points 3, 0 and 1.
    const b2Vec2 a = out[i], b = out[(i + 1) % n], c = out[(i + 2) % n];
    // The shoelace sum, twice the signed area. Its sign depends on the winding, so the test below
    // takes the absolute value and accepts both directions.
    area += a.x * b.y - b.x * a.y;
    const float turn = cross(a, b, c);
    // Nearly straight corners count as 0 and set no direction, so points along an edge are
    // accepted.
    const int sign = turn > 1e-9f ? 1 : (turn < -1e-9f ? -1 : 0);
    if (sign != 0) {
      if (turns != 0 && sign != turns) {
        why = "the polygon is not convex";
        return false;
      }
      turns = sign;
    }
  }
  // Below a square of a few slops the solver welds the vertices together.
  const float minArea = 4 * b2_linearSlop * b2_linearSlop;
  if (std::fabs(area) / 2 < minArea) {
    why = "the polygon has no area";
    return false;
  }
  return true;
}

}  // namespace

bool checkSize(const FixtureDef& def, std::string& why) {
  switch (def.shape) {
    case FixtureShape::Box:
      // Written as !(x > 0) because NaN fails that comparison and is refused too; infinity passes
      // it, hence the finite test.
      if (!(def.width > 0 && def.height > 0) || !std::isfinite(def.width) || !std::isfinite(def.height)) {
        why = "a box needs a positive width and height";
        return false;
      }
      return true;
    case FixtureShape::Circle:
      if (!(def.radius > 0) || !std::isfinite(def.radius)) {
        why = "a circle needs a positive radius";
        return false;
      }
      return true;
    case FixtureShape::Polygon: {
      b2Vec2 points[b2_maxPolygonVertices];
      return checkPolygon(def.vertices, points, why);
    }
  }
  why = "unknown shape";
  return false;
}

bool addFixture(b2Body& body, const FixtureDef& def, std::string& why) {
  if (!checkSize(def, why)) return false;
  b2FixtureDef fd;
  fd.density = def.density;
  fd.friction = def.friction;
  fd.restitution = def.bounce;
  fd.isSensor = def.isSensor;
  fd.filter.categoryBits = def.filter.categoryBits;
  fd.filter.maskBits = def.filter.maskBits;
  fd.filter.groupIndex = def.filter.groupIndex;

  // fd.shape points at these locals, so both must outlive the switch. CreateFixture clones the
  // shape, and they may go once it returns.
  b2PolygonShape polygon;
  b2CircleShape circle;
  switch (def.shape) {
    case FixtureShape::Box:
      // SetAsBox takes half sizes: a box 40 units wide hands over 20 units, in metres.
      polygon.SetAsBox(def.width / 2 / kUnitsPerMetre, def.height / 2 / kUnitsPerMetre,
                       toMetres(def.offsetX, def.offsetY), 0);
      fd.shape = &polygon;
      break;
    case FixtureShape::Polygon: {
      b2Vec2 points[b2_maxPolygonVertices];
      checkPolygon(def.vertices, points, why);  // fills the points; checked above
      polygon.Set(points, static_cast<int32>(def.vertices.size()));
      fd.shape = &polygon;
      break;
    }
    case FixtureShape::Circle:
      circle.m_radius = def.radius / kUnitsPerMetre;
      circle.m_p = toMetres(def.offsetX, def.offsetY);
      fd.shape = &circle;
      break;
  }
  body.CreateFixture(&fd);
  return true;
}

}  // namespace brunt::engine::physics

namespace brunt::engine {

std::string fixtureProblem(const FixtureDef& def) {
  std::string why;
  return physics::checkSize(def, why) ? std::string() : why;
}

}  // namespace brunt::engine
