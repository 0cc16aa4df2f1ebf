// The physics outline sets: the rows every copy of the data must keep, the scale factor, the
// fit of the free-fall game's outlines to their pictures, and broken files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics.hpp"
#include "game/minigames/outline_set.hpp"

namespace brunt::test {
namespace {

using engine::FixtureDef;
using engine::Vec2;
using game::OutlineSet;

// A failed build is reported here and yields an empty set, so callers need their own size checks
// before they index. EXPECT is used because ASSERT cannot return from a function that has a
// result.
OutlineSet built(const char* name, float scale = 1) {
  game::OutlineResult r = game::physicsData(name, scale);
  EXPECT_TRUE(r.ok()) << r.error;
  return r.ok() ? *r.set : OutlineSet{};
}

// The limits start inside out, so the first vertex sets all four. With no vertices xMin stays
// above xMax, and a test of the size then fails.
struct Extent {
  float xMin = 1e9f, xMax = -1e9f, yMin = 1e9f, yMax = -1e9f;
};

// Only vertices are measured; the radius of a circle adds nothing to the extent.
Extent extentOf(const std::vector<FixtureDef>& fixtures) {
  Extent e;
  for (const FixtureDef& f : fixtures)
    for (Vec2 v : f.vertices) {
      e.xMin = std::min(e.xMin, v.x);
      e.xMax = std::max(e.xMax, v.x);
      e.yMin = std::min(e.yMin, v.y);
      e.yMax = std::max(e.yMax, v.y);
    }
  return e;
}

// Order counts as well as position, since vertices are compared index by index. The size is
// asserted first to keep that loop in range. A failed ASSERT leaves only this helper, and the
// calling test goes on.
void expectVertices(const FixtureDef& f, std::vector<Vec2> want, const std::string& what) {
  ASSERT_EQ(f.shape, engine::FixtureShape::Polygon) << what;
  ASSERT_EQ(f.vertices.size(), want.size()) << what;
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_FLOAT_EQ(f.vertices[i].x, want[i].x) << what << " vertex " << i + 1;
    EXPECT_FLOAT_EQ(f.vertices[i].y, want[i].y) << what << " vertex " << i + 1;
  }
}

TEST(Outlines, TheTellingRowsOfBothSets) {
  const OutlineSet eight = built("8bitShape");
  const auto& idle = eight.get("8bitIdle");
  // The size must be known before idle[0] and idle[2] are read, and an empty list would let the
  // loop over the fixtures pass without checking anything.
  ASSERT_GT(idle.size(), 10u);
  expectVertices(idle[0], {{2, 12}, {9, 17}, {13, 22}, {2, 22}}, "8bitIdle fixture 1");
  expectVertices(idle[2], {{6, -13}, {-7, -22}, {6, -22}}, "8bitIdle fixture 3");
  for (const FixtureDef& f : idle) {
    EXPECT_EQ(f.density, 2);
    EXPECT_EQ(f.friction, 10);
    EXPECT_EQ(f.bounce, 0);
    EXPECT_FALSE(f.isSensor);
    EXPECT_EQ(f.filter.categoryBits, 1);
    EXPECT_EQ(f.filter.maskBits, 65535);
    EXPECT_EQ(f.filter.groupIndex, 0);
  }
  const Extent e = extentOf(idle);
  EXPECT_EQ(e.xMin, -13);
  EXPECT_EQ(e.xMax, 13);
  EXPECT_EQ(e.yMin, -22);
  EXPECT_EQ(e.yMax, 22);
  // Fixture numbers start at 1 and run to the size of the list. A fixture without a name gives an
  // empty string, while a number outside that range or an unknown body gives no value at all, so
  // the two answers must stay distinct.
  EXPECT_EQ(eight.getFixtureId("8bitIdle", 1), std::string());
  EXPECT_EQ(eight.getFixtureId("8bitIdle", idle.size()), std::string());
  EXPECT_FALSE(eight.getFixtureId("8bitIdle", 0));
  EXPECT_FALSE(eight.getFixtureId("8bitIdle", idle.size() + 1));
  EXPECT_FALSE(eight.getFixtureId("plane", 1));
  // An unknown body is not an error for get(): it gives an empty list.
  EXPECT_TRUE(eight.get("plane").empty());

  const OutlineSet shape = built("shape");
  const auto& car = shape.get("car");
  ASSERT_GT(car.size(), 9u);
  expectVertices(car[0], {{-108, 99}, {-102, 93}, {-102, 99}}, "shape car fixture 1");
  for (const FixtureDef& f : car) {
    EXPECT_EQ(f.density, 2);
    EXPECT_EQ(f.friction, 0);
    EXPECT_TRUE(f.isSensor);
  }
  // This outline is not centred on its origin: it reaches 188 to the left but 162 to the right,
  // 350 across in all. Centring it would move every piece against its picture.
  const Extent c = extentOf(car);
  EXPECT_EQ(c.xMin, -188);
  EXPECT_EQ(c.xMax, 162);
  EXPECT_EQ(c.yMin, -87);
  EXPECT_EQ(c.yMax, 105);
}

TEST(Outlines, NoFactorIsFactorOneAndFactorTwoDoublesEveryCoordinateOnce) {
  for (const char* name : {"8bitShape", "shape"}) {
    // The two builds at factor 2 come one after the other on purpose. If scaling changed data kept
    // between builds, an x of -13 would come out as -26 the first time and -52 the second.
    const OutlineSet plain = built(name), one = built(name, 1), first = built(name, 2), second = built(name, 2);
    // Without a body the loops below would compare nothing and pass.
    ASSERT_FALSE(plain.bodyNames().empty());
    EXPECT_EQ(plain.bodyNames(), one.bodyNames());
    for (const std::string& body : plain.bodyNames()) {
      const auto &a = plain.get(body), &b = one.get(body), &d1 = first.get(body), &d2 = second.get(body);
      ASSERT_EQ(a.size(), b.size());
      ASSERT_EQ(a.size(), d1.size());
      ASSERT_EQ(a.size(), d2.size());
      for (size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(a[i].vertices.size(), d1[i].vertices.size());
        for (size_t v = 0; v < a[i].vertices.size(); ++v) {
          EXPECT_EQ(a[i].vertices[v].x, b[i].vertices[v].x);
          EXPECT_EQ(a[i].vertices[v].y, b[i].vertices[v].y);
          // Exact equality is right here, because doubling a float of this size loses no digits.
          EXPECT_EQ(d1[i].vertices[v].x, 2 * a[i].vertices[v].x) << name << " " << body;
          EXPECT_EQ(d1[i].vertices[v].y, 2 * a[i].vertices[v].y) << name << " " << body;
          EXPECT_EQ(d2[i].vertices[v].x, d1[i].vertices[v].x) << "a second build does not scale twice";
          EXPECT_EQ(d2[i].vertices[v].y, d1[i].vertices[v].y);
        }
        EXPECT_EQ(d1[i].density, a[i].density) << "only lengths scale";
      }
    }
  }
  // Radii scale the same way.
  const char* circle = R"({"data": {"ball": [{"density": 1, "friction": 0, "bounce": 0, "radius": 7.5}]}})";
  const auto r1 = game::readOutlineSet(circle), r2 = game::readOutlineSet(circle, 2);
  // Both results are checked before either set is read through its pointer.
  ASSERT_TRUE(r1.ok() && r2.ok()) << r1.error << r2.error;
  EXPECT_EQ(r1.set->get("ball")[0].radius, 7.5f);
  EXPECT_EQ(r2.set->get("ball")[0].radius, 15.0f);
  EXPECT_EQ(r2.set->get("ball")[0].shape, engine::FixtureShape::Circle);
}

// The free-fall game's outlines lie within their pictures and cover most of them, and the
// world builds every fixture of every body.
TEST(Outlines, TheFallingThingsFitTheirPicturesAndTheWorldTakesEveryPiece) {
  const OutlineSet eight = built("8bitShape");
  struct Case {
    const char* body;
    float w, h;
  } cases[] = {{"car", 200, 111}, {"nerd_1", 60, 86}, {"heartUpgrade", 30, 37}};
  // Coordinates are taken from the picture's centre, so each side may reach half its size. For the
  // car of 200 by 111 that is 100 across and 55.5 down, and the outline must also span more than
  // 160 by 88.8, which catches one that is too small or at the wrong scale.
  for (const auto& c : cases) {
    const auto& fixtures = eight.get(c.body);
    ASSERT_FALSE(fixtures.empty()) << c.body;
    const Extent e = extentOf(fixtures);
    EXPECT_GE(e.xMin, -c.w / 2) << c.body;
    EXPECT_LE(e.xMax, c.w / 2) << c.body;
    EXPECT_GE(e.yMin, -c.h / 2) << c.body;
    EXPECT_LE(e.yMax, c.h / 2) << c.body;
    EXPECT_GT(e.xMax - e.xMin, 0.8f * c.w) << c.body;
    EXPECT_GT(e.yMax - e.yMin, 0.8f * c.h) << c.body;
  }
  // The world is never stepped, so gravity plays no part; only the building of the bodies is
  // tested.
  engine::PhysicsWorld world{Vec2{0, 20}};
  for (const char* set : {"8bitShape", "shape"}) {
    const OutlineSet s = built(set);
    for (const std::string& body : s.bodyNames()) {
      engine::BodyDef d;
      d.type = engine::BodyType::Static;
      d.fixtures = s.get(body);
      // A fixture the world refused would make its count smaller than the list it was given.
      EXPECT_EQ(world.addBody(d)->fixtureCount(), d.fixtures.size()) << set << " " << body;
    }
  }
}

TEST(Outlines, ABrokenFileIsAnErrorNamingTheBodyAndTheFixture) {
  // The sound fixture always comes first, so an error that names fixture 2 shows that the reader
  // counts from 1 and points at the broken one.
  const std::string good = R"({"density": 1, "friction": 0, "bounce": 0, "shape": [0, 0, 10, 0, 0, 10]})";
  // Wraps one fixture's text as the second of body "b": withSecond("3") gives a list holding the
  // good fixture and then the number 3.
  auto withSecond = [&](const std::string& fixture) {
    return R"({"data": {"b": [)" + good + "," + fixture + "]}}";
  };
  // Most cases break one rule in an otherwise good fixture. The shape refused as not convex has a
  // notch at (0, 5), the one with no area has its three points on one line, and the one with too
  // many corners has nine. A value of 1e39 is a fine double but lies beyond the largest float,
  // about 3.4e38.
  struct Case {
    std::string text;
    float scale;
    const char* error;
  } cases[] = {
      {"", 1, "not valid JSON"},
      {R"({"data": {"b": [)", 1, "not valid JSON"},
      {"[1, 2]", 1, "\"data\""},
      {R"({"data": {"b": {}}})", 1, "body \"b\": must be a list"},
      {R"({"data": {"b": []}})", 1, "body \"b\": must be a list of one or more"},
      {withSecond("3"), 1, "body \"b\", fixture 2: must be a record"},
      {withSecond(R"({"friction": 0, "bounce": 0, "shape": [0, 0, 10, 0, 0, 10]})"), 1, "fixture 2: \"density\" is missing"},
      {withSecond(R"({"density": -1, "friction": 0, "bounce": 0, "shape": [0, 0, 10, 0, 0, 10]})"), 1, "\"density\" must be"},
      {withSecond(R"({"density": 1, "friction": "no", "bounce": 0, "shape": [0, 0, 10, 0, 0, 10]})"), 1, "\"friction\" must be"},
      // Finite, but infinite once a float (found by the fuzzer).
      {withSecond(R"({"density": 1, "friction": 5.5e91, "bounce": 0, "shape": [0, 0, 10, 0, 0, 10]})"), 1, "\"friction\" must be"},
      {withSecond(R"({"density": 1e39, "friction": 0, "bounce": 0, "shape": [0, 0, 10, 0, 0, 10]})"), 1, "\"density\" must be"},
      {withSecond(R"({"density": 1, "friction": 0, "bounce": 0, "radius": 1e39})"), 1, "\"radius\" must be"},
      {withSecond(R"({"density": 1, "friction": 0, "bounce": 0})"), 1, "fixture 2: needs either"},
      {withSecond(R"({"density": 1, "friction": 0, "bounce": 0, "radius": 3, "shape": [0, 0, 10, 0, 0, 10]})"), 1, "needs either"},
      {withSecond(R"({"density": 1, "friction": 0, "bounce": 0, "shape": [0, 0, 10, 0, 0]})"), 1, "x, y pairs"},
      {withSecond(R"({"density": 1, "friction": 0, "bounce": 0, "shape": [0, 0, 10, "a", 0, 10]})"), 1, "vertex 2"},
      // The file's numbers are bounded, whatever the scale (found by the fuzzer: refused at
      // factor 1, taken at one half).
      {withSecond(R"({"density": 1, "friction": 0, "bounce": 0, "shape": [-108, 99, -102, 93, -1025559, 9]})"), 0.5f,
       "vertex 3 of \"shape\" must be numbers from -1000000 to 1000000"},
      {withSecond(R"({"density": 1, "friction": 0, "bounce": 0, "radius": 1500000})"), 0.5f, "\"radius\" must be"},
      {withSecond(R"({"density": 1, "friction": 0, "bounce": 0, "shape": [0, -20, 20, 20, 0, 5, -20, 20]})"), 1, "not convex"},
      {withSecond(R"({"density": 1, "friction": 0, "bounce": 0, "shape": [0, 0, 10, 0, 20, 0]})"), 1, "no area"},
      {withSecond(R"({"density": 1, "friction": 0, "bounce": 0, "shape": [0,-12, 5,-12, 12,-5, 12,5, 5,12, -5,12, -12,5, -12,-5, -8,-10]})"), 1, "3 to 8 vertices"},
      {withSecond(R"({"density": 1, "friction": 0, "bounce": 0, "radius": -2})"), 1, "\"radius\" must be"},
      {withSecond(R"({"density": 1, "friction": 0, "bounce": 0, "radius": 1e308})"), 10, "\"radius\" must be"},
      {withSecond(R"({"density": 1, "friction": 0, "bounce": 0, "isSensor": 1, "radius": 2})"), 1, "\"isSensor\""},
      {withSecond(R"({"density": 1, "friction": 0, "bounce": 0, "filter": {"maskBits": 70000}, "radius": 2})"), 1, "\"maskBits\""},
      {withSecond(R"({"density": 1, "friction": 0, "bounce": 0, "filter": {"groupIndex": 0.5}, "radius": 2})"), 1, "\"groupIndex\""},
      {withSecond(R"({"pe_fixture_id": 4, "density": 1, "friction": 0, "bounce": 0, "radius": 2})"), 1, "\"pe_fixture_id\""},
      {withSecond(good), 0, "scale factor"},
      {withSecond(good), NAN, "scale factor"},
  };
  for (const auto& c : cases) {
    const game::OutlineResult r = game::readOutlineSet(c.text, c.scale);
    EXPECT_FALSE(r.ok()) << c.text;
    // Only a part of the message is looked for, so each row quotes just the words that tell its
    // error from the others.
    EXPECT_NE(r.error.find(c.error), std::string::npos) << "got: " << r.error << "\nfor: " << c.text;
  }
  // The same wrapper with a good second fixture must read well, which shows that the failures
  // above come from the broken piece and not from the text around it.
  const game::OutlineResult fine = game::readOutlineSet(withSecond(good));
  ASSERT_TRUE(fine.ok()) << fine.error;
  EXPECT_EQ(fine.set->get("b").size(), 2u);
  EXPECT_NE(game::physicsData("plane").error.find("no outline set is named \"plane\""), std::string::npos);
}

// Every cut of a real file (a save that stopped half-way) reads as an error, never a crash.
TEST(Outlines, EveryTruncatedCopyOfARealSetIsAnError) {
  const auto text = game::outlineSetText("shape");
  ASSERT_TRUE(text);
  // The cuts start at the empty text and go up by three characters. The bound leaves out the copy
  // that lacks only its last character: if that is a line break, the JSON before it is still
  // whole. Writing n + 1 on the left also avoids taking 1 from an unsigned size of zero.
  for (size_t n = 0; n + 1 < text->size(); n += 3) {
    const game::OutlineResult r = game::readOutlineSet(text->substr(0, n));
    EXPECT_FALSE(r.ok()) << n;
    // A refusal has to come with a message, not just with a missing set.
    EXPECT_FALSE(r.error.empty()) << n;
  }
}

}  // namespace
}  // namespace brunt::test
