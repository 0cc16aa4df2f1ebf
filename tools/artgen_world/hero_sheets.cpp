// The hero's seven sheets: run, jump, dash, throw, knock-down, victory and collapse.
// Each is a list of key poses; the frames between two keys are eased in between.
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "asset.hpp"
#include "fx_shapes.hpp"
#include "hero_rig.hpp"

namespace brunt::artgen {
namespace {

// Builds the hero's animation sheets and appends them to the caller's list, each as a size, a
// frame count and a function that paints one frame by number. Run and dash compute their pose from
// a phase angle; the other five keep a table of key poses and let poseAt blend the two around the
// frame. The pose goes to drawHero, and the head centre it returns places stars, sweat and
// sparkles; what is painted before that call lies behind him, what comes after lies in front.
// Frame numbers tested in the draw functions repeat those in the key tables and the frame counts
// in addHeroAssets, so change them together.
constexpr double kPi = std::numbers::pi;

double lerp(double a, double b, double t) { return a + (b - a) * t; }

// Angles are eased as plain numbers, not the short way round the circle: halfway from 20 to -150
// is -65, while halfway from 20 to the equal angle 210 is 115. Write a key's angle so that the
// numbers run the way the limb should travel.
HeroPose blend(const HeroPose& a, const HeroPose& b, double t) {
  // Fields without a lerp below come whole from one key, the later one from exactly 0.5 on. poseAt
  // replaces the face and the hands between keys, so what this really settles is backArmOverHead:
  // on victory frame 3, halfway from crouch to punch, the far arm is already painted over the
  // head. A field added to HeroPose would jump the same way until it gets its own line here.
  HeroPose p = t < 0.5 ? a : b;
  p.hip = {lerp(a.hip.x, b.hip.x, t), lerp(a.hip.y, b.hip.y, t)};
  p.lean = lerp(a.lean, b.lean, t);
  p.headTilt = lerp(a.headTilt, b.headTilt, t);
  p.armFront = lerp(a.armFront, b.armFront, t);
  p.elbowFront = lerp(a.elbowFront, b.elbowFront, t);
  p.armBack = lerp(a.armBack, b.armBack, t);
  p.elbowBack = lerp(a.elbowBack, b.elbowBack, t);
  p.legFront = lerp(a.legFront, b.legFront, t);
  p.kneeFront = lerp(a.kneeFront, b.kneeFront, t);
  p.legBack = lerp(a.legBack, b.legBack, t);
  p.kneeBack = lerp(a.kneeBack, b.kneeBack, t);
  p.footFront = lerp(a.footFront, b.footFront, t);
  p.footBack = lerp(a.footBack, b.footBack, t);
  p.size = lerp(a.size, b.size, t);
  p.ground = lerp(a.ground, b.ground, t);
  // Grounding snaps: keep the earlier key's choice until the later key is reached.
  p.onGround = t < 1.0 ? a.onGround : b.onGround;
  return p;
}

using Keys = std::vector<std::pair<int, HeroPose>>;

// The pose at frame `f` (0-based) from keys sorted by frame.
HeroPose poseAt(const Keys& keys, int f) {
  // The table must not be empty, because its first key is read at once. Frames before the first
  // key hold that key, and frames past the last key hold the last.
  if (f <= keys.front().first) return keys.front().second;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    // The first key at or after f closes the span. Every key before it lies below f, so f1 - f0 is
    // at least 1 and the division can't be by zero; of two keys on the same frame, the second is
    // never used.
    if (f <= keys[i].first) {
      const auto& [f0, p0] = keys[i - 1];
      const auto& [f1, p1] = keys[i];
      // Without the cast this would be whole-number division, giving 0 on every frame before f1.
      double t = static_cast<double>(f - f0) / (f1 - f0);
      // Slow start and slow stop: a third of the way becomes about 0.26, a half stays 0.5. On jump
      // frame 12, between the keys at 11 and 14, the front thigh has therefore gone from 45 to
      // about 41 instead of 40.
      t = t * t * (3 - 2 * t);
      HeroPose p = blend(p0, p1, t);
      // A face or a hand can't be half changed, so both stay with the earlier key until the later
      // key's own frame.
      if (f != f1) p.face = p0.face, p.openHands = p0.openHands;
      return p;
    }
  }
  return keys.back().second;
}

// Every sheet is 138 high; with the default ground of 131 that leaves 7 below his boots. frameW2
// is only passed on, and stays 0 unless the caller gives one.
Asset heroSheet(const char* path, int frames, double w, FrameFn draw, int frameW2 = 0) {
  Asset a;
  a.path = path;
  a.w = w;
  a.h = 138;
  a.frames = frames;
  a.frameW2 = frameW2;
  a.draw = std::move(draw);
  return a;
}

// --- run -----------------------------------------------------------------------------

HeroPose runPose(double q) {
  // q is the phase of the stride in radians, 2 pi for a full cycle. The lean and the head move on
  // 2q, so they bob twice a cycle, once for each leg.
  HeroPose p;
  p.lean = 22 + 2 * std::cos(2 * q);
  p.headTilt = -4 + 2 * std::sin(2 * q);
  // The thigh swings between -32 and 52, centred 10 forward of straight down.
  auto thigh = [](double ph) { return 10 + 42 * std::sin(ph); };
  auto knee = [](double ph) {
    // Positive only around the part of the cycle where the thigh travels forward, and strongest at
    // ph = 0.3. The knee then folds to -102, which lifts the boot through; the last term adds up
    // to 26 while the thigh is behind. The constant -14 keeps the leg from ever being quite
    // straight.
    const double swing = std::max(0.0, std::cos(ph - 0.3));
    return -14 - 88 * swing * swing - 26 * std::max(0.0, -std::sin(ph));
  };
  // The toe points down by up to 30 with the thigh furthest back and turns up by up to 10 with it
  // furthest forward.
  auto toe = [](double ph) { return 30 * std::max(0.0, -std::sin(ph)) - 10 * std::max(0.0, std::sin(ph)); };
  p.legFront = thigh(q);
  p.kneeFront = knee(q);
  p.footFront = toe(q);
  // Half a cycle behind the front leg. At q = 0 both thighs stand at 10, but the front knee is
  // folded to about -94 while the back one is at -14, so he is passing over his back leg.
  p.legBack = thigh(q + kPi);
  p.kneeBack = knee(q + kPi);
  p.footBack = toe(q + kPi);
  // Arms pump against the legs, fists up like a boxer's; the front fist swings no higher
  // than his chin, so it never covers his face.
  p.armFront = 14 - 40 * std::sin(q);
  // The elbow closes as the upper arm swings back: -26 goes with 98, and 54 with 74.
  p.elbowFront = 86 + 12 * std::sin(q);
  p.armBack = 14 + 40 * std::sin(q);
  p.elbowBack = 86 - 12 * std::sin(q);
  p.hip.x = 72;
  return p;
}

void drawRun(cairo_t* cr, int f) {
  // Twelve steps make one full cycle, so frame 12 would equal frame 0 and the sheet loops without
  // a jump.
  const double q = 2 * kPi * f / 12.0;
  drawHero(cr, runPose(q));
  // A kick of dust at each push-off.
  if (f == 3 || f == 9) dustPuff(cr, {36, 126}, 6, hex(0xD9C9A8), 0.9, 4, f * 0.7);
  // The same kick one frame later, 10 further behind him, a little higher and larger.
  if (f == 4 || f == 10) dustPuff(cr, {26, 122}, 8, hex(0xD9C9A8), 0.6, 5, f * 0.7);
}

// --- dash ----------------------------------------------------------------------------

void drawDash(cairo_t* cr, int f) {
  Prng rnd = Prng::forName("dash", static_cast<std::uint64_t>(f + 1));
  // Speed lines behind him, drawn first.
  speedLines(cr, {48, 72}, 92, 46, rnd, 9, 0.95);
  const double q = 2 * kPi * f / 5.0;
  // The knees and ankles stay as the run cycle gives them; the lines below replace the rest, so
  // they must come after this call. Five frames cover one full stride.
  HeroPose p = runPose(q);
  p.lean = 44;
  p.headTilt = 8;
  p.face = HeroFace::Roar;
  p.hip.x = 66;
  // A wider swing than the run's, from about -30 to 66, centred further forward to suit the deep
  // lean.
  p.legFront = 18 + 48 * std::sin(q);
  p.legBack = 18 + 48 * std::sin(q + kPi);
  // Front arm tucked as a ram under his chin, back arm thrown back.
  p.armFront = 8;
  p.elbowFront = 78;
  p.armBack = -55 + 8 * std::sin(q);
  p.elbowBack = 35;
  const Pt head = drawHero(cr, p);
  // The air he pushes aside: two arcs in front of the head.
  for (int i = 0; i < 2; ++i) {
    // Radii 20 and 26, both 2 larger on odd frames, so the arcs flutter.
    const double r = 20 + 6 * i + (f % 2) * 2;
    Saved s(cr);
    // cairo_arc joins its start to any current point with a straight line, so the path has to be
    // emptied first.
    cairo_new_path(cr);
    cairo_arc(cr, head.x - 4, head.y + 8, r, deg2rad(-55), deg2rad(55));
    cairo_set_line_width(cr, 2.6 - i * 0.8);
    setColor(cr, hex(0xFFFFFF), 0.9 - 0.3 * i);
    cairo_stroke(cr);
  }
  // The puff falls 3 further behind and grows by 1 on each frame.
  dustPuff(cr, {30 - f * 3.0, 124}, 7 + f, hex(0xD9C9A8), 0.75, 5, f * 1.3);
}

// --- jump ----------------------------------------------------------------------------

Keys jumpKeys() {
  HeroPose crouch;
  crouch.lean = 32;
  crouch.headTilt = 6;
  crouch.legFront = 62, crouch.kneeFront = -112, crouch.footFront = -10;
  crouch.legBack = 22, crouch.kneeBack = -100, crouch.footBack = 10;
  crouch.armFront = -35, crouch.elbowFront = 35;
  crouch.armBack = -50, crouch.elbowBack = 25;
  crouch.face = HeroFace::Strain;

  // Each key starts as a copy of an earlier one and sets only what changes, so an edit here also
  // reaches the keys copied from it, as far as they don't set the field themselves.
  HeroPose push = crouch;
  push.lean = 18;
  push.headTilt = -6;
  push.legFront = 30, push.kneeFront = -40, push.footFront = 10;
  push.legBack = -22, push.kneeBack = -12, push.footBack = 45;
  push.armFront = 85, push.elbowFront = 25;
  push.armBack = 70, push.elbowBack = 45;
  push.face = HeroFace::Roar;

  HeroPose rise = push;
  // From here to reach he is off the ground, and the hip heights written in the keys decide how
  // high he is drawn.
  rise.onGround = false;
  rise.hip = {74, 82};
  rise.lean = 14;
  rise.legFront = 70, rise.kneeFront = -85, rise.footFront = 15;
  rise.legBack = -25, rise.kneeBack = -45, rise.footBack = 40;
  rise.armFront = 90, rise.elbowFront = 12;
  rise.armBack = 95, rise.elbowBack = 40;

  HeroPose tuck = rise;
  tuck.hip = {70, 78};
  tuck.lean = 26;
  tuck.headTilt = 4;
  tuck.legFront = 100, tuck.kneeFront = -135, tuck.footFront = 10;
  tuck.legBack = 30, tuck.kneeBack = -110, tuck.footBack = 25;
  tuck.armFront = 90, tuck.elbowFront = 6;
  tuck.armBack = -30, tuck.elbowBack = 50;
  tuck.face = HeroFace::Grim;

  HeroPose hold = tuck;  // frame 7: the pose held through the whole flight
  hold.legFront = 100, hold.kneeFront = -125;
  hold.legBack = 15, hold.kneeBack = -95, hold.footBack = 30;
  hold.armFront = 92, hold.elbowFront = 8;
  hold.armBack = -45, hold.elbowBack = 40;
  hold.face = HeroFace::Roar;

  HeroPose open = hold;
  open.hip = {72, 76};
  open.lean = 16;
  open.legFront = 45, open.kneeFront = -55, open.footFront = 20;
  open.legBack = 5, open.kneeBack = -50, open.footBack = 30;
  open.armFront = 80, open.elbowFront = 15;
  open.armBack = -120, open.elbowBack = 20;
  open.face = HeroFace::Grim;

  HeroPose reach = open;
  reach.hip = {72, 76};
  reach.lean = 10;
  reach.legFront = 30, reach.kneeFront = -20, reach.footFront = 10;
  reach.legBack = -10, reach.kneeBack = -35, reach.footBack = 25;
  reach.armFront = 70, reach.elbowFront = 30;
  reach.armBack = -70, reach.elbowBack = 25;

  // Copied from crouch rather than reach, which brings back onGround and the default hip.
  HeroPose land = crouch;
  land.lean = 26;
  land.legFront = 50, land.kneeFront = -90;
  land.legBack = 10, land.kneeBack = -80;
  land.armFront = 40, land.elbowFront = 60;
  land.armBack = -30, land.elbowBack = 50;
  land.face = HeroFace::Grim;

  // The same pose as frame 0 of the run sheet, so the landing leads straight into running.
  HeroPose ready = runPose(0.0);
  // hold stands at both 6 and 8, so frames 6 to 8 are alike. Frame 15 is still airborne, since
  // onGround changes only when land is reached at 16.
  return {{0, crouch}, {1, push}, {2, rise}, {4, tuck}, {6, hold}, {8, hold}, {11, open},
          {14, reach}, {16, land}, {17, ready}};
}

void drawJump(cairo_t* cr, int f) {
  // Built on the first call and kept, so the table is not made again for each frame.
  static const Keys keys = jumpKeys();
  const HeroPose p = poseAt(keys, f);
  drawHero(cr, p);
  if (f == 1) dustPuff(cr, {50, 127}, 9, hex(0xD9C9A8), 0.9, 5, 0.4);
  if (f == 2) {
    dustPuff(cr, {40, 128}, 11, hex(0xD9C9A8), 0.65, 5, 1.1);
    dustPuff(cr, {96, 128}, 8, hex(0xD9C9A8), 0.55, 4, 2.0);
  }
  if (f >= 2 && f <= 6) {
    // Rising streaks under him.
    Saved s(cr);
    for (int i = 0; i < 3; ++i) {
      const double x = 52 + i * 14, y0 = 112 + (i % 2) * 6;
      // The streaks shrink as he rises, from 12 high on frame 2 to 8 on frame 6, and lean 3
      // backwards.
      strokeLine(cr, {{x, y0}, {x - 3, y0 + 14 - f}}, hex(0xFFFFFF), 2.4);
    }
  }
  if (f == 16) dustPuff(cr, {44, 127}, 9, hex(0xD9C9A8), 0.8, 5, 0.9);
}

// --- throw ---------------------------------------------------------------------------

Keys throwKeys() {
  HeroPose grab;
  grab.lean = 48;
  grab.headTilt = -10;
  grab.legFront = 62, grab.kneeFront = -100, grab.footFront = -10;
  grab.legBack = 2, grab.kneeBack = -75, grab.footBack = 25;
  grab.armFront = 78, grab.elbowFront = 12;
  grab.armBack = 70, grab.elbowBack = 18;
  grab.openHands = true;
  grab.face = HeroFace::Strain;

  HeroPose lift = grab;
  lift.lean = 22;
  lift.headTilt = -14;
  lift.legFront = 40, lift.kneeFront = -70;
  lift.legBack = -8, lift.kneeBack = -50;
  lift.armFront = 102, lift.elbowFront = 10;
  lift.armBack = 112, lift.elbowBack = 18;

  HeroPose overhead = lift;
  overhead.lean = -6;
  overhead.size = 0.9;
  overhead.headTilt = -10;
  overhead.legFront = 24, overhead.kneeFront = -18, overhead.footFront = 0;
  overhead.legBack = -16, overhead.kneeBack = -14, overhead.footBack = 10;
  // Straight up past the back of his head, not across his face.
  overhead.headTilt = 16;
  // Past 180 the arm points up and slightly behind him, which keeps it off his face.
  overhead.armFront = 196, overhead.elbowFront = 4;
  overhead.armBack = 192, overhead.elbowBack = 6;
  overhead.backArmOverHead = true;
  overhead.face = HeroFace::Roar;

  HeroPose wind = overhead;
  wind.lean = -16;
  wind.armFront = 204, wind.elbowFront = 4;
  wind.armBack = 200, wind.elbowBack = 6;

  HeroPose hurl = wind;
  hurl.lean = 30;
  hurl.headTilt = -4;
  hurl.legFront = 42, hurl.kneeFront = -38, hurl.footFront = -5;
  hurl.legBack = -34, hurl.kneeBack = -10, hurl.footBack = 30;
  hurl.armFront = 100, hurl.elbowFront = 0;
  hurl.armBack = 92, hurl.elbowBack = 6;
  hurl.backArmOverHead = false;

  HeroPose follow = hurl;
  follow.lean = 40;
  follow.size = 0.95;
  follow.armFront = 62, follow.elbowFront = 12;
  follow.armBack = 50, follow.elbowBack = 18;
  // The hands still show open on frames 10 and 11, because poseAt keeps hurl's until frame 12; the
  // grin waits for the same frame.
  follow.openHands = false;
  follow.face = HeroFace::Grin;

  HeroPose ready = runPose(0.0);
  ready.lean = 14;
  ready.legFront = 14, ready.kneeFront = -14;
  ready.legBack = -10, ready.kneeBack = -18;
  ready.armFront = 30, ready.elbowFront = 90;
  ready.armBack = -10, ready.elbowBack = 95;
  ready.face = HeroFace::Grim;
  // On the way up and on the way down the arms pass in front of him: he ducks his head under
  // them, so his hands never cross his face.
  HeroPose raise = lift;
  raise.lean = 8;
  raise.headTilt = 42;
  raise.armFront = 158, raise.elbowFront = 0;
  raise.armBack = 154, raise.elbowBack = 2;
  raise.backArmOverHead = true;
  HeroPose swing = hurl;
  swing.lean = 8;
  swing.headTilt = 42;
  swing.armFront = 158, swing.elbowFront = 0;
  swing.armBack = 152, swing.elbowBack = 2;
  swing.backArmOverHead = true;
  // grab at both 0 and 2 holds the grip for three frames. Frames 4 to 9 each have their own key,
  // so nothing is eased in the fastest part and every arm position there is exactly as written.
  return {{0, grab}, {2, grab}, {4, lift}, {5, raise}, {6, overhead}, {7, wind}, {8, swing}, {9, hurl}, {12, follow},
          {17, ready}};
}

void drawThrow(cairo_t* cr, int f) {
  static const Keys keys = throwKeys();
  const HeroPose p = poseAt(keys, f);
  if (f >= 8 && f <= 11) {
    // The swing of the hurl: white arcs along the path of the hands.
    Saved s(cr);
    cairo_new_path(cr);
    // Centred on a fixed point, not on his shoulder, so moving his hip means moving this too. From
    // frame 8 to 11 the front end sweeps from -40 to -4 degrees while the radius shrinks from 44
    // to 38 and the line thins from 5 to 2.
    cairo_arc(cr, 74, 50, 44 - (f - 8) * 2.0, deg2rad(-150), deg2rad(-40 + (f - 8) * 12.0));
    cairo_set_line_width(cr, 5 - (f - 8));
    setColor(cr, hex(0xFFFFFF), 0.85);
    cairo_stroke(cr);
  }
  const Pt head = drawHero(cr, p);
  if (f >= 3 && f <= 7) {
    // Sweat of the lift.
    for (int i = 0; i < 2; ++i) {
      // The drops start behind the head and climb 1.5 a frame; the second is 6 further back and 5
      // lower.
      const Pt d{head.x - 14 - i * 6.0, head.y - 6 + i * 5.0 - (f - 3) * 1.5};
      paint(cr, [&](cairo_t* c) {
        cairo_move_to(c, d.x, d.y - 4);
        cairo_curve_to(c, d.x + 3, d.y, d.x + 2.5, d.y + 3, d.x, d.y + 3);
        cairo_curve_to(c, d.x - 2.5, d.y + 3, d.x - 3, d.y, d.x, d.y - 4);
        cairo_close_path(c);
      }, flat(hex(0x9FE0FF), 1.3));
    }
  }
  if (f <= 2) dustPuff(cr, {44 + f * 4.0, 128}, 7, hex(0xD9C9A8), 0.7, 4, f * 1.0);
}

// --- knock-down ----------------------------------------------------------------------

Keys hitKeys() {
  HeroPose impact;
  impact.lean = -22;
  impact.headTilt = -22;
  impact.legFront = 30, impact.kneeFront = -22;
  impact.legBack = -12, impact.kneeBack = -12, impact.footBack = 20;
  impact.armFront = 105, impact.elbowFront = 25;
  impact.armBack = 95, impact.elbowBack = 30;
  impact.size = 0.9;
  impact.openHands = true;
  impact.face = HeroFace::Hurt;

  HeroPose tip = impact;
  tip.lean = -48;
  tip.headTilt = -10;
  tip.legFront = 62, tip.kneeFront = -45;
  tip.legBack = 32, tip.kneeBack = -60;
  tip.armFront = 120, tip.elbowFront = 20;
  tip.armBack = 112, tip.elbowBack = 30;

  HeroPose sit;
  // He rests on his seat here, not on his boots, so the hip is placed by hand instead of by the
  // grounding.
  sit.onGround = false;
  sit.hip = {62, 101};
  sit.lean = -18;
  sit.headTilt = 6;
  sit.legFront = 76, sit.kneeFront = -20, sit.footFront = -20;
  sit.legBack = 64, sit.kneeBack = -34, sit.footBack = -15;
  sit.armFront = -38, sit.elbowFront = 0;
  sit.armBack = -48, sit.elbowBack = 0;
  sit.openHands = true;
  sit.face = HeroFace::Dazed;

  // Only the lean and the head differ from sit, so going back and forth between the two rocks his
  // upper body while the legs stay put.
  HeroPose sway = sit;
  sway.lean = -8;
  sway.headTilt = -10;

  HeroPose kneel;
  kneel.onGround = false;
  kneel.hip = {70, 100};
  kneel.lean = 20;
  // The shin's own angle is thigh plus knee: 80 - 88 = -8, nearly upright under the front knee,
  // while the back leg's -5 - 88 = -93 lays that shin along the ground.
  kneel.legFront = 80, kneel.kneeFront = -88, kneel.footFront = 0;
  kneel.legBack = -5, kneel.kneeBack = -88, kneel.footBack = 40;
  kneel.armFront = 60, kneel.elbowFront = 40;
  kneel.armBack = 20, kneel.elbowBack = 30;
  kneel.face = HeroFace::Grim;

  HeroPose stand = runPose(0.0);
  stand.lean = 12;
  stand.headTilt = 8;
  stand.legFront = 14, stand.kneeFront = -20;
  stand.legBack = -10, stand.kneeBack = -16;
  stand.armFront = 25, stand.elbowFront = 85;
  stand.armBack = -10, stand.elbowBack = 90;
  stand.face = HeroFace::Grim;
  return {{0, impact}, {2, tip}, {4, sit}, {7, sway}, {9, sit}, {11, sway}, {13, kneel}, {15, stand}};
}

void drawHit(cairo_t* cr, int f) {
  static const Keys keys = hitKeys();
  // Painted before him, so he covers part of the flash; it shrinks from 20 to 16.
  if (f <= 1) impactBurst(cr, {112, 52}, 20 - f * 4.0, 9, 9, hex(0xFFE14A), f * 12.0);
  const Pt head = drawHero(cr, poseAt(keys, f));
  // The stars last exactly as long as the dazed face, which sit brings in at 4 and kneel ends at
  // 13.
  if (f >= 4 && f <= 12) dizzyStars(cr, head, (f - 4) / 6.0, 15);
  if (f == 4) {
    dustPuff(cr, {46, 128}, 10, hex(0xD9C9A8), 0.85, 5, 0.2);
    dustPuff(cr, {112, 128}, 8, hex(0xD9C9A8), 0.75, 4, 1.2);
  }
}

// --- victory -------------------------------------------------------------------------

Keys victoryKeys() {
  HeroPose stand;
  stand.size = 0.9;
  stand.lean = 2;
  stand.legFront = 14, stand.kneeFront = -6;
  stand.legBack = -14, stand.kneeBack = -6;
  stand.armFront = 20, stand.elbowFront = 30;
  stand.armBack = -20, stand.elbowBack = 30;
  stand.face = HeroFace::Grin;

  HeroPose crouch = stand;
  crouch.lean = 18;
  crouch.legFront = 34, crouch.kneeFront = -50;
  crouch.legBack = -4, crouch.kneeBack = -48;
  crouch.armFront = 30, crouch.elbowFront = 95;
  crouch.armBack = 20, crouch.elbowBack = 90;

  HeroPose punch = stand;
  punch.lean = -6;
  punch.headTilt = -12;
  // Negative so that the arm goes up behind him: from crouch's 20, frame 3 gets -65. Written as
  // 210, it would come up through 115, in front of him.
  punch.armBack = -150, punch.elbowBack = -12;
  punch.backArmOverHead = true;
  punch.armFront = 40, punch.elbowFront = 115;
  punch.face = HeroFace::Roar;

  HeroPose flex = stand;
  flex.lean = 0;
  flex.headTilt = -4;
  flex.legFront = 20, flex.kneeFront = -8;
  flex.legBack = -20, flex.kneeBack = -8;
  flex.headTilt = -10;
  // The far fist punches the sky over the back of his head, painted over it so it never
  // hides there; the near one flexes out in front of his grin.
  flex.armBack = -152, flex.elbowBack = -8;
  flex.backArmOverHead = true;
  flex.armFront = 95, flex.elbowFront = 50;
  flex.face = HeroFace::Grin;
  HeroPose pump = punch;
  pump.armBack = -140, pump.elbowBack = -30;
  pump.headTilt = -6;
  return {{0, stand}, {2, crouch}, {4, punch}, {5, pump}, {7, flex}};
}

void drawVictory(cairo_t* cr, int f) {
  static const Keys keys = victoryKeys();
  HeroPose p = poseAt(keys, f);
  // The keys leave the hip at its default 74; this moves every frame 5 forward alike, so he
  // doesn't drift during the cheer.
  p.hip.x = 79;
  const Pt head = drawHero(cr, p);
  if (f >= 4) {
    Prng rnd = Prng::forName("victory", static_cast<std::uint64_t>(f));
    for (int i = 0; i < 4; ++i) {
      // Base angles of -160, -115, -70 and -25 with a small random shift spread the sparkles in a
      // fan above him instead of letting them bunch up.
      const double a = deg2rad(-160 + i * 45 + rnd.range(-10, 10));
      const double r = 38 + rnd.range(0, 12);
      // The fan is centred 10 below the head and flattened to 0.8 of its height. The size
      // alternates between 4 and 5.5, which makes the sparkles twinkle.
      sparkle(cr, {head.x + std::cos(a) * r, head.y + 10 + std::sin(a) * r * 0.8}, 4 + (f % 2) * 1.5,
              hex(0xFFE36B));
    }
  }
}

// --- collapse ------------------------------------------------------------------------

Keys mortKeys() {
  HeroPose wobble;
  wobble.lean = -6;
  wobble.headTilt = -14;
  wobble.legFront = 18, wobble.kneeFront = -18;
  wobble.legBack = -12, wobble.kneeBack = -20;
  wobble.armFront = 6, wobble.elbowFront = 10;
  wobble.armBack = -6, wobble.elbowBack = 10;
  wobble.openHands = true;
  wobble.face = HeroFace::Dazed;

  HeroPose buckle = wobble;
  buckle.lean = 12;
  buckle.headTilt = 10;
  buckle.legFront = 42, buckle.kneeFront = -85;
  buckle.legBack = 20, buckle.kneeBack = -92;
  buckle.armFront = 4, buckle.elbowFront = 6;
  buckle.armBack = 0, buckle.elbowBack = 6;
  buckle.face = HeroFace::Out;

  HeroPose kneel = buckle;
  // All later keys are copies of this one, so grounding stays off until the end and each sets its
  // own hip height.
  kneel.onGround = false;
  kneel.hip = {70, 104};
  kneel.lean = 28;
  kneel.headTilt = 14;
  // Thigh plus knee gives -84 and -96, so both shins lie almost level behind him.
  kneel.legFront = 8, kneel.kneeFront = -92, kneel.footFront = 30;
  kneel.legBack = -2, kneel.kneeBack = -94, kneel.footBack = 35;
  kneel.armFront = 20, kneel.elbowFront = 5;
  kneel.armBack = 12, kneel.elbowBack = 5;

  HeroPose topple = kneel;
  topple.hip = {66, 108};
  topple.lean = 62;
  topple.legFront = -30, topple.kneeFront = -60;
  topple.legBack = -36, topple.kneeBack = -55;
  topple.armFront = 20, topple.elbowFront = 10;
  topple.armBack = 12, topple.elbowBack = 10;

  // This local name hides the fill helper flat that drawThrow calls, so the helper can't be called
  // by that name further down in this function.
  HeroPose flat = topple;
  flat.hip = {60, 109};
  flat.lean = 92;
  flat.headTilt = 0;
  // The legs trail behind at about the same slope as the torso, whose lean of 92 is just past
  // level.
  flat.legFront = -86, flat.kneeFront = 2, flat.footFront = 60;
  flat.legBack = -82, flat.kneeBack = -4, flat.footBack = 60;
  // Arms limp along his sides, clear of his face on the ground.
  flat.armFront = -70, flat.elbowFront = -6;
  flat.armBack = -76, flat.elbowBack = -4;

  HeroPose thud = flat;
  thud.hip = {60, 111};
  thud.lean = 94;
  // Every frame has its own key, so nothing is eased here; the fall is just these poses. Frames 5
  // and 6 share thud and differ only in what drawMort adds.
  return {{0, wobble}, {1, buckle}, {2, kneel}, {3, topple}, {4, flat}, {5, thud}, {6, thud}};
}

void drawMort(cairo_t* cr, int f) {
  static const Keys keys = mortKeys();
  const Pt head = drawHero(cr, poseAt(keys, f));
  if (f == 0) dizzyStars(cr, head, 0.1, 14);
  if (f >= 4) {
    // Over frames 4 to 6 both puffs grow by 2 a frame while their strength drops by 0.2.
    dustPuff(cr, {30, 128}, 9 + (f - 4) * 2.0, hex(0xD9C9A8), 0.85 - 0.2 * (f - 4), 5, f * 0.8);
    dustPuff(cr, {128, 128}, 8 + (f - 4) * 2.0, hex(0xD9C9A8), 0.8 - 0.2 * (f - 4), 4, f * 0.5);
  }
  if (f == 6) {
    // Little birds of a knock-out, circling over the head.
    for (int i = 0; i < 2; ++i) {
      // The second bird is 20 further forward and 4 higher than the first.
      const Pt b{head.x - 12 + i * 20.0, head.y - 22 - i * 4.0};
      strokeLine(cr, {{b.x - 5, b.y}, {b.x - 2.5, b.y - 3}, {b.x, b.y}, {b.x + 2.5, b.y - 3}, {b.x + 5, b.y}},
                 kInk, 1.8);
    }
  }
}

}  // namespace

// Appends to out and leaves what is already there. Each keyed sheet has one frame more than its
// last key's number, such as 18 for a jump ending at 17; the 12 and 5 must match the divisors in
// drawRun and drawDash, or the stride won't close.
void addHeroAssets(std::vector<Asset>& out) {
  out.push_back(heroSheet("player/courir_v4.png", 12, 158, drawRun));
  out.push_back(heroSheet("player/saut_v3.png", 18, 158, drawJump));
  out.push_back(heroSheet("player/dash_v1.png", 5, 158, drawDash));
  out.push_back(heroSheet("player/lancer_v1.png", 18, 158, drawThrow));
  out.push_back(heroSheet("player/tombe_v1.png", 16, 158, drawHit));
  out.push_back(heroSheet("player/victory.png", 8, 158, drawVictory, 315));
  out.push_back(heroSheet("player/mort.png", 7, 159, drawMort, 316));
}

}  // namespace brunt::artgen
