#include "hero_rig.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace brunt::artgen {
namespace {

constexpr double kThigh = 21, kShin = 20;
constexpr double kUpperArm = 18, kForearm = 17;
constexpr double kTorso = 37;

struct Limb {
  Pt root, joint, end;
  double endAngle;  // world angle of the lower segment
};

Limb solve(Pt root, double angle, double bend, double upper, double lower) {
  Limb l;
  l.root = root;
  l.joint = root + limbDir(angle, upper);
  l.endAngle = angle + bend;
  l.end = l.joint + limbDir(l.endAngle, lower);
  return l;
}

// The boot in its own frame: u along the foot (toe forward), v down.
const std::vector<Pt>& bootShape() {
  static const std::vector<Pt> pts{{-6, -7}, {5, -6}, {12, -2}, {16, 3}, {15, 8}, {-7, 8}, {-8, 1}};
  return pts;
}

std::vector<Pt> bootAt(Pt ankle, double shinAngle, double footAngle) {
  const Pt down = limbDir(shinAngle);
  const Pt fwd = rotated(down, -90 + footAngle);
  const Pt dn = rotated(fwd, 90);
  std::vector<Pt> out;
  for (const Pt& p : bootShape()) out.push_back(ankle + fwd * p.x + dn * p.y);
  return out;
}

double lowestOf(const std::vector<Pt>& pts) {
  double m = -1e9;
  for (const Pt& p : pts) m = std::max(m, p.y);
  return m;
}

void drawLeg(cairo_t* cr, const Limb& l, const std::vector<Pt>& boot, bool back) {
  const Rgb jeans = back ? shadeOf(kHero.jeans, 0.22) : kHero.jeans;
  const Rgb boots = back ? shadeOf(kHero.boots, 0.2) : kHero.boots;
  paint(cr, [&](cairo_t* c) { pathCapsule(c, l.joint, l.end, 7.6, 6.6); }, toon(jeans));
  paint(cr, [&](cairo_t* c) { pathSmooth(c, boot, 0.35); }, toon(boots));
  // The sole, a dark band under the boot.
  strokeLine(cr, {boot[5], boot[4]}, kInk, 3.2);
  paint(cr, [&](cairo_t* c) { pathCapsule(c, l.root, l.joint, 10.0, 7.8); }, toon(jeans));
}

void drawArm(cairo_t* cr, const Limb& l, bool back, bool open) {
  const Rgb skin = back ? shadeOf(kHero.skin, 0.2) : kHero.skin;
  paint(cr, [&](cairo_t* c) { pathCapsule(c, l.root, l.joint, 10.0, 7.0); }, toon(skin));
  paint(cr, [&](cairo_t* c) { pathCapsule(c, l.joint, l.end, 7.8, 6.0); }, toon(skin));
  // Wristband just above the fist.
  const Pt wrist = l.end - limbDir(l.endAngle, 3.0);
  paint(cr, [&](cairo_t* c) { pathCapsule(c, wrist - limbDir(l.endAngle, 2.5), wrist + limbDir(l.endAngle, 1.5), 6.8, 6.8); },
        toon(back ? shadeOf(kHero.band, 0.2) : kHero.band, 2.4));
  const Pt fist = l.end + limbDir(l.endAngle, 3.5);
  if (open) {
    paint(cr, [&](cairo_t* c) {
      Saved s(c);
      cairo_translate(c, fist.x, fist.y);
      cairo_rotate(c, -deg2rad(l.endAngle));
      pathRoundRect(c, -5.5, -3, 11, 13, 4.5);
    }, toon(skin));
  } else {
    paint(cr, [&](cairo_t* c) { pathEllipse(c, fist.x, fist.y, 8.6, 8.0); }, toon(skin));
    // Knuckle creases.
    const Pt k = fist + limbDir(l.endAngle, 3.2);
    const Pt side = rotated(limbDir(l.endAngle), 90) * 3.0;
    strokeLine(cr, {k - side, k - side + limbDir(l.endAngle, -2.2)}, shadeOf(skin, 0.5), 1.3);
    strokeLine(cr, {k + side, k + side + limbDir(l.endAngle, -2.2)}, shadeOf(skin, 0.5), 1.3);
  }
}

void drawTorso(cairo_t* cr, Pt hip, double lean) {
  Saved s(cr);
  cairo_translate(cr, hip.x, hip.y);
  cairo_rotate(cr, deg2rad(lean));
  // Skin underneath (shoulders and the V of the neck show through the tank top).
  const std::vector<Pt> body{{-13, 2}, {12, 2}, {18, -10}, {25, -24}, {22, -35}, {8, -40},
                             {-8, -40}, {-17, -36}, {-20, -20}, {-16, -5}};
  paint(cr, [&](cairo_t* c) { pathSmooth(c, body, 0.45); }, toon(kHero.skin));
  const std::vector<Pt> shirt{{-13, 2}, {12, 2}, {18, -10}, {25, -24}, {21, -32}, {12, -33},
                              {6, -25}, {0, -34}, {-13, -34}, {-19, -20}, {-16, -5}};
  paint(cr, [&](cairo_t* c) { pathSmooth(c, shirt, 0.3); }, toon(kHero.shirt));
  // Pectoral line and a crease of the shirt, for the bulk.
  strokeLine(cr, {{8, -18}, {16, -14}, {22, -18}}, shadeOf(kHero.shirt, 0.55), 1.8);
  // Belt with its buckle.
  paint(cr, [&](cairo_t* c) { pathRoundRect(c, -15, -3, 29, 7.5, 2.5); }, toon(kHero.belt, 2.4));
  paint(cr, [&](cairo_t* c) { pathRoundRect(c, 6, -3.2, 7, 7.8, 1.5); }, toon(kHero.buckle, 2.0));
}

// The head in its own frame: origin at the top of the neck, facing +x.
const std::vector<Pt>& headShape() {
  static const std::vector<Pt> pts{{-11, -19}, {-11, -29}, {-7, -34}, {9, -35}, {13, -30}, {15, -25},
                                   {15.5, -22}, {20.5, -17.5}, {16.5, -15}, {17.5, -13}, {17, -10.5}, {20.5, -7},
                                   {19, -1}, {6, 0}, {-2, -2}, {-8, -8}};
  return pts;
}
// Its outline with the flat-top hair, which stands a little above the skin.
const std::vector<Pt>& headOutline() {
  static const std::vector<Pt> pts{{-12, -20}, {-11.5, -36}, {12, -37.5}, {14.5, -31.5}, {15, -25},
                                   {15.5, -22}, {20.5, -17.5}, {16.5, -15}, {17.5, -13}, {17, -10.5}, {20.5, -7},
                                   {19, -1}, {6, 0}, {-2, -2}, {-8, -8}};
  return pts;
}
// The part of the head a hand must never cover: the brow, the eye, the nose and the mouth, in
// front of the ear. The jaw under the mouth may be passed in front of.
const std::vector<Pt>& faceShape() {
  static const std::vector<Pt> pts{{5, -29}, {15.5, -25.5}, {15.5, -22}, {20.5, -17.5}, {17.5, -13},
                                   {19, -7}, {6, -7}};
  return pts;
}

thread_local HeroPoseLog* gPoseLog = nullptr;

void drawHead(cairo_t* cr, HeroFace face) {
  const Rgb skin = kHero.skin;
  // Neck, thick as a bull's.
  paint(cr, [&](cairo_t* c) { pathCapsule(c, {-1, 7}, {2, -6}, 10.0, 9.0); }, toon(skin));
  paint(cr, [&](cairo_t* c) { pathPoly(c, headShape()); }, toon(skin));
  // Stubble on the big jaw.
  fillOnly(cr, [](cairo_t* c) { pathPoly(c, {{0, -2}, {18, -1.5}, {20, -7}, {17, -11}, {8, -10}, {2, -7}}); },
           shadeOf(skin, 0.18));
  // Flat-top hair, cut square, with a sideburn.
  paint(cr, [](cairo_t* c) {
    pathPoly(c, {{-12, -20}, {-11.5, -36}, {12, -37.5}, {14.5, -31.5}, {11.5, -29.5}, {4, -31}, {1.5, -29},
                 {1, -21}, {-2.5, -22}, {-5, -26}, {-9, -25}, {-10, -20}});
  }, toon(kHero.hair, 2.6));
  // Ear.
  paint(cr, [](cairo_t* c) { pathEllipse(c, -3.5, -18.5, 2.8, 3.8); }, toon(skin, 2.0));
  // Cleft of the chin.
  strokeLine(cr, {{19.5, -4.5}, {17.8, -3.8}}, shadeOf(skin, 0.6), 1.2);
  // Redraw the jaw outline over the stubble edge.
  strokeLine(cr, {{20.5, -7}, {19, -1}, {6, 0}, {-2, -2}}, kInk, kLine);
  const Pt eye{10.5, -23.5};
  switch (face) {
    case HeroFace::Dazed: {
      // A spiral eye.
      Saved s(cr);
      cairo_new_path(cr);
      for (int i = 0; i <= 24; ++i) {
        const double a = i * 0.55, r = 0.3 + i * 0.15;
        cairo_line_to(cr, eye.x + std::cos(a) * r, eye.y + std::sin(a) * r);
      }
      cairo_set_line_width(cr, 1.2);
      setColor(cr, kInk);
      cairo_stroke(cr);
      strokeLine(cr, {{10, -11}, {12, -12.5}, {14, -11}}, kInk, 1.6);
      break;
    }
    case HeroFace::Out: {
      strokeLine(cr, {{eye.x - 2.5, eye.y - 2.5}, {eye.x + 2.5, eye.y + 2.5}}, kInk, 1.8);
      strokeLine(cr, {{eye.x - 2.5, eye.y + 2.5}, {eye.x + 2.5, eye.y - 2.5}}, kInk, 1.8);
      paint(cr, [](cairo_t* c) { pathEllipse(c, 13.5, -8.5, 2.6, 3.2); }, flat(hex(0xE2607A), 1.4));
      strokeLine(cr, {{9, -11}, {16, -11}}, kInk, 1.8);
      break;
    }
    default: {
      // The eye: a narrow, determined slit under a heavy brow.
      paint(cr, [&](cairo_t* c) { pathEllipse(c, eye.x, eye.y, 3.0, 2.5); }, flat(hex(0xFFFFFF), 1.2));
      const double pupilX = (face == HeroFace::Hurt) ? eye.x - 0.5 : eye.x + 0.8;
      fillOnly(cr, [&](cairo_t* c) { pathEllipse(c, pupilX, eye.y + 0.2, 1.2, 1.4); }, kInk);
      const bool angry = face != HeroFace::Grin && face != HeroFace::Hurt;
      strokeLine(cr, angry ? std::vector<Pt>{{5, -29}, {15.5, -25.5}} : std::vector<Pt>{{5.5, -28}, {10.5, -29.5}, {15, -27.5}},
                 kInk, 3.0);
      break;
    }
  }
  switch (face) {
    case HeroFace::Grim:
      strokeLine(cr, {{11, -10.5}, {16.8, -11}}, kInk, 2.0);
      break;
    case HeroFace::Roar:
    case HeroFace::Hurt:
      paint(cr, [](cairo_t* c) { pathPoly(c, {{10, -13.5}, {18, -14}, {17.5, -6.5}, {11.5, -7.5}}); },
            flat(hex(0x7A1E24), 1.8));
      fillOnly(cr, [](cairo_t* c) { pathRect(c, 11.5, -13.7, 6, 2.2); }, hex(0xFFFFFF));
      break;
    case HeroFace::Strain:
      paint(cr, [](cairo_t* c) { pathRoundRect(c, 10, -13, 8, 4.8, 1.2); }, flat(hex(0xFFFFFF), 1.6));
      strokeLine(cr, {{10.3, -10.6}, {17.7, -10.6}}, kInk, 1.0);
      break;
    case HeroFace::Grin:
      paint(cr, [](cairo_t* c) {
        cairo_move_to(c, 9, -13);
        cairo_curve_to(c, 11.5, -13.3, 15.5, -13.7, 18.5, -14.5);
        cairo_curve_to(c, 18, -9.5, 14.5, -7, 11, -9);
        cairo_close_path(c);
      }, flat(hex(0xFFFFFF), 1.8));
      break;
    default:
      break;
  }
}

// The joints of a pose, relative to the hip, before the figure is scaled; `hipY` is where the
// hip then stands in the frame.
struct Skeleton {
  Limb legF, legB, armF, armB;
  std::vector<Pt> bootF, bootB;
  Pt neck;
  double headTurn = 0;
  double hipY = 0;
};

Skeleton skeletonOf(const HeroPose& p) {
  Skeleton k;
  const Pt origin{0, 0};
  k.legF = solve(origin + Pt{2, 0}, p.legFront, p.kneeFront, kThigh, kShin);
  k.legB = solve(origin + Pt{-3, 0}, p.legBack, p.kneeBack, kThigh, kShin);
  k.bootF = bootAt(k.legF.end, k.legF.endAngle, p.footFront);
  k.bootB = bootAt(k.legB.end, k.legB.endAngle, p.footBack);
  k.hipY = p.hip.y;
  if (p.onGround) {
    const double low = std::max(lowestOf(k.bootF), lowestOf(k.bootB)) * p.size + 1.5;  // half the outline
    k.hipY = p.ground - low;
  }
  const Pt up = limbDir(180 - p.lean);  // the torso axis, from the hip upwards
  k.neck = up * kTorso;
  const Pt shoulderF = up * (kTorso - 7) + rotated(up, 90) * 1.0;
  const Pt shoulderB = up * (kTorso - 6) + rotated(up, 90) * -2.0;
  k.armF = solve(shoulderF, p.armFront, p.elbowFront, kUpperArm, kForearm);
  k.armB = solve(shoulderB, p.armBack, p.elbowBack, kUpperArm, kForearm);
  k.headTurn = p.lean * 0.55 + p.headTilt;
  return k;
}

// The fist's disc, as drawArm paints it (the outline included).
constexpr double kFistRadius = 8.6 + kLine / 2;
constexpr double kForearmRadius = 6.0;

double distanceToSegment(Pt p, Pt a, Pt b) {
  const Pt ab = b - a, ap = p - a;
  const double len2 = ab.x * ab.x + ab.y * ab.y;
  const double t = len2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / len2, 0.0, 1.0) : 0.0;
  const Pt q = a + ab * t;
  return std::hypot(p.x - q.x, p.y - q.y);
}

