/*
 * Draws the cast and props in cairo: the hero, whole nerds and busts, a training dummy, a car, a
 * phone and effect strokes. Most figures are built in their own units, with the feet or base near
 * y 0 and up negative, then scaled to the wanted size. Pose functions give joint angles in
 * degrees; brunt and nerd turn them into points with dirOf, and limb, shape and boot paint those
 * with a Pen. Paint order is the only depth, so far limbs come first and near arms last. Cairo's
 * colour and line width persist from one call to the next.
 */
#include "figures.hpp"

#include <cmath>

#include "tools/prng.hpp"

namespace brunt::artgen::fig {
namespace {

using kit::Rgb;
using kit::Tone;
namespace pal = kit::pal;
constexpr double kPi = 3.14159265358979323846;

struct P {
  double x = 0, y = 0;
};
P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
P operator*(P a, double k) { return {a.x * k, a.y * k}; }
double rad(double deg) { return deg * kPi / 180; }
// 0 degrees points down, positive swings forward (+x).
P dirOf(double deg) { return {std::sin(rad(deg)), std::cos(rad(deg))}; }

// How one pass of a figure is inked: the flat look, or one of the two pencil passes.
struct Pen {
  // False leaves out the colours and keeps the ink strokes, so a second pass can go over a painted
  // figure without hiding it.
  bool fill = true;
  Rgb line = pal::ink;
  // In figure units: the public functions divide the wanted canvas width by their scale before
  // setting it.
  double lw = 2;
  double alpha = 1;
  bool pale = false;  // sketch: colours washed out like coloured pencil
  bool shade = true;
};

Rgb fillOf(const Pen& pen, Rgb c) { return pen.pale ? kit::mix(c, pal::white, 0.72) : c; }

// A limb: a round-capped polyline, outlined.
void limb(cairo_t* cr, const Pen& pen, std::initializer_list<P> pts, double width, Rgb c) {
  // A lambda, since cairo_stroke clears the path and the ink and the colour each need it.
  auto path = [&] {
    cairo_new_path(cr);
    bool first = true;
    for (P p : pts) {
      if (first)
        cairo_move_to(cr, p.x, p.y);
      else
        cairo_line_to(cr, p.x, p.y);
      first = false;
    }
  };
  // Caps and joins are not put back, so later strokes stay round too until a caller restores the
  // cairo state.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  path();
  kit::colour(cr, pen.line, pen.alpha);
  // The ink goes down wider than the limb and the colour then covers its middle, leaving lw on
  // each side: a 12.5 arm with lw 2.2 is inked at 16.9. One stroke through all the points also
  // keeps ink lines from crossing the elbow or knee.
  cairo_set_line_width(cr, width + 2 * pen.lw);
  cairo_stroke(cr);
  if (pen.fill) {
    path();
    kit::colour(cr, fillOf(pen, c), 1);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
  }
}

// Fills the path built by `path` (flat colour with its shade offset), then inks it.
template <class F>
void shape(cairo_t* cr, const Pen& pen, const Tone& t, double dx, double dy, F path) {
  if (pen.fill) {
    if (pen.shade) {
      Tone pale{fillOf(pen, t.base), fillOf(pen, t.shade)};
      // Line width 0, because the pen's own ink follows below with its alpha. That stroke is
      // centred on the edge, so half of lw lies outside, where limb shows the full lw.
      kit::toned(cr, pale, 0, dx, dy, path);
    } else {
      cairo_new_path(cr);
      path();
      kit::colour(cr, fillOf(pen, t.base));
      cairo_fill(cr);
    }
  }
  cairo_new_path(cr);
  path();
  kit::colour(cr, pen.line, pen.alpha);
  cairo_set_line_width(cr, pen.lw);
  cairo_stroke(cr);
}

// The foot is built on the shin's axes, so it tilts with the leg. With a vertical shin, down is
// (0, 1) and forward (1, 0): the sole lies 4.5 below the ankle and runs from 4.5 behind it to len
// in front.
void boot(cairo_t* cr, const Pen& pen, P ankle, double shinDeg, double len, Tone t) {
  // the sole runs at right angles to the shin, forward
  const P fwd = dirOf(shinDeg + 90);
  const P down = dirOf(shinDeg);
  auto path = [&] {
    const P a = ankle + down * -2.5 + fwd * -4.5;
    const P b = ankle + down * 4.5 + fwd * -4.5;
    const P c = ankle + down * 4.5 + fwd * (len);
    const P d = ankle + down * 0.0 + fwd * (len - 1);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_line_to(cr, c.x, c.y);
    cairo_curve_to(cr, c.x + down.x * -3, c.y + down.y * -3, d.x, d.y, ankle.x + fwd.x * 2, ankle.y + fwd.y * 2 - 2);
    cairo_close_path(cr);
  };
  shape(cr, pen, t, 0, -1.5, path);
}

// The face looks toward +x, so one eye is drawn. Eye and mouth have separate switches because the
// faces group differently: Shout shares the brow of Angry but the mouth shape of Grin.
void faceFeatures(cairo_t* cr, const Pen& pen, P c, Face face) {
  kit::colour(cr, pen.line, pen.alpha);
  cairo_set_line_width(cr, pen.lw * 1.3);
  const P eye{c.x + 5.2, c.y - 2.2};
  switch (face) {
    case Face::Dazed:
      cairo_new_path(cr);
      for (int i = 0; i < 18; ++i) {
        // Two full turns while the radius grows from 0.4 to 2.6. Dividing by 17 makes the last of
        // the 18 points reach the end.
        const double t = i / 17.0 * 4 * kPi, r = 0.4 + 2.2 * i / 17.0;
        const double px = eye.x + r * std::cos(t), py = eye.y + r * std::sin(t);
        if (i == 0)
          cairo_move_to(cr, px, py);
        else
          cairo_line_to(cr, px, py);
      }
      cairo_set_line_width(cr, pen.lw * 0.7);
      cairo_stroke(cr);
      break;
    case Face::Sad:
      cairo_new_path(cr);
      cairo_move_to(cr, eye.x - 2.5, eye.y - 4.6);
      cairo_line_to(cr, eye.x + 3, eye.y - 3.0);
      cairo_stroke(cr);
      kit::circlePath(cr, eye.x, eye.y + 0.5, 1.3);
      cairo_fill(cr);
      break;
    default: {
      // the heavy brow, angled down to the nose
      cairo_new_path(cr);
      // The larger tilt makes the frown: from back to front the brow drops about 2.9 units at 2.6
      // but only 1.3 at 0.6.
      const double tilt = face == Face::Calm || face == Face::Grin ? 0.6 : 2.6;
      cairo_move_to(cr, eye.x - 3, eye.y - 3.8 - tilt * 0.3);
      cairo_line_to(cr, eye.x + 3.6, eye.y - 3.0 + tilt * 0.5);
      cairo_set_line_width(cr, pen.lw * 2.0);
      cairo_stroke(cr);
      kit::circlePath(cr, eye.x + 0.6, eye.y + 0.2, 1.3);
      cairo_fill(cr);
    }
  }
  // mouth
  const P m{c.x + 7.2, c.y + 7.4};
  cairo_new_path(cr);
  cairo_set_line_width(cr, pen.lw * 1.2);
  switch (face) {
    case Face::Grin:
    case Face::Shout: {
      const double h = face == Face::Shout ? 4.2 : 2.6;
      cairo_move_to(cr, m.x - 3.5, m.y - 0.8);
      cairo_line_to(cr, m.x + 3.4, m.y - 1.6);
      cairo_curve_to(cr, m.x + 3.4, m.y + h, m.x - 2.5, m.y + h, m.x - 3.5, m.y - 0.8);
      cairo_close_path(cr);
      kit::colour(cr, face == Face::Shout ? kit::hex(0x6b1d1d) : pal::white);
      cairo_fill_preserve(cr);
      kit::colour(cr, pen.line, pen.alpha);
      cairo_stroke(cr);
      break;
    }
    case Face::Sad:
      cairo_move_to(cr, m.x - 3.2, m.y + 1.3);
      cairo_curve_to(cr, m.x - 1.5, m.y - 1.2, m.x + 1.5, m.y - 1.2, m.x + 3.0, m.y + 1.0);
      cairo_stroke(cr);
      break;
    case Face::Dazed:
      cairo_move_to(cr, m.x - 3.2, m.y);
      cairo_curve_to(cr, m.x - 1.6, m.y - 1.5, m.x - 0.2, m.y + 1.5, m.x + 1.2, m.y);
      cairo_curve_to(cr, m.x + 2, m.y - 1, m.x + 2.8, m.y, m.x + 3.2, m.y + 0.6);
      cairo_stroke(cr);
      break;
    default:
      cairo_move_to(cr, m.x - 3.3, m.y + 0.2);
      cairo_line_to(cr, m.x + 3.0, m.y - 0.6);
      cairo_stroke(cr);
  }
}

void headShape(cairo_t* cr, const Pen& pen, P c, Face face) {
  auto cranium = [&] { kit::ellipsePath(cr, c.x, c.y - 1.5, 10, 11); };
  auto jaw = [&] { kit::roundRect(cr, c.x - 5, c.y, 17, 12, 5); };
  auto nose = [&] { kit::ellipsePath(cr, c.x + 10.8, c.y + 1.6, 2.7, 2.5); };
  auto ear = [&] { kit::ellipsePath(cr, c.x - 4.8, c.y + 1.2, 2.1, 2.9); };
  // outline behind, then the fills cover the inner lines
  cairo_new_path(cr);
  cranium();
  jaw();
  nose();
  kit::colour(cr, pen.line, pen.alpha);
  // Doubled because the fill hides the inner half of the stroke, which leaves lw outside.
  cairo_set_line_width(cr, pen.lw * 2);
  cairo_stroke(cr);
  if (pen.fill) {
    const Rgb skin = fillOf(pen, pal::skin.base);
    cairo_new_path(cr);
    cranium();
    jaw();
    nose();
    kit::colour(cr, skin);
    cairo_fill(cr);
    if (pen.shade) {
      // stubble on the jaw and the shade under the skull
      cairo_save(cr);
      cairo_new_path(cr);
      jaw();
      // A clip can only be narrowed, so the save and restore around it are what lets later parts
      // draw outside the jaw. The stubble is made wider than the jaw, and the clip cuts it to
      // shape.
      cairo_clip(cr);
      cairo_new_path(cr);
      kit::roundRect(cr, c.x - 6, c.y + 4.2, 19, 10, 4);
      kit::colour(cr, fillOf(pen, pal::skin.shade));
      cairo_fill(cr);
      cairo_restore(cr);
      cairo_save(cr);
      cairo_new_path(cr);
      cranium();
      cairo_clip(cr);
      cairo_new_path(cr);
      kit::ellipsePath(cr, c.x - 7, c.y - 3, 5, 10);
      kit::colour(cr, fillOf(pen, pal::skin.shade), 0.55);
      cairo_fill(cr);
      cairo_restore(cr);
    }
  }
  cairo_new_path(cr);
  ear();
  if (pen.fill) {
    kit::colour(cr, fillOf(pen, pal::skin.shade));
    cairo_fill_preserve(cr);
  }
  kit::colour(cr, pen.line, pen.alpha);
  cairo_set_line_width(cr, pen.lw);
  cairo_stroke(cr);
  // his black flat-top, square on top, with a sideburn in front of the ear
  const Tone hair{kit::hex(0x2a2320), kit::hex(0x161210)};
  shape(cr, pen, hair, 0, -1.2, [&] {
    cairo_move_to(cr, c.x - 10.6, c.y - 3);
    cairo_line_to(cr, c.x - 11.2, c.y - 10.5);
    cairo_line_to(cr, c.x - 8.4, c.y - 15);
    cairo_line_to(cr, c.x + 7.2, c.y - 15);
    cairo_line_to(cr, c.x + 9.6, c.y - 9.8);
    cairo_line_to(cr, c.x + 7.8, c.y - 7.8);
    cairo_line_to(cr, c.x + 1.2, c.y - 8.0);
    cairo_line_to(cr, c.x + 1.0, c.y - 2.5);
    cairo_line_to(cr, c.x - 1.0, c.y - 2.5);
    cairo_line_to(cr, c.x - 1.4, c.y - 7.2);
    cairo_line_to(cr, c.x - 7.0, c.y - 5.5);
    cairo_close_path(cr);
  });
  if (pen.fill && !pen.pale) {
    cairo_new_path(cr);
    cairo_rectangle(cr, c.x - 6, c.y - 13.8, 9, 1.2);
    kit::colour(cr, pal::white, 0.35);
    cairo_fill(cr);
  }
  faceFeatures(cr, pen, c, face);
}

// One call paints the whole figure with one pen. The flat look takes one call and the sketch two,
// with the same pose so that their lines agree.
void bruntPass(cairo_t* cr, const Pose& p, const BruntLook& look, const Pen& pen) {
  const Tone jeans = pal::denim;
  const Tone boots{kit::hex(0x5a3a25), kit::hex(0x3b2416)};
  // The hip is the root of all joints, so rise lifts the whole body. Straight legs of 22 + 20 put
  // the ankle at -2 and the sole at about 2.5.
  const P hip{0, -44 - p.rise};
  const P up = dirOf(180 + p.lean * -1.0);  // torso direction: up, leaning forward
  // No lean gives (0, -1), straight up; a lean of 14 gives about (0.24, -0.97), tipped toward +x.
  // Together with perp it forms the torso's own axes.
  const P torsoDir{std::sin(rad(p.lean)), -std::cos(rad(p.lean))};
  (void)up;
  const P perp{std::cos(rad(p.lean)), std::sin(rad(p.lean))};
  const P shoulder = hip + torsoDir * 33;
  const P backShoulder = shoulder + perp * -4 + torsoDir * -1;
  const P frontShoulder = shoulder + perp * 4 + torsoDir * -3;

  // Both angles are measured from straight down, not from each other: an upper arm at 10 with a
  // forearm at 80 has its elbow bent by 70.
  auto arm = [&](P s, double upper, double fore) {
    const P elbow = s + dirOf(upper) * 18;
    const P wrist = elbow + dirOf(fore) * 16;
    limb(cr, pen, {s, elbow, wrist}, 12.5, pal::skin.base);
    // a white wristband, then the fist
    const P band = dirOf(fore);
    limb(cr, pen, {wrist + band * -4.5, wrist + band * -2.0}, 13.5, pal::white);
    shape(cr, pen, pal::skin, 1.2, 1.2, [&] { kit::circlePath(cr, wrist.x, wrist.y, 6.6); });
  };
  auto leg = [&](P h, double thigh, double shin, Tone t) {
    const P knee = h + dirOf(thigh) * 22;
    const P ankle = knee + dirOf(shin) * 20;
    limb(cr, pen, {h, knee, ankle}, 14, t.base);
    boot(cr, pen, ankle, shin, 10, boots);
  };

  // far side first (unless it is raised over his head, where the head would hide it)
  if (!p.backArmOverHead) arm(backShoulder, p.upperBack, p.foreBack);
  // Both tones are the shade, which darkens the far leg and sets it apart from the near one.
  Tone farJeans{jeans.shade, jeans.shade};
  leg(hip + perp * -2, p.thighBack, p.shinBack, farJeans);
  leg(hip + perp * 2, p.thighFront, p.shinFront, jeans);

  // the barrel of a chest in its tank top
  auto torso = [&] {
    auto at = [&](double fx, double fy) {  // torso coordinates: x forward, y up from the hip
      const P q = hip + perp * fx + torsoDir * fy;
      return q;
    };
    // Each curve below uses one point for both of its controls, which pulls the edge toward that
    // point without touching it: the chest aims at x 19 but reaches about 18.
    const P a = at(-12, -2), b = at(-16, 16), c = at(-14, 30), d = at(-6, 36), e = at(9, 36), f = at(19, 27),
            g = at(17, 13), h = at(12, 2), i = at(11, -3), j = at(-11, -3);
    cairo_move_to(cr, a.x, a.y);
    cairo_curve_to(cr, b.x, b.y, b.x, b.y, c.x, c.y);
    cairo_curve_to(cr, d.x, d.y, d.x, d.y, e.x, e.y);
    cairo_curve_to(cr, f.x, f.y, f.x, f.y, g.x, g.y);
    cairo_curve_to(cr, h.x, h.y, h.x, h.y, i.x, i.y);
    cairo_line_to(cr, j.x, j.y);
    cairo_close_path(cr);
  };
  // skin of the shoulders and neck under the straps
  const P neck = shoulder + torsoDir * 4 + perp * 2;
  limb(cr, pen, {shoulder + perp * -1, neck}, 11, pal::skin.base);
  shape(cr, pen, look.shirt, -3, -2.5, torso);
  // belt
  {
    const P l = hip + perp * -12 + torsoDir * -0.5, r = hip + perp * 11.5 + torsoDir * -0.5;
    limb(cr, pen, {l, r}, 3.2, kit::hex(0x2b2420));
  }
  const P headC = shoulder + torsoDir * 14 + perp * 3;
  cairo_save(cr);
  // Cairo applies the last transform first: the head grows about its own centre and then turns
  // about the neck. A positive tilt lowers the face. Only headTilt turns the head; a leaning torso
  // moves it but leaves its angle alone.
  cairo_translate(cr, neck.x, neck.y);
  cairo_rotate(cr, rad(p.headTilt));
  cairo_translate(cr, -neck.x, -neck.y);
  // a touch larger than life, so the face reads at phone size
  cairo_translate(cr, headC.x, headC.y);
  cairo_scale(cr, 1.15, 1.15);
  cairo_translate(cr, -headC.x, -headC.y);
  headShape(cr, pen, headC, p.face);
  cairo_restore(cr);
  if (p.backArmOverHead) arm(backShoulder, p.upperBack, p.foreBack);
  arm(frontShoulder, p.upperFront, p.foreFront);
}

// Slanted lines rise from the bottom edge to the top, moving right by the box's height, so they
// must start b.h to the left to cover the upper left corner. They run beyond the box on both
// sides, and brunt trims them with a mask. step must be above 0 or the loop never ends. A box of
// 70 x 115 with step 3.2 gets 58 lines.
void hatch(cairo_t* cr, kit::Box b, double step, Rgb c, double lw, double alpha) {
  cairo_save(cr);
  cairo_new_path(cr);
  for (double x = b.x - b.h; x < b.right(); x += step) {
    cairo_move_to(cr, x, b.bottom());
    cairo_line_to(cr, x + b.h, b.y);
  }
  kit::colour(cr, c, alpha);
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace

// Fields that a pose function does not set keep the defaults of Pose, here headTilt, rise and
// face.
Pose standing() {
  Pose p;
  p.lean = 2;
  p.thighBack = -5;
  p.shinBack = -3;
  p.thighFront = 6;
  p.shinFront = 2;
  p.upperBack = -12;
  p.foreBack = 5;
  p.upperFront = 14;
  p.foreFront = 8;
  return p;
}

Pose running(double phase) {
  Pose p;
  const double s = std::sin(2 * kPi * phase), c = std::cos(2 * kPi * phase);
  p.lean = 14;
  // The thighs swing against each other between -32 and 48. At phase 0.25 the front one is at 48
  // and the back one at -32; at phase 0 both are at 8.
  p.thighFront = 8 + 40 * s;
  // Measured from the thigh, so the knee is bent back by at least 25, and by up to 55 during half
  // of the cycle: at phase 0 the front shin is at -17 and the back one at -47.
  p.shinFront = p.thighFront - 25 - 30 * std::max(0.0, -c);
  p.thighBack = 8 - 40 * s;
  p.shinBack = p.thighBack - 25 - 30 * std::max(0.0, c);
  // The opposite sign moves each arm against the leg on its side.
  p.upperFront = 10 - 45 * s;
  p.foreFront = p.upperFront + 70;
  p.upperBack = 10 + 45 * s;
  p.foreBack = p.upperBack + 70;
  // The absolute value gives two bounces per cycle, highest when the thighs pass each other and 0
  // at full stride.
  p.rise = 2.5 * std::abs(c);
  p.face = Face::Angry;
  return p;
}

Pose charging() {
  Pose p;
  p.lean = 32;
  p.thighFront = 55;
  p.shinFront = 5;
  p.thighBack = -30;
  p.shinBack = -55;
  p.upperFront = 95;
  p.foreFront = 150;
  p.upperBack = -35;
  p.foreBack = 30;
  p.headTilt = 8;
  p.face = Face::Shout;
  return p;
}

Pose victory() {
  Pose p;
  p.lean = 0;
  p.thighBack = -12;
  p.shinBack = -6;
  p.thighFront = 12;
  p.shinFront = 6;
  // the far fist goes straight up over the back of his head, painted over it; the near one
  // pumps out in front of his face
  p.upperBack = -165;
  p.foreBack = -180;
  p.backArmOverHead = true;
  p.upperFront = 105;
  p.foreFront = 150;
  p.headTilt = -6;
  p.face = Face::Shout;
  return p;
}

Pose slumped() {
  Pose p;
  p.lean = 24;
  p.thighBack = -2;
  p.shinBack = -4;
  p.thighFront = 8;
  p.shinFront = 2;
  p.upperBack = 12;
  p.foreBack = 4;
  p.upperFront = 18;
  p.foreFront = 6;
  // The lean only carries the head forward, so the hanging face needs this tilt of its own.
  p.headTilt = 22;
  p.face = Face::Sad;
  return p;
}

Pose knockedOut() {
  Pose p;
  p.lean = -16;
  p.thighBack = -20;
  p.shinBack = -2;
  p.thighFront = 30;
  p.shinFront = 10;
  p.upperBack = -80;
  p.foreBack = -120;
  p.upperFront = 60;
  p.foreFront = 120;
  p.headTilt = -18;
  p.face = Face::Dazed;
  return p;
}

Pose jumping(double t) {
  Pose p;
  // Clamped, so a t outside 0 to 1 holds an end pose. tuck is 0 at both ends and 1 in the middle,
  // where the thighs are at 80 and 30 and the shins at 0 and -50. The caller adds the height.
  const double tuck = std::sin(kPi * std::min(1.0, std::max(0.0, t)));
  p.lean = 10 + 6 * tuck;
  p.thighFront = 20 + 60 * tuck;
  p.shinFront = p.thighFront - 30 - 50 * tuck;
  p.thighBack = -10 + 40 * tuck;
  p.shinBack = p.thighBack - 40 - 40 * tuck;
  p.upperFront = 40 + 100 * tuck;
  p.foreFront = p.upperFront + 40;
  p.upperBack = -30 + 60 * tuck;
  p.foreBack = p.upperBack + 60;
  p.face = tuck > 0.5 ? Face::Shout : Face::Angry;
  return p;
}

void brunt(cairo_t* cr, double x, double y, double height, const Pose& p, const BruntLook& look, bool facingLeft) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // height is a scale over 100 units and not the exact drawn height: upright, his hair ends near
  // -108.
  const double k = height / 100.0;
  // A negative x scale mirrors the figure about its own x position; the poses are written facing
  // right.
  cairo_scale(cr, facingLeft ? -k : k, k);
  // A given width is in canvas units and stays the same at any size, while the fallback of 2.2 is
  // in figure units and grows with him.
  const double lw = look.lineWidth > 0 ? look.lineWidth / k : 2.2;
  if (look.style == Style::Flat) {
    Pen pen;
    pen.lw = lw;
    bruntPass(cr, p, look, pen);
  } else {
    const Rgb graphite = kit::hex(0x3d3834);
    Pen pale;
    pale.pale = true;
    pale.line = graphite;
    pale.lw = lw * 0.8;
    pale.alpha = 0.9;
    // The first pass goes into a group of its own because the result is needed twice: painted as
    // it is, and as the mask for the hatching.
    cairo_push_group(cr);
    bruntPass(cr, p, look, pale);
    cairo_pattern_t* body = cairo_pop_group(cr);
    cairo_set_source(cr, body);
    cairo_paint(cr);
    // pencil hatching, only on the body
    cairo_push_group(cr);
    hatch(cr, {-30, -110 - p.rise, 70, 115}, 3.2, graphite, lw * 0.3, 0.3);
    cairo_pop_group_to_source(cr);
    // Only the alpha of body counts here, so the hatching lands where the first pass left paint.
    // Its box is shifted by rise to keep up with a jumping figure.
    cairo_mask(cr, body);
    // cairo_pop_group hands over a reference, which may be dropped only after the mask has used
    // the pattern.
    cairo_pattern_destroy(body);
    // The same seed repeats the same jitter. The second pass is moved by at most one figure unit
    // on each axis, which makes the lines look drawn twice.
    tools::Prng rng(look.seed);
    Pen second;
    second.fill = false;
    second.line = graphite;
    second.lw = lw * 0.4;
    second.alpha = 0.55;
    cairo_save(cr);
    cairo_translate(cr, rng.range(-1.0, 1.0), rng.range(-1.0, 1.0));
    bruntPass(cr, p, look, second);
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

void bruntHead(cairo_t* cr, double cx, double cy, double size, Face face, double lw) {
  cairo_save(cr);
  // the head spans x -11.2..13.6 and y -15..12 around its centre point
  const double k = size / 27.0;
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, k, k);
  // Moves the middle of that span to the origin: (-11.2 + 13.6) / 2 = 1.2 and (-15 + 12) / 2 =
  // -1.5. The enlargement of 1.15 in bruntPass is not applied here.
  cairo_translate(cr, -1.2, 1.5);
  Pen pen;
  pen.lw = lw / k;
  headShape(cr, pen, {0, 0}, face);
  cairo_restore(cr);
}

NerdLook nerdLook(int variant) {
  static const Tone shirts[] = {pal::green, pal::sky, pal::purple, pal::yellow, pal::orange,
                                {kit::hex(0xf4f1e6), kit::hex(0xc9c3b0)}, pal::blue, {kit::hex(0xe8739a), kit::hex(0xb34d70)}};
  static const Tone hairs[] = {{kit::hex(0x5b3b22), kit::hex(0x3c2715)}, {kit::hex(0x2a2320), kit::hex(0x151110)},
                               {kit::hex(0xd9a441), kit::hex(0xa87820)}, {kit::hex(0xb5522b), kit::hex(0x84381b)}};
  static const Tone skins[] = {pal::skin, {kit::hex(0xd9a06e), kit::hex(0xa8744a)}, {kit::hex(0xa56b45), kit::hex(0x7a4a2c)},
                               {kit::hex(0xf7cfa8), kit::hex(0xd4a277)}};
  NerdLook l;
  // Negative numbers get the look of their positive twin.
  const int v = variant < 0 ? -variant : variant;
  l.shirt = shirts[v % 8];
  // Different multipliers and moduli keep the traits from changing in step. Variant 1 takes shirt
  // 1, hair 0, skin 3, hair style 1 and a tie. The looks repeat after 24 variants, and the moduli
  // of the tables must match their sizes.
  l.hair = hairs[(v * 3 + 1) % 4];
  l.skinTone = skins[(v * 5 + 2) % 4];
  l.hairStyle = v % 6;
  l.tie = v % 3 == 1;
  l.braces = v % 4 == 2;
  return l;
}

namespace {

void nerdHead(cairo_t* cr, const Pen& pen, P c, const NerdLook& look, Face face, bool eyesShut) {
  const double r = 11;
  // hair behind the head
  if (look.hairStyle == 4) {
    shape(cr, pen, look.hair, 0.8, 0.8, [&] { kit::ellipsePath(cr, c.x - 11, c.y + 2, 4, 8); });
  }
  // Seven circles run over the crown from just past the left side to the right. The face is
  // painted over their inner parts, which is why this style is done here and has no path in
  // hairPath.
  if (look.hairStyle == 1) {
    shape(cr, pen, look.hair, 1, 1, [&] {
      for (int i = 0; i < 7; ++i) {
        const double t = kPi * (1.05 + i / 6.0 * 0.95);
        kit::circlePath(cr, c.x + (r + 1) * std::cos(t), c.y - 2 + (r + 1) * std::sin(t), 5.2);
      }
    });
  }
  shape(cr, pen, look.skinTone, -1.5, -1.5, [&] { kit::ellipsePath(cr, c.x, c.y, r, r * 1.08); });
  // ear
  shape(cr, pen, look.skinTone, 0.5, 0.5, [&] { kit::ellipsePath(cr, c.x - r * 0.75, c.y + 1.5, 2.5, 3.3); });
  // hair on top
  auto hairPath = [&] {
    switch (look.hairStyle) {
      case 0:  // side parting
      case 4:
        cairo_move_to(cr, c.x - r - 0.8, c.y + 1);
        cairo_curve_to(cr, c.x - r - 1, c.y - r * 1.5, c.x + r * 1.1, c.y - r * 1.45, c.x + r * 0.95, c.y - 4);
        cairo_curve_to(cr, c.x + 4, c.y - 8, c.x - 2, c.y - 6, c.x - 6, c.y - 4);
        cairo_line_to(cr, c.x - 7, c.y + 2);
        cairo_close_path(cr);
        break;
      case 1:
        break;
      case 2:  // bowl cut
        cairo_move_to(cr, c.x - r - 1.2, c.y + 2);
        cairo_curve_to(cr, c.x - r - 1, c.y - r * 1.55, c.x + r + 1, c.y - r * 1.55, c.x + r + 1.2, c.y - 2);
        cairo_line_to(cr, c.x - r + 3, c.y - 3);
        cairo_line_to(cr, c.x - r + 2, c.y + 2);
        cairo_close_path(cr);
        break;
      case 3:  // fringe around a bald top
        cairo_move_to(cr, c.x - r - 0.8, c.y + 3);
        cairo_curve_to(cr, c.x - r - 1.5, c.y - 6, c.x - r + 2, c.y - 8, c.x - 3, c.y - 7);
        cairo_line_to(cr, c.x - 5, c.y - 3);
        cairo_line_to(cr, c.x - 6, c.y + 3);
        cairo_close_path(cr);
        break;
      default:  // spikes
        cairo_move_to(cr, c.x - r - 0.5, c.y);
        for (int i = 0; i <= 6; ++i) {
          const double t = kPi * (1.0 + i / 6.0);
          // Even steps reach out to 16 and odd ones fall back to 11.5, so the seven points make
          // four spikes.
          const double rr = (i % 2 == 0) ? r + 5 : r + 0.5;
          cairo_line_to(cr, c.x + rr * std::cos(t), c.y - 1 + rr * std::sin(t));
        }
        cairo_line_to(cr, c.x + r * 0.6, c.y - 4);
        cairo_line_to(cr, c.x - r * 0.6, c.y - 5);
        cairo_close_path(cr);
    }
  };
  if (look.hairStyle != 1) shape(cr, pen, look.hair, 1, 1.5, hairPath);
  // the glasses: big round lenses facing right
  const P l1{c.x + 2.2, c.y + 0.5}, l2{c.x + 9.6, c.y + 0.8};
  for (P l : {l1, l2}) {
    cairo_new_path(cr);
    kit::circlePath(cr, l.x, l.y, 3.8);
    if (pen.fill) {
      kit::colour(cr, kit::hex(0xdff3fb), 0.9);
      cairo_fill_preserve(cr);
    }
    kit::colour(cr, pen.line, pen.alpha);
    cairo_set_line_width(cr, pen.lw * 1.1);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, l1.x + 3.8, l1.y);
  cairo_line_to(cr, l2.x - 3.8, l2.y);
  cairo_move_to(cr, l1.x - 3.8, l1.y);
  cairo_line_to(cr, c.x - r * 0.7, c.y);
  cairo_stroke(cr);
  // eyes
  kit::colour(cr, pen.line, pen.alpha);
  for (P l : {l1, l2}) {
    cairo_new_path(cr);
    // Grin closes the eyes even without the flag. With y growing downward these angles trace the
    // upper part of a circle, so the lid curves up.
    if (eyesShut || face == Face::Grin) {
      cairo_arc(cr, l.x + 0.6, l.y + 1.1, 1.6, kPi * 1.1, kPi * 1.9);
      cairo_set_line_width(cr, pen.lw * 0.9);
      cairo_stroke(cr);
    } else if (face == Face::Dazed) {
      cairo_move_to(cr, l.x - 1.3, l.y - 1.3);
      cairo_line_to(cr, l.x + 1.3, l.y + 1.3);
      cairo_move_to(cr, l.x + 1.3, l.y - 1.3);
      cairo_line_to(cr, l.x - 1.3, l.y + 1.3);
      cairo_set_line_width(cr, pen.lw * 0.8);
      cairo_stroke(cr);
    } else {
      kit::circlePath(cr, l.x + 1, l.y, face == Face::Shout ? 0.9 : 1.2);
      cairo_fill(cr);
    }
  }
  // mouth
  const P m{c.x + 6.5, c.y + 6.8};
  cairo_new_path(cr);
  cairo_set_line_width(cr, pen.lw);
  if (face == Face::Grin || face == Face::Shout) {
    const double h = face == Face::Shout ? 3.6 : 3.0;
    if (face == Face::Shout)
      kit::ellipsePath(cr, m.x, m.y + 0.5, 2.2, h / 1.4);
    else {
      cairo_move_to(cr, m.x - 3.4, m.y - 0.8);
      cairo_line_to(cr, m.x + 3.4, m.y - 1.2);
      cairo_curve_to(cr, m.x + 3, m.y + h, m.x - 3, m.y + h, m.x - 3.4, m.y - 0.8);
      cairo_close_path(cr);
    }
    kit::colour(cr, kit::hex(0x7a2424));
    cairo_fill_preserve(cr);
    kit::colour(cr, pen.line, pen.alpha);
    cairo_stroke(cr);
    if (face == Face::Grin) {  // buck teeth
      cairo_new_path(cr);
      cairo_rectangle(cr, m.x - 1.4, m.y - 1.0, 2.6, 1.8);
      kit::colour(cr, pal::white);
      cairo_fill_preserve(cr);
      kit::colour(cr, pen.line, pen.alpha);
      cairo_set_line_width(cr, pen.lw * 0.5);
      cairo_stroke(cr);
    }
  } else if (face == Face::Sad || face == Face::Dazed) {
    cairo_move_to(cr, m.x - 2.8, m.y + 1);
    cairo_curve_to(cr, m.x - 1, m.y - 1, m.x + 1, m.y - 1, m.x + 2.8, m.y + 1);
    cairo_stroke(cr);
  } else {
    cairo_move_to(cr, m.x - 2.8, m.y);
    cairo_curve_to(cr, m.x - 1, m.y + 1.5, m.x + 1, m.y + 1.5, m.x + 2.8, m.y - 0.5);
    cairo_stroke(cr);
  }
}

struct NerdJoints {
  Pose p;
  bool eyesShut = false;
};

NerdJoints nerdJoints(NerdPose pose) {
  NerdJoints j;
  Pose& p = j.p;
  // A standing pose is filled in first and the cases overwrite just what differs. Laugh keeps
  // these legs, for example, and a pose with no case would stand.
  p.lean = 0;
  p.thighBack = -6;
  p.shinBack = -4;
  p.thighFront = 6;
  p.shinFront = 4;
  p.upperBack = -14;
  p.foreBack = -6;
  p.upperFront = 16;
  p.foreFront = 10;
  p.face = Face::Calm;
  switch (pose) {
    case NerdPose::Stand:
      break;
    case NerdPose::Laugh:
      p.lean = -12;
      p.upperFront = 25;
      p.foreFront = 100;
      p.upperBack = 20;
      p.foreBack = 95;
      p.face = Face::Grin;
      j.eyesShut = true;
      break;
    case NerdPose::Point:
      p.lean = -4;
      p.upperFront = 88;
      p.foreFront = 92;
      p.upperBack = -20;
      p.foreBack = 40;
      p.face = Face::Grin;
      break;
    case NerdPose::Flee:
      p.lean = 18;
      p.thighFront = 50;
      p.shinFront = 10;
      p.thighBack = -35;
      p.shinBack = -70;
      p.upperFront = 150;
      p.foreFront = 170;
      p.upperBack = 140;
      // Beyond 180 the direction passes straight up and comes down the other side: 200 points up
      // and slightly toward -x.
      p.foreBack = 200;
      p.face = Face::Shout;
      break;
    case NerdPose::Fly:
      p.lean = -35;
      p.thighFront = 70;
      p.shinFront = 30;
      p.thighBack = 40;
      p.shinBack = 90;
      p.upperFront = 130;
      p.foreFront = 100;
      p.upperBack = -120;
      p.foreBack = -160;
      p.face = Face::Dazed;
      break;
    case NerdPose::Bow:
      p.lean = 55;
      p.thighBack = -8;
      p.shinBack = -6;
      p.thighFront = 2;
      p.shinFront = 0;
      p.upperFront = 50;
      p.foreFront = 40;
      p.upperBack = 40;
      p.foreBack = 30;
      p.face = Face::Sad;
      break;
    case NerdPose::Cheer:
      p.upperFront = 160;
      p.foreFront = 175;
      p.upperBack = -160;
      p.foreBack = -175;
      p.face = Face::Grin;
      break;
    case NerdPose::Scared:
      p.lean = -14;
      p.upperFront = 130;
      p.foreFront = 200;
      p.upperBack = 120;
      p.foreBack = 190;
      p.face = Face::Shout;
      break;
  }
  return j;
}

}  // namespace

void nerd(cairo_t* cr, double x, double y, double height, NerdPose pose, const NerdLook& look, bool facingLeft,
          double lw) {
  const NerdJoints j = nerdJoints(pose);
  const Pose& p = j.p;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  const double k = height / 100.0;
  cairo_scale(cr, facingLeft ? -k : k, k);
  Pen pen;
  pen.lw = lw > 0 ? lw / k : 2.0;
  // Fixed at -46, and rise is not read: a flying nerd has to be lifted through y by the caller.
  // Legs of 23 + 21 bring the ankle to -2, as for the hero.
  const P hip{0, -46};
  const P torsoDir{std::sin(rad(p.lean)), -std::cos(rad(p.lean))};
  const P perp{std::cos(rad(p.lean)), std::sin(rad(p.lean))};
  const P shoulder = hip + torsoDir * 26;
  const Tone shoes{kit::hex(0x4a3a30), kit::hex(0x2e241e)};
  auto arm = [&](P s, double upper, double fore) {
    const P elbow = s + dirOf(upper) * 15;
    const P wrist = elbow + dirOf(fore) * 14;
    limb(cr, pen, {s, s + dirOf(upper) * 6}, 7.5, look.shirt.base);  // the sleeve
    // The bare arm begins at 5 while the sleeve ends at 6; the overlap leaves no gap at the hem.
    limb(cr, pen, {s + dirOf(upper) * 5, elbow, wrist}, 4.6, look.skinTone.base);
    shape(cr, pen, look.skinTone, 0.6, 0.6, [&] { kit::circlePath(cr, wrist.x, wrist.y, 3.2); });
  };
  auto leg = [&](P h, double thigh, double shin, Rgb c) {
    const P knee = h + dirOf(thigh) * 23;
    const P ankle = knee + dirOf(shin) * 21;
    limb(cr, pen, {h, knee, ankle}, 7.5, c);
    boot(cr, pen, ankle, shin, 7, shoes);
  };
  arm(shoulder + perp * -2, p.upperBack, p.foreBack);
  leg(hip + perp * -1.5, p.thighBack, p.shinBack, look.trousers.shade);
  leg(hip + perp * 1.5, p.thighFront, p.shinFront, look.trousers.base);
  auto torso = [&] {
    auto at = [&](double fx, double fy) { return hip + perp * fx + torsoDir * fy; };
    const P a = at(-8, -2), b = at(-8.5, 24), c = at(-5, 28), d = at(6, 28), e = at(9, 24), f = at(9, -2);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_curve_to(cr, c.x, c.y, c.x, c.y, d.x, d.y);
    cairo_curve_to(cr, e.x, e.y, e.x, e.y, e.x, e.y);
    cairo_line_to(cr, f.x, f.y);
    cairo_close_path(cr);
  };
  shape(cr, pen, look.shirt, -2, -1.5, torso);
  // the pocket and its pens
  {
    const P pk = hip + perp * 3.5 + torsoDir * 19;
    cairo_new_path(cr);
    cairo_move_to(cr, pk.x - 2.5 * perp.x, pk.y - 2.5 * perp.y);
    cairo_line_to(cr, pk.x + 2.5 * perp.x, pk.y + 2.5 * perp.y);
    kit::colour(cr, pen.line, pen.alpha);
    cairo_set_line_width(cr, pen.lw * 0.8);
    cairo_stroke(cr);
    limb(cr, pen, {pk + torsoDir * 0.5 + perp * -1, pk + torsoDir * 4 + perp * -1}, 0.9, pal::red.base);
    limb(cr, pen, {pk + torsoDir * 0.5 + perp * 1.2, pk + torsoDir * 3.5 + perp * 1.2}, 0.9, pal::blue.base);
  }
  if (look.tie) {
    const P t0 = shoulder + perp * 6 + torsoDir * -1;
    shape(cr, pen, pal::red, 0.3, 0.3, [&] {
      const P a = t0 + perp * -1.5, b = t0 + perp * 1.5, c = t0 + torsoDir * -14 + perp * 1.8,
              d = t0 + torsoDir * -17, e = t0 + torsoDir * -14 + perp * -1.8;
      kit::polygonPath(cr, {a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y, e.x, e.y});
    });
  }
  if (look.braces) {
    for (double o : {-4.0, 5.0}) {
      const P a = hip + perp * o + torsoDir * 1, b = shoulder + perp * o * 0.8;
      limb(cr, pen, {a, b}, 1.0, pal::red.shade);
    }
  }
  // belt and trousers top
  limb(cr, pen, {hip + perp * -8 + torsoDir * -1, hip + perp * 9 + torsoDir * -1}, 2.5, look.trousers.shade);
  const P neck = shoulder + torsoDir * 1;
  cairo_save(cr);
  cairo_translate(cr, neck.x, neck.y);
  // The origin is the neck here, so the head turns about it. The torso's lean does not turn the
  // head, so the deep bow adds 20 to bring the face down.
  cairo_rotate(cr, rad(p.headTilt + (pose == NerdPose::Bow ? 20 : 0)));
  nerdHead(cr, pen, {1.5, -11.5}, look, p.face, j.eyesShut);
  cairo_restore(cr);
  arm(shoulder + perp * 3, p.upperFront, p.foreFront);
  cairo_restore(cr);
}

void nerdBust(cairo_t* cr, double x, double y, double height, const NerdLook& look, int mood, double lw) {
  // height: from the bottom of the chest to the top of the hair, about 60 figure units
  cairo_save(cr);
  const double k = height / 60.0;
  cairo_translate(cr, x, y);
  cairo_scale(cr, k, k);
  Pen pen;
  pen.lw = lw / k;
  // Moods 0 and 3 grin, 1 shouts and 2 is calm; a number outside that range grins as well, but
  // without the raised hand.
  const Face face = mood == 0 ? Face::Grin : mood == 1 ? Face::Shout : mood == 2 ? Face::Calm : Face::Grin;
  // shoulders and chest
  shape(cr, pen, look.shirt, -2, -2, [&] {
    cairo_move_to(cr, -19, 0);
    cairo_curve_to(cr, -19, -18, -14, -24, 0, -24);
    cairo_curve_to(cr, 14, -24, 19, -18, 19, 0);
    cairo_close_path(cr);
  });
  if (look.tie) {
    shape(cr, pen, pal::red, 0.3, 0.3, [&] { kit::polygonPath(cr, {-2, -23, 2, -23, 3, -8, 0, -4, -3, -8}); });
  } else {
    shape(cr, pen, pal::cream, 0.3, 0.3, [&] { kit::polygonPath(cr, {-6, -24, 0, -17, 6, -24}); });
  }
  // pocket and pens
  limb(cr, pen, {{8, -15}, {8, -19}}, 1.1, pal::red.base);
  limb(cr, pen, {{10.5, -15}, {10.5, -18.5}}, 1.1, pal::blue.base);
  cairo_new_path(cr);
  cairo_move_to(cr, 6, -14.5);
  cairo_line_to(cr, 13, -14.5);
  kit::colour(cr, pen.line);
  cairo_set_line_width(cr, pen.lw * 0.8);
  cairo_stroke(cr);
  // the head, seen from the front
  cairo_save(cr);
  // nerdHead sets the face toward +x, with the lenses centred near 5.9, so moving the head 6 to
  // the left brings the glasses over the middle of the chest.
  cairo_translate(cr, -6, -36);
  nerdHead(cr, pen, {0, 0}, look, face, mood == 3);
  cairo_restore(cr);
  // the arms waving up when mocking
  if (mood == 0 || mood == 3) {
    limb(cr, pen, {{-17, -14}, {-25, -28}, {-22, -40}}, 4.6, look.skinTone.base);
    shape(cr, pen, look.skinTone, 0.5, 0.5, [&] { kit::circlePath(cr, -22, -41, 3.3); });
  }
  cairo_restore(cr);
}

void dummy(cairo_t* cr, double x, double y, double height, double turnDeg, double lw) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  const double k = height / 100.0;
  cairo_scale(cr, k, k);
  // Turning comes after the move to (x, y), so the dummy tips about its foot.
  cairo_rotate(cr, rad(turnDeg));
  const double w = lw / k;
  const Tone sack{kit::hex(0xd9b77c), kit::hex(0xae8b52)};
  // the post and the stand
  cairo_new_path(cr);
  cairo_rectangle(cr, -3, -30, 6, 30);
  kit::fillInk(cr, pal::wood.base, w);
  cairo_new_path(cr);
  kit::roundRect(cr, -16, -6, 32, 7, 3);
  kit::fillInk(cr, pal::wood.shade, w);
  // body, arms and head of stuffed sacking
  kit::toned(cr, sack, w, -3, -3, [&] { kit::roundRect(cr, -15, -80, 30, 52, 12); });
  kit::toned(cr, sack, w, -1, -1, [&] { kit::roundRect(cr, -26, -74, 52, 10, 5); });
  kit::toned(cr, sack, w, -2, -2, [&] { kit::circlePath(cr, 0, -90, 12); });
  // the target on the chest
  for (double r : {9.0, 5.5, 2.2}) {
    // The largest ring goes first, or it would hide the others. The test below gives red at 9,
    // white at 5.5 and red at 2.2.
    cairo_new_path(cr);
    kit::circlePath(cr, 0, -55, r);
    kit::fillInk(cr, r > 8 || r < 3 ? pal::red.base : pal::white, w * 0.6);
  }
  // stitched face
  cairo_new_path(cr);
  for (double ex : {-4.5, 4.5}) {
    cairo_move_to(cr, ex - 2, -93);
    cairo_line_to(cr, ex + 2, -89);
    cairo_move_to(cr, ex + 2, -93);
    cairo_line_to(cr, ex - 2, -89);
  }
  cairo_move_to(cr, -5, -84);
  cairo_line_to(cr, 5, -84);
  kit::ink(cr, w * 0.8);
  cairo_restore(cr);
}

void car(cairo_t* cr, double x, double y, double length, const Tone& body, double lw, bool wrecked) {
  // (x, y): the middle of the car at road level
  cairo_save(cr);
  cairo_translate(cr, x, y);
  const double k = length / 100.0;
  cairo_scale(cr, k, k);
  // Turned about the middle at road level: the front end at x 50 rises by about 7 units and the
  // rear sinks as much.
  if (wrecked) cairo_rotate(cr, rad(-8));
  const double w = lw / k;
  auto hull = [&] {
    cairo_move_to(cr, -50, -10);
    cairo_line_to(cr, -48, -24);
    cairo_line_to(cr, -30, -27);
    cairo_line_to(cr, -18, -42);
    cairo_line_to(cr, 14, -42);
    cairo_line_to(cr, 28, -27);
    cairo_line_to(cr, 48, -24);
    cairo_line_to(cr, 50, -10);
    cairo_close_path(cr);
  };
  kit::toned(cr, body, w, 0, -5, hull);
  if (wrecked) {
    cairo_new_path(cr);
    cairo_move_to(cr, -10, -40);
    cairo_line_to(cr, -4, -30);
    cairo_line_to(cr, -12, -22);
    cairo_line_to(cr, -6, -14);
    kit::ink(cr, w * 0.8);
  }
  // windows
  cairo_new_path(cr);
  kit::polygonPath(cr, {-26, -28, -16, -39, -3, -39, -3, -28});
  kit::polygonPath(cr, {1, -28, 1, -39, 12, -39, 23, -28});
  kit::fillInk(cr, wrecked ? kit::hex(0x7f8fa0) : kit::hex(0xbfe6f5), w * 0.8);
  // bumper, lights
  cairo_new_path(cr);
  kit::roundRect(cr, 44, -22, 6, 5, 1.5);
  kit::fillInk(cr, pal::yellow.base, w * 0.6);
  kit::roundRect(cr, -50, -22, 5, 5, 1.5);
  kit::fillInk(cr, pal::red.base, w * 0.6);
  for (double wx : {-30.0, 30.0}) {
    cairo_new_path(cr);
    // A radius of 10 around y -9 puts the tyre 1 unit under road level. The wheels come last to
    // cover the hull's lower edge.
    kit::circlePath(cr, wx, -9, 10);
    kit::fillInk(cr, kit::hex(0x2b2730), w);
    kit::circlePath(cr, wx, -9, 4.5);
    kit::fillInk(cr, pal::steel.base, w * 0.6);
  }
  cairo_restore(cr);
}

void phone(cairo_t* cr, double cx, double cy, double h, double turnDeg, double lw) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, rad(turnDeg));
  // No unit space here: sizes are shares of h, and lw is used as given. For h 100 the body is 52
  // wide and the screen 41.6 x 78, with 9 above it and 13 below.
  const double w = h * 0.52;
  cairo_new_path(cr);
  kit::roundRect(cr, -w / 2, -h / 2, w, h, w * 0.18);
  kit::fillInk(cr, kit::hex(0x2b2730), lw);
  cairo_new_path(cr);
  kit::roundRect(cr, -w / 2 + w * 0.1, -h / 2 + h * 0.09, w * 0.8, h * 0.78, w * 0.06);
  kit::colour(cr, kit::hex(0x9fe0f7));
  cairo_fill(cr);
  cairo_restore(cr);
}

void speedLines(cairo_t* cr, double x, double y, double len, double spread, int count, double lw, Rgb colour) {
  cairo_new_path(cr);
  for (int i = 0; i < count; ++i) {
    // A single line goes in the middle; without this case it would divide 0 by 0. With a count of
    // 0 nothing is drawn.
    const double t = count == 1 ? 0.5 : static_cast<double>(i) / (count - 1);
    const double yy = y - spread / 2 + spread * t;
    // Fixed uneven lengths between 0.2 and 1.0 of len, the same on each call: the first is about
    // 0.94, the second 0.27. The lines run left from x, so they trail a figure moving right.
    const double l = len * (0.6 + 0.4 * std::sin(3.1 * i + 1));
    cairo_move_to(cr, x, yy);
    cairo_line_to(cr, x - l, yy);
  }
  kit::colour(cr, colour);
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
}

void burst(cairo_t* cr, double cx, double cy, double r, const Tone& t, double lw, int points) {
  // Shade offset and inner radius scale with r, so a burst keeps its shape at any size.
  kit::toned(cr, t, lw, r * 0.08, r * 0.08, [&] { kit::starPath(cr, cx, cy, r, r * 0.62, points, 8); });
}

}  // namespace brunt::artgen::fig
