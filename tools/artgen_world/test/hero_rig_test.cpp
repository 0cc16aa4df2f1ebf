// The rig's own judgement of where the hero's hands are: a fist over the face or one hidden
// behind the head is named, a clean pose passes, and the log sees every pose painted.
#include <gtest/gtest.h>

#include <cairo.h>

#include <string>
#include <vector>

#include "hero_rig.hpp"

namespace brunt::artgen {
namespace {

bool mentions(const std::vector<std::string>& faults, const std::string& part) {
  for (const std::string& f : faults)
    if (f.find(part) != std::string::npos) return true;
  return false;
}

HeroPose with(void (*change)(HeroPose&)) {
  HeroPose p;
  p.armFront = 20, p.elbowFront = 30;  // both arms low, well clear of the head
  p.armBack = -20, p.elbowBack = 30;
  change(p);
  return p;
}

TEST(HeroFaceClashes, NamesTheFaultOfEachPose) {
  struct Case {
    const char* what;
    HeroPose pose;
    const char* fault;  // nullptr: a clean pose
  };
  const Case cases[] = {
      {"arms low", with([](HeroPose&) {}), nullptr},
      // a flex with the forearm straight up in front of the face
      {"near fist up before the face", with([](HeroPose& p) { p.armFront = 60, p.elbowFront = 120; }),
       "front fist covers the face"},
      // the same flex pushed out in front of him clears it
      {"near fist out in front", with([](HeroPose& p) { p.lean = 0, p.armFront = 95, p.elbowFront = 50; }), nullptr},
      // a punch at chin height whose forearm runs across the mouth
      {"forearm across the mouth", with([](HeroPose& p) { p.lean = 26, p.headTilt = 4, p.armFront = 100, p.elbowFront = 18; }),
       "front forearm crosses the face"},
      // a boxer's far fist swung up to his cheek, painted under the head
      {"far fist behind the head", with([](HeroPose& p) { p.lean = 22, p.armBack = 70, p.elbowBack = 83; }),
       "back fist is hidden behind the head"},
      {"far fist painted over the head",
       with([](HeroPose& p) { p.lean = 0, p.armBack = -152, p.elbowBack = -8, p.backArmOverHead = true; }), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> faults = faceClashes(c.pose);
    if (c.fault) {
      EXPECT_TRUE(mentions(faults, c.fault)) << (faults.empty() ? std::string("no fault found") : faults.front());
    } else {
      EXPECT_TRUE(faults.empty()) << faults.front();
    }
  }
}

TEST(HeroFigure, FollowsThePoseIntoTheFrame) {
  HeroPose p;
  const HeroFigure a = heroFigure(p);
  p.hip.x += 10;
  const HeroFigure b = heroFigure(p);
  ASSERT_EQ(a.face.size(), b.face.size());
  EXPECT_NEAR(b.face[0].x - a.face[0].x, 10, 1e-9);
  EXPECT_NEAR(b.front.centre.x - a.front.centre.x, 10, 1e-9);
  // the face is in front of the back of the head, the head above the fists of a low pose
  EXPECT_GT(a.face[1].x, a.head[0].x);
  EXPECT_LT(a.head[2].y, a.front.centre.y);
  EXPECT_TRUE(a.front.overHead);
  EXPECT_FALSE(a.back.overHead);
}

TEST(HeroPoseLog, KeepsEveryPosePaintedWhileItLives) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* cr = cairo_create(s);
  HeroPose p;
  drawHero(cr, p);  // no log: nothing kept anywhere
  {
    HeroPoseLog log;
    p.armFront = 42;
    drawHero(cr, p);
    {
      HeroPoseLog inner;
      drawHero(cr, p);
      EXPECT_EQ(inner.poses().size(), 1u);
    }
    drawHero(cr, p);
    ASSERT_EQ(log.poses().size(), 2u);
    EXPECT_EQ(log.poses()[0].armFront, 42);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(s);
}

}  // namespace
}  // namespace brunt::artgen