bool inside(Pt p, const std::vector<Pt>& poly) {
  bool in = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Pt a = poly[i], b = poly[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

// How far the disc round `c` of radius `r` reaches into the polygon: positive when they overlap.
double overlap(Pt c, double r, const std::vector<Pt>& poly) {
  double d = 1e9;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) d = std::min(d, distanceToSegment(c, poly[j], poly[i]));
  return inside(c, poly) ? r + d : r - d;
}

// Depth of a capsule from a to b (radius r) into the polygon, sampled along its axis.
double overlap(Pt a, Pt b, double r, const std::vector<Pt>& poly) {
  double deepest = -1e9;
  for (int i = 0; i <= 8; ++i) deepest = std::max(deepest, overlap(a + (b - a) * (i / 8.0), r, poly));
  return deepest;
}

}  // namespace

HeroPoseLog::HeroPoseLog() : outer_(gPoseLog) { gPoseLog = this; }
HeroPoseLog::~HeroPoseLog() { gPoseLog = outer_; }

HeroFigure heroFigure(const HeroPose& p) {
  const Skeleton k = skeletonOf(p);
  auto toFrame = [&](Pt local) { return Pt{p.hip.x + local.x * p.size, k.hipY + local.y * p.size}; };
  auto headToFrame = [&](Pt inHead) { return toFrame(k.neck + rotated(inHead, k.headTurn)); };
  HeroFigure fig;
  for (const Pt& q : headOutline()) fig.head.push_back(headToFrame(q));
  for (const Pt& q : faceShape()) fig.face.push_back(headToFrame(q));
  auto fist = [&](const Limb& l, bool over) {
    HeroFist f;
    f.wrist = toFrame(l.end);
    f.centre = toFrame(l.end + limbDir(l.endAngle, 3.5));
    f.radius = kFistRadius * p.size;
    f.overHead = over;
    return f;
  };
  fig.front = fist(k.armF, true);
  fig.back = fist(k.armB, p.backArmOverHead);
  return fig;
}

std::vector<std::string> faceClashes(const HeroPose& p) {
  const Skeleton k = skeletonOf(p);
  const HeroFigure fig = heroFigure(p);
  auto toFrame = [&](Pt local) { return Pt{p.hip.x + local.x * p.size, k.hipY + local.y * p.size}; };
  std::vector<std::string> out;
  // A touch of the outlines is allowed; a unit of real cover is not.
  constexpr double kSlack = 1.0;
  struct Arm {
    const char* name;
    const HeroFist& fist;
    const Limb& limb;
  };
  auto units = [](double d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, " (%.1f units deep)", d);
    return std::string(buf);
  };
  for (const Arm& a : {Arm{"front", fig.front, k.armF}, Arm{"back", fig.back, k.armB}}) {
    if (a.fist.overHead) {
      const double fist = overlap(a.fist.centre, a.fist.radius, fig.face);
      const double forearm = overlap(toFrame(a.limb.joint), toFrame(a.limb.end), kForearmRadius * p.size, fig.face);
      if (fist > kSlack)
        out.push_back(std::string("the ") + a.name + " fist covers the face" + units(fist));
      else if (forearm > kSlack)
        out.push_back(std::string("the ") + a.name + " forearm crosses the face" + units(forearm));
    } else if (overlap(a.fist.centre, a.fist.radius, fig.head) > a.fist.radius * 0.6) {
      out.push_back(std::string("the ") + a.name + " fist is hidden behind the head");
    }
  }
  return out;
}

Pt drawHero(cairo_t* cr, HeroPose p) {
  if (gPoseLog) gPoseLog->add(p);
  Saved keep(cr);
  const Skeleton k = skeletonOf(p);
  p.hip.y = k.hipY;
  cairo_translate(cr, p.hip.x, p.hip.y);
  cairo_scale(cr, p.size, p.size);

  const Pt origin{0, 0};
  if (!p.backArmOverHead) drawArm(cr, k.armB, true, p.openHands);
  drawLeg(cr, k.legB, k.bootB, true);
  drawLeg(cr, k.legF, k.bootF, false);
  drawTorso(cr, origin, p.lean);
  {
    Saved s(cr);
    cairo_translate(cr, k.neck.x, k.neck.y);
    cairo_rotate(cr, deg2rad(k.headTurn));
    drawHead(cr, p.face);
  }
  if (p.backArmOverHead) drawArm(cr, k.armB, true, p.openHands);
  drawArm(cr, k.armF, false, p.openHands);
  const Pt headLocal = rotated(Pt{3, -20}, k.headTurn);
  return {p.hip.x + (k.neck.x + headLocal.x) * p.size, p.hip.y + (k.neck.y + headLocal.y) * p.size};
}

}  // namespace brunt::artgen
