// The nerds: thin, bespectacled, five of them in each course, each with his own hair,
// clothes and gadget, dressed for the city. Frame 1 of a nerd stands ("arme"), frame 2
// tumbles through the air after the hero has rammed him ("airs"). Also the tutorial's
// straw dummy.
#include <array>
#include <cmath>
#include <string>

#include "asset.hpp"
#include "fx_shapes.hpp"

namespace brunt::artgen {
namespace {

enum class Hair { Bowl, Curly, Spiky, Ponytail, Slick };
enum class Glasses { Round, Square, Thick };
enum class Gadget { Laptop, Controller, Phone, FoamSword, Comic };
enum class Hat { None, Cowboy, Cap, Toque, Beret, Headphones };

// An aggregate that base() fills by position: six colours, then hair, glasses and gadget.
// Reordering those nine fields would silently swap colours. The rest start switched off and are
// turned on by city(). The trim colour serves the stripes, the vest and the ponytail's band.
struct NerdLook {
  Rgb skin, hair, shirt, trim, pants, shoes;
  Hair hairStyle;
  Glasses glasses;
  Gadget gadget;
  Hat hat = Hat::None;
  Rgb hatColour{};
  bool scarf = false;
  Rgb scarfColour{};
  bool stripes = false;
  bool vest = false;
};

// Keeps the folder as a bare pointer, so the text it points to must outlive the struct; the
// callers here pass string literals.
struct City {
  const char* folder;
  std::array<NerdLook, 5> nerds;
};

// Five nerds: the same five people in every city, dressed for it.
NerdLook base(int i) {
  // Index 4, like anything outside 0 to 3, takes the default branch.
  switch (i) {
    case 0:
      return {hex(0xF2C9A0), hex(0x6B3E1E), hex(0x4FA3D9), hex(0xFFFFFF), hex(0x5C5A66), hex(0x2E2A36),
              Hair::Bowl, Glasses::Round, Gadget::Laptop};
    case 1:
      return {hex(0x9C6644), hex(0x1E1612), hex(0x8BC34A), hex(0x335C1E), hex(0x3B4E8C), hex(0xEDEDED),
              Hair::Curly, Glasses::Square, Gadget::Controller};
    case 2:
      return {hex(0xF5D3B3), hex(0xE8B64A), hex(0xF08A3C), hex(0xFFF1C9), hex(0x8A6E4B), hex(0x6B2F22),
              Hair::Spiky, Glasses::Thick, Gadget::Phone};
    case 3:
      return {hex(0xD9A77E), hex(0xB3341F), hex(0x9B59B6), hex(0xF4E04D), hex(0x2F3542), hex(0xC0392B),
              Hair::Ponytail, Glasses::Round, Gadget::FoamSword};
    default:
      return {hex(0xEBC1A0), hex(0x3A3A3A), hex(0xF1E9D8), hex(0xA33B3B), hex(0x6D4C41), hex(0x1F1F1F),
              Hair::Slick, Glasses::Square, Gadget::Comic};
  }
}

// Starts from the five base looks and overwrites only what the city changes, so skin, hair,
// glasses and gadget stay with the person. A folder name that matches none of the three tests gets
// the endless outfits.
City city(const char* folder) {
  City c{folder, {base(0), base(1), base(2), base(3), base(4)}};
  const std::string f = folder;
  auto& n = c.nerds;
  if (f == "road66") {
    n[0].hat = Hat::Cowboy, n[0].hatColour = hex(0xC8A165);
    n[1].shirt = hex(0xC0392B), n[1].trim = hex(0xF5E6C8), n[1].stripes = true;  // a checked shirt
    n[2].hat = Hat::Cap, n[2].hatColour = hex(0x2E86C1);
    n[3].shirt = hex(0xD9B382), n[3].vest = true, n[3].trim = hex(0x7A4E2D);
    n[4].shirt = hex(0xF4D03F);
  } else if (f == "montreal") {
    // Turns the scarf on for all five; the colours must follow, since the default one is not meant
    // to be seen.
    for (auto& k : n) k.scarf = true;
    n[0].scarfColour = hex(0xC0392B), n[1].scarfColour = hex(0xE67E22), n[2].scarfColour = hex(0xF1C40F);
    n[3].scarfColour = hex(0x27AE60), n[4].scarfColour = hex(0x8E44AD);
    n[0].hat = Hat::Toque, n[0].hatColour = hex(0xE74C3C);
    n[2].hat = Hat::Toque, n[2].hatColour = hex(0x2980B9);
    n[1].shirt = hex(0x7B3F2A), n[3].shirt = hex(0xB9770E), n[4].shirt = hex(0x5D6D7E);
  } else if (f == "paris") {
    n[0].hat = Hat::Beret, n[0].hatColour = hex(0x1C2833);
    n[1].stripes = true, n[1].shirt = hex(0xFFFFFF), n[1].trim = hex(0x1F3A93);
    n[2].scarf = true, n[2].scarfColour = hex(0xE74C3C);
    n[3].hat = Hat::Beret, n[3].hatColour = hex(0x922B21);
    // A vest is painted in the trim colour, so turning one on usually goes with choosing a new
    // trim.
    n[4].shirt = hex(0x5B7DB1), n[4].vest = true, n[4].trim = hex(0x34495E);
  } else {  // endless: night-time arcade crowd
    n[0].shirt = hex(0x16A085), n[0].hat = Hat::Headphones, n[0].hatColour = hex(0xE91E63);
    n[1].shirt = hex(0x34495E), n[1].trim = hex(0x00E5FF), n[1].vest = true;
    n[2].shirt = hex(0xE91E63), n[2].hat = Hat::Headphones, n[2].hatColour = hex(0x00BCD4);
    n[3].shirt = hex(0x212F3D), n[3].trim = hex(0xF1C40F), n[3].stripes = true;
    n[4].shirt = hex(0x7D3C98), n[4].hat = Hat::Cap, n[4].hatColour = hex(0x111111);
  }
  return c;
}

constexpr double kNerdLine = 2.6;

// --- head --------------------------------------------------------------------------

void drawGlasses(cairo_t* cr, const NerdLook& n, Pt eye, double tilt) {
  // Everything below is placed relative to the eye, so the tilt turns lenses, bridge and arm as
  // one piece. The saved state keeps that shift away from the hat, which is drawn next in head
  // coordinates.
  Saved s(cr);
  cairo_translate(cr, eye.x, eye.y);
  cairo_rotate(cr, deg2rad(tilt));
  const Rgb frame = n.glasses == Glasses::Thick ? hex(0x111111) : hex(0x2C2C34);
  const double lw = n.glasses == Glasses::Thick ? 2.6 : 1.8;
  auto lens = [&](double cx) {
    Style st = flat(hex(0xDFF4FF), lw);
    // The style's outline colour is replaced, so the lens outline itself becomes the frame of the
    // glasses.
    st.ink = frame;
    if (n.glasses == Glasses::Round)
      paint(cr, [&](cairo_t* c) { pathEllipse(c, cx, 0, 4.6, 4.6); }, st);
    else
      paint(cr, [&](cairo_t* c) { pathRoundRect(c, cx - 5, -4, 10, 8, 1.5); }, st);
    // The glint on the lens.
    strokeLine(cr, {{cx - 2.2, -1.5}, {cx - 0.6, -2.8}}, hex(0xFFFFFF), 1.2);
  };
  lens(-1.5);  // the far lens peeks out behind
  lens(8.5);
  // Round lenses end at x 3.1 and start again at 3.9, so this short line bridges the gap between
  // them.
  strokeLine(cr, {{3.4, -0.5}, {4.2, -0.5}}, frame, 1.6);
  strokeLine(cr, {{-6, -1}, {-13, 0}}, frame, 1.6);  // the arm to the ear
  // Pupils behind the lenses.
  cairo_new_path(cr);
  // The pupils sit 1 ahead of the lens centres, at 9.5 against 8.5 and -0.5 against -1.5, which
  // makes him look forward. They come after the lenses because the lens fill would cover them.
  pathEllipse(cr, 9.5, 0.5, 1.4, 1.6);
  pathEllipse(cr, -0.5, 0.5, 1.2, 1.5);
  setColor(cr, kInk);
  cairo_fill(cr);
}

// The head facing +x, centred at the origin (about 26 across).
void drawNerdHead(cairo_t* cr, const NerdLook& n, bool scared) {
  // The head is built from back to front, each shape covering the ones before it: rear hair,
  // skull, ear, top hair, face, glasses, hat. Moving a step changes what hides what.
  const Style skin = toon(n.skin, kNerdLine);
  // Hair behind the head.
  if (n.hairStyle == Hair::Curly) {
    // Nine puffs sit 28 degrees apart, from -200 to 24. With y pointing down, -90 is the top, so
    // they run from the back of the head over the crown to the forehead.
    paintMerged(cr, [](cairo_t* c) {
      for (int i = 0; i < 9; ++i) {
        const double a = deg2rad(-200 + i * 28.0);
        pathEllipse(c, std::cos(a) * 12 - 1, std::sin(a) * 12 - 3, 6.5, 6.5);
      }
    }, toon(n.hair, kNerdLine));
  }
  if (n.hairStyle == Hair::Ponytail)
    paint(cr, [](cairo_t* c) { pathCapsule(c, {-11, -6}, {-19, 6}, 4.5, 3.0); }, toon(n.hair, kNerdLine));
  // Head: round skull, weak little chin.
  paint(cr, [](cairo_t* c) {
    pathSmooth(c, {{-12, -4}, {-8, -12}, {2, -14}, {11, -9}, {13, -2}, {15, 2}, {12, 5}, {10, 11}, {2, 13}, {-7, 10}, {-12, 3}}, 0.5);
  }, skin);
  // Ear.
  paint(cr, [](cairo_t* c) { pathEllipse(c, -3, 1, 2.6, 3.4); }, toon(n.skin, 2.0));
  // Hair on top.
  switch (n.hairStyle) {
    case Hair::Bowl:
      paint(cr, [](cairo_t* c) {
        pathSmooth(c, {{-13, 2}, {-12, -9}, {-3, -15.5}, {8, -14}, {14, -7}, {13, -4}, {4, -6}, {-2, -5}, {-6, 1}}, 0.45);
      }, toon(n.hair, kNerdLine));
      break;
    // Curly hair has nothing to draw here: its rear puffs are already behind the skull and its
    // front ones follow after the switch.
    case Hair::Curly:
      break;
    case Hair::Spiky:
      paint(cr, [](cairo_t* c) {
        pathPoly(c, {{-13, 0}, {-14, -8}, {-10, -11}, {-11, -18}, {-4, -14}, {-1, -21}, {3, -14}, {9, -19}, {9, -12},
                     {15, -12}, {12, -6}, {2, -8}, {-5, -6}, {-8, 0}});
      }, toon(n.hair, kNerdLine));
      break;
    case Hair::Ponytail:
      paint(cr, [](cairo_t* c) {
        pathSmooth(c, {{-13, 1}, {-11, -10}, {-2, -15}, {9, -13}, {13, -6}, {6, -8}, {-4, -7}, {-8, 0}}, 0.45);
      }, toon(n.hair, kNerdLine));
      // The band hides the joint where the tail, painted behind the skull, meets the hair on top.
      // It uses the trim colour, so a city that changes this nerd's trim changes his band too.
      paint(cr, [](cairo_t* c) { pathEllipse(c, -11.5, -5, 2.5, 2.5); }, flat(n.trim, 1.8));
      break;
    case Hair::Slick:
      paint(cr, [](cairo_t* c) {
        pathSmooth(c, {{-13, 0}, {-12, -10}, {-2, -15}, {10, -13}, {14, -9}, {9, -8}, {2, -10}, {-3, -8}, {-7, -1}}, 0.45);
      }, toon(n.hair, kNerdLine));
      strokeLine(cr, {{-6, -11}, {3, -12.5}}, lightOf(n.hair, 0.4), 1.4);
      break;
  }
  if (n.hairStyle == Hair::Curly) {
    paintMerged(cr, [](cairo_t* c) {
      // Every second puff sits 2.5 higher, which breaks up the hairline as x runs from -9 to 10.2.
      for (int i = 0; i < 5; ++i) pathEllipse(c, -9 + i * 4.8, -11 - (i % 2) * 2.5, 5.2, 5.0);
    }, toon(n.hair, kNerdLine));
  }
  // Nose, mouth and the buck teeth.
  strokeLine(cr, {{13, -1}, {16, 3}, {13, 4}}, kInk, 1.8);
  // The scared face swaps the closed mouth and its tooth for an open one; the glasses below also
  // tip by 12 degrees, front end up.
  if (scared) {
    paint(cr, [](cairo_t* c) { pathEllipse(c, 9.5, 8.5, 3.0, 3.4); }, flat(hex(0x5E1A24), 1.8));
  } else {
    strokeLine(cr, {{6.5, 8.5}, {11, 8}}, kInk, 1.6);
    paint(cr, [](cairo_t* c) { pathRect(c, 8.5, 8.3, 2.6, 2.6); }, flat(hex(0xFFFFFF), 1.1));
  }
  drawGlasses(cr, n, {4.5, -1.5}, scared ? -12 : 0);
  // Hats.
  switch (n.hat) {
    // The brim goes first, then the crown over it, and the band last, since it lies across the
    // lower part of the crown.
    case Hat::Cowboy:
      paint(cr, [](cairo_t* c) { pathSmooth(c, {{-19, -8}, {-8, -11}, {10, -11}, {21, -9}, {12, -6}, {-10, -6}}, 0.5); },
            toon(n.hatColour, kNerdLine));
      paint(cr, [](cairo_t* c) { pathSmooth(c, {{-9, -9}, {-8, -19}, {-1, -22}, {2, -19}, {6, -22}, {10, -18}, {10, -9}}, 0.4); },
            toon(n.hatColour, kNerdLine));
      fillOnly(cr, [](cairo_t* c) { pathRect(c, -8.5, -12.5, 18, 2.8); }, shadeOf(n.hatColour, 0.6));
      break;
    case Hat::Cap:
      paint(cr, [](cairo_t* c) { pathSmooth(c, {{-12, -6}, {-9, -14}, {2, -17}, {11, -12}, {12, -7}}, 0.45); },
            toon(n.hatColour, kNerdLine));
      paint(cr, [](cairo_t* c) { pathSmooth(c, {{8, -9}, {21, -8}, {20, -5.5}, {8, -6}}, 0.3); }, toon(n.hatColour, kNerdLine));
      break;
    case Hat::Toque:
      paint(cr, [](cairo_t* c) { pathSmooth(c, {{-13, -4}, {-11, -14}, {0, -19}, {11, -13}, {13, -5}}, 0.45); },
            toon(n.hatColour, kNerdLine));
      // The cuff overlaps the lower edge of the dome, so it has to be painted after it.
      paint(cr, [](cairo_t* c) { pathRoundRect(c, -14, -7, 28, 5.5, 2.5); }, toon(lightOf(n.hatColour, 0.5), 2.2));
      paint(cr, [](cairo_t* c) { pathEllipse(c, -1, -20, 4, 3.6); }, toon(hex(0xFDFEFE), 2.0));
      break;
    case Hat::Beret:
      paint(cr, [](cairo_t* c) { pathSmooth(c, {{-14, -8}, {-6, -16}, {8, -16}, {15, -10}, {8, -8}, {-6, -7}}, 0.5); },
            toon(n.hatColour, kNerdLine));
      strokeLine(cr, {{1, -16}, {2, -19}}, n.hatColour, 2.2);
      break;
    case Hat::Headphones:
      // The same line is drawn twice. The ink is 4.2 wide and the colour 2.4, which leaves an
      // outline of 0.9 on each side.
      strokeLine(cr, {{-6, 0}, {-9, -12}, {-1, -17}, {7, -14}}, kInk, 4.2);
      strokeLine(cr, {{-6, 0}, {-9, -12}, {-1, -17}, {7, -14}}, n.hatColour, 2.4);
      // The pad is centred at (-3.5, 1), almost exactly over the ear at (-3, 1), and hides the
      // lower end of the headband.
      paint(cr, [&](cairo_t* c) { pathRoundRect(c, -7, -4, 7, 10, 3); }, toon(n.hatColour, 2.2));
      break;
    case Hat::None:
      break;
  }
}

// --- body --------------------------------------------------------------------------

struct NerdPose {
  // The hip is a point in picture coordinates and everything else hangs from it. Angles are in
  // degrees: for a limb, 0 points straight down and positive swings forward. Knee and elbow angles
  // are added to the angle of the limb above, so a leg at 6 with a knee at -4 has its shin at 2.
  Pt hip{32, 64};
  double lean = 6;
  double armFront = 40, elbowFront = 80, armBack = 30, elbowBack = 80;
  double legFront = 6, kneeFront = -4, legBack = -6, kneeBack = -4;
  bool scared = false;
  double headTilt = 0;
};

// Builds the shoe in axes taken from the shin, forward across it and down along it, so the foot
// turns with the leg. The toe reaches 9 forward and the heel 4 back. The ankle is returned
// unchanged.
Pt drawShoe(cairo_t* cr, Pt ankle, double angle, Rgb c) {
  const Pt fwd = rotated(limbDir(angle), -90);
  const Pt dn = rotated(fwd, 90);
  std::vector<Pt> pts;
  for (Pt p : std::vector<Pt>{{-3, -2}, {6, -2}, {9, 1}, {9, 4}, {-4, 4}}) pts.push_back(ankle + fwd * p.x + dn * p.y);
  paint(cr, [&](cairo_t* k) { pathSmooth(k, pts, 0.3); }, toon(c, kNerdLine));
  return ankle;
}

// Paints from the far side to the near one: back arm, both legs, torso, neck, scarf, head, gadget
// and finally the front arm, so that the near hand lies over what it holds. An empty gadget
// function is allowed and draws nothing.
void drawNerdBody(cairo_t* cr, const NerdLook& n, const NerdPose& p, const FrameFn& gadgetFn) {
  // 180 is straight up in limb angles, and subtracting the lean tips the spine forward when the
  // lean is positive.
  const Pt up = limbDir(180 - p.lean);
  const Pt hip = p.hip;
  const Pt shoulder = hip + up * 26;
  auto leg = [&](double a, double k, bool back) {
    const Rgb pants = back ? shadeOf(n.pants, 0.2) : n.pants;
    // The two leg sections add up to 34. Standing with the hip at y 64, the front ankle lands near
    // 98 and the sole near 102, just inside the 104 high picture, so longer legs need a higher
    // hip.
    const Pt knee = hip + limbDir(a, 17);
    const Pt ankle = knee + limbDir(a + k, 17);
    paint(cr, [&](cairo_t* c) { pathCapsule(c, knee, ankle, 3.6, 3.2); }, toon(pants, kNerdLine));
    drawShoe(cr, ankle, a + k, back ? shadeOf(n.shoes, 0.2) : n.shoes);
    // The thigh comes after the shin so that its rounded end covers the knee joint.
    paint(cr, [&](cairo_t* c) { pathCapsule(c, hip, knee, 4.4, 3.6); }, toon(pants, kNerdLine));
  };
  auto arm = [&](double a, double e, bool back) {
    const Rgb sleeve = back ? shadeOf(n.shirt, 0.2) : n.shirt;
    const Rgb skin = back ? shadeOf(n.skin, 0.2) : n.skin;
    // Unlike the trousers, the sleeve colours only the upper arm, and it is painted last to cover
    // the top of the bare forearm.
    const Pt elbow = shoulder + limbDir(a, 13);
    const Pt wrist = elbow + limbDir(a + e, 12);
    paint(cr, [&](cairo_t* c) { pathCapsule(c, elbow, wrist, 2.8, 2.6); }, toon(skin, kNerdLine));
    paint(cr, [&](cairo_t* c) { pathEllipse(c, wrist.x, wrist.y, 3.6, 3.4); }, toon(skin, kNerdLine));
    paint(cr, [&](cairo_t* c) { pathCapsule(c, shoulder, elbow, 4.0, 3.4); }, toon(sleeve, kNerdLine));
  };
  arm(p.armBack, p.elbowBack, true);
  leg(p.legBack, p.kneeBack, true);
  leg(p.legFront, p.kneeFront, false);
  // Torso: narrow shoulders, a little belly.
  {
    Saved s(cr);
    cairo_translate(cr, hip.x, hip.y);
    // The torso is drawn upright around the hip and turned by the same lean that placed the
    // shoulder. Its point (0, -26) therefore falls on the shoulder, and the arms stay attached at
    // any lean.
    cairo_rotate(cr, deg2rad(p.lean));
    const std::vector<Pt> torso{{-7, 3}, {7, 3}, {9, -8}, {7, -22}, {3, -28}, {-4, -28}, {-8, -22}, {-8, -8}};
    paint(cr, [&](cairo_t* c) { pathSmooth(c, torso, 0.4); }, toon(n.shirt, kNerdLine));
    if (n.stripes) {
      // The stripes are wider than the body, and this clip trims them to its outline. It lasts
      // until the end of this block.
      Saved clip(cr);
      pathSmooth(cr, torso, 0.4);
      cairo_clip(cr);
      for (int i = 0; i < 6; ++i) fillOnly(cr, [&](cairo_t* c) { pathRect(c, -10, -26 + i * 5.0, 22, 2.2); }, n.trim);
      // cairo_clip used up the earlier path, so it is built again. The stripes covered the inner
      // half of the outline, and this stroke restores it; the clip cuts off the outer half, which
      // is still there from the first painting.
      pathSmooth(cr, torso, 0.4);
      cairo_set_line_width(cr, kNerdLine);
      setColor(cr, kInk);
      cairo_stroke(cr);
    }
    if (n.vest)
      paint(cr, [&](cairo_t* c) { pathPoly(c, {{-7, 2}, {7, 2}, {8, -10}, {6, -22}, {1, -12}, {-3, -24}, {-7, -20}}); },
            toon(n.trim, 2.2));
    // Pocket with pens: a nerd's badge of honour.
    if (!n.vest) {
      paint(cr, [](cairo_t* c) { pathRect(c, 1, -19, 5, 5); }, flat(shadeOf(n.shirt, 0.15), 1.4));
      strokeLine(cr, {{2.5, -19}, {2.5, -22}}, hex(0x2E86C1), 1.4);
      strokeLine(cr, {{4.5, -19}, {4.5, -21.5}}, hex(0xC0392B), 1.4);
    }
    // The belt goes on last to cover the bottom edge of the shirt and of the vest.
    paint(cr, [](cairo_t* c) { pathRect(c, -7.5, 0, 16, 3.5); }, flat(shadeOf(n.pants, 0.3), 1.8));
  }
  // Head on a thin neck.
  const Pt neck = shoulder + up * 2;
  // The neck reaches 5 above the shoulder and the chin comes down to about 3 above it, so the
  // head, painted later, overlaps the neck and no gap shows.
  paint(cr, [&](cairo_t* c) { pathCapsule(c, shoulder, neck + up * 3, 2.8, 2.8); }, toon(n.skin, kNerdLine));
  if (n.scarf) {
    // These offsets are plain x and y and do not turn with the lean. The scarf is painted before
    // the head, so the chin rests on it.
    paint(cr, [&](cairo_t* c) { pathCapsule(c, shoulder + Pt{-6, 1}, shoulder + Pt{6, 0}, 4.0, 4.0); },
          toon(n.scarfColour, 2.4));
    paint(cr, [&](cairo_t* c) { pathCapsule(c, shoulder + Pt{-5, 2}, shoulder + Pt{-9, 13}, 2.6, 2.2); },
          toon(n.scarfColour, 2.2));
  }
  {
    Saved s(cr);
    const Pt head = neck + up * 14;
    cairo_translate(cr, head.x, head.y);
    // The head takes only half of the body's lean, plus its own tilt. In the tumble, a lean of -14
    // and a tilt of -10 give -17.
    cairo_rotate(cr, deg2rad(p.lean * 0.5 + p.headTilt));
    drawNerdHead(cr, n, p.scared);
  }
  if (gadgetFn) gadgetFn(cr, 0);
  arm(p.armFront, p.elbowFront, false);
}

// --- gadgets -----------------------------------------------------------------------

void drawGadget(cairo_t* cr, Gadget g, Pt at, double rot) {
  // Each gadget is drawn around its own origin, which the caller places and turns. The foam sword,
  // for instance, has its grip just below the origin and its blade rising 30 above it, so it
  // swings about the hand guard.
  Saved s(cr);
  cairo_translate(cr, at.x, at.y);
  cairo_rotate(cr, deg2rad(rot));
  switch (g) {
    case Gadget::Laptop:
      paint(cr, [](cairo_t* c) { pathPoly(c, {{-2, 0}, {14, 0}, {12, -13}, {-4, -13}}); }, toon(hex(0xB0BEC5), 2.2));
      fillOnly(cr, [](cairo_t* c) { pathPoly(c, {{0, -2}, {12, -2}, {10.5, -11}, {-2, -11}}); }, hex(0x5DADE2));
      // The base is painted over the foot of the lid, which hides the hinge edge.
      paint(cr, [](cairo_t* c) { pathRect(c, -3, 0, 18, 2.6); }, toon(hex(0x90A4AE), 2.2));
      sparkle(cr, {5, -6}, 2.4);
      break;
    case Gadget::Controller:
      paint(cr, [](cairo_t* c) { pathSmooth(c, {{-7, -2}, {0, -4}, {7, -2}, {8, 4}, {4, 5}, {0, 2}, {-4, 5}, {-8, 4}}, 0.4); },
            toon(hex(0x2C3E50), 2.2));
      fillOnly(cr, [](cairo_t* c) { pathEllipse(c, 4, -0.5, 1.2, 1.2); }, hex(0xE74C3C));
      fillOnly(cr, [](cairo_t* c) { pathEllipse(c, -4, -0.5, 1.2, 1.2); }, hex(0x2ECC71));
      break;
    case Gadget::Phone:
      paint(cr, [](cairo_t* c) { pathRoundRect(c, -3, -6, 6.5, 11, 1.5); }, toon(hex(0x212121), 2.0));
      fillOnly(cr, [](cairo_t* c) { pathRect(c, -1.8, -4.5, 4.2, 7.5); }, hex(0x76D7C4));
      break;
    case Gadget::FoamSword:
      paint(cr, [](cairo_t* c) { pathRoundRect(c, -2, -30, 4.5, 28, 2); }, toon(hex(0x58D68D), 2.2));
      paint(cr, [](cairo_t* c) { pathRoundRect(c, -6, -3, 12.5, 3.5, 1.5); }, toon(hex(0xF4D03F), 2.0));
      paint(cr, [](cairo_t* c) { pathRect(c, -1.5, 0, 3.5, 6); }, toon(hex(0x6E2C00), 2.0));
      break;
    case Gadget::Comic:
      paint(cr, [](cairo_t* c) { pathPoly(c, {{-8, -10}, {0, -8}, {8, -10}, {8, 2}, {0, 4}, {-8, 2}}); },
            toon(hex(0xF7DC6F), 2.2));
      strokeLine(cr, {{0, -8}, {0, 4}}, kInk, 1.4);
      fillOnly(cr, [](cairo_t* c) { pathStar(c, {4, -3}, 3.2, 1.5); }, hex(0xE74C3C));
      break;
  }
}

// --- the two frames ----------------------------------------------------------------

constexpr double kW = 64, kH = 104;

// Turns x into 64 - x, so a gadget placed at x 44 appears at 20. All poses can then be written
// facing right. It changes the context for good, so callers save the state first.
void mirrorForLeft(cairo_t* cr) {
  // The nerds face left, towards the charging hero.
  cairo_translate(cr, kW, 0);
  cairo_scale(cr, -1, 1);
}

// The nerds are a head shorter than the hero: painted at 90 %, standing on the bottom.
void nerdScale(cairo_t* cr) {
  // Scales about the middle of the bottom edge, so that edge stays put while the rest shrinks
  // towards it: a hip at y 64 moves to 68.
  cairo_translate(cr, kW / 2, kH);
  cairo_scale(cr, 0.9, 0.9);
  cairo_translate(cr, -kW / 2, -kH);
}

// The index adds to the lean, so the five nerds stand at 5 to 9 degrees and do not share one
// silhouette. The legs keep the default angles of the pose.
void drawStanding(cairo_t* cr, const NerdLook& n, int index) {
  Saved s(cr);
  mirrorForLeft(cr);
  nerdScale(cr);
  // A soft shadow on the road.
  fillOnly(cr, [](cairo_t* c) { pathEllipse(c, 33, 100.5, 17, 3); }, kInk, 0.25);
  NerdPose p;
  p.hip = {30, 64};
  p.lean = 5 + index;
  Pt gadgetAt{44, 46};
  double gadgetRot = 0;
  // The gadget's place is typed in, not worked out from the arm, so the angles and the position
  // must be changed together. For the phone, held at a lean of 7, the shoulder is near (33, 38)
  // and the wrist near (52, 30), beside the phone at (46, 25).
  switch (n.gadget) {
    case Gadget::Laptop:
      p.armFront = 55, p.elbowFront = 40, p.armBack = 45, p.elbowBack = 45;
      gadgetAt = {40, 50};
      break;
    case Gadget::Controller:
      p.armFront = 35, p.elbowFront = 75, p.armBack = 25, p.elbowBack = 80;
      gadgetAt = {43, 46};
      break;
    case Gadget::Phone:
      p.armFront = 80, p.elbowFront = 70, p.armBack = 20, p.elbowBack = 60;
      gadgetAt = {46, 25};
      break;
    case Gadget::FoamSword:
      p.armFront = 110, p.elbowFront = 40, p.armBack = -20, p.elbowBack = 40;
      gadgetAt = {48, 28};
      gadgetRot = 35;
      break;
    case Gadget::Comic:
      p.armFront = 40, p.elbowFront = 85, p.armBack = 30, p.elbowBack = 90;
      gadgetAt = {42, 44};
      break;
  }
  // The gadget is handed over as a function because it must be painted in the middle of the body,
  // after the head and before the front arm.
  drawNerdBody(cr, n, p, [&](cairo_t* c, int) { drawGadget(c, n.gadget, gadgetAt, gadgetRot); });
}

void drawTumbling(cairo_t* cr, const NerdLook& n, int index) {
  Saved s(cr);
  mirrorForLeft(cr);
  nerdScale(cr);
  Prng rnd = Prng::forName("tumble", static_cast<std::uint64_t>(index));
  // The gadget flies off on its own.
  drawGadget(cr, n.gadget, {50, 12 + index * 2.0}, rnd.range(-60, 60));
  // Points pass through these four steps from the last to the first: the body's (32, 50) goes to
  // the origin, shrinks, turns, and lands at (38, 56). With the 0.9 from nerdScale the body ends
  // at 0.72 of its drawn size, which leaves room for flung limbs.
  cairo_translate(cr, 38, 56);
  cairo_rotate(cr, deg2rad(-24 - index * 3.0));
  cairo_scale(cr, 0.8, 0.8);
  cairo_translate(cr, -32, -50);
  NerdPose p;
  p.hip = {30, 62};
  p.lean = -14;
  p.scared = true;
  p.headTilt = -10;
  // The index spreads the limbs a little differently for each nerd; the front arm goes from 150
  // degrees to 174, almost straight overhead.
  p.armFront = 150 + index * 6, p.elbowFront = 30;
  p.armBack = -150, p.elbowBack = -30;
  p.legFront = 50 + index * 4, p.kneeFront = -60;
  p.legBack = -35, p.kneeBack = -40;
  // The empty function leaves the hands free, as the gadget has already been drawn in flight.
  drawNerdBody(cr, n, p, {});
  // Sweat drops of panic.
  for (int i = 0; i < 3; ++i) {
    // The turned body space still applies, so the drops at (14, 10), (20, 6) and (26, 2) tip with
    // him and stay above his head, which is centred near (20, 21).
    const Pt d{14.0 + i * 6, 10.0 - i * 4};
    paint(cr, [&](cairo_t* c) { pathEllipse(c, d.x, d.y, 1.8, 2.6); }, flat(hex(0x9FE0FF), 1.3));
  }
}

// Drawn directly in picture coordinates, without the mirroring and the 90 % scale the nerds get.
void drawDummy(cairo_t* cr) {
  fillOnly(cr, [](cairo_t* c) { pathEllipse(c, 32, 100.5, 18, 3); }, kInk, 0.25);
  const Rgb wood = hex(0x9C6B3C), sack = hex(0xE2C98F), rope = hex(0x8D5A2B);
  // Base and post.
  paint(cr, [](cairo_t* c) { pathRoundRect(c, 18, 94, 28, 7, 2); }, toon(wood));
  paint(cr, [](cairo_t* c) { pathRect(c, 29, 60, 6, 36); }, toon(wood));
  // Straw arms (a cross bar) and the stuffed body.
  paint(cr, [](cairo_t* c) { pathCapsule(c, {6, 46}, {58, 44}, 4.5, 4.5); }, toon(sack));
  paint(cr, [](cairo_t* c) { pathSmooth(c, {{18, 36}, {32, 30}, {46, 36}, {48, 58}, {44, 70}, {20, 70}, {16, 58}}, 0.45); },
        toon(sack));
  for (double y : {40.0, 66.0}) strokeLine(cr, {{18, y}, {46, y}}, rope, 2.2);
  // Straw tufts at the hands.
  for (double x : {4.0, 60.0}) {
    // Three straws fan out from each hand, ending 4 apart in height; the test on x sends the left
    // ones left and the right ones right.
    for (int i = -1; i <= 1; ++i) strokeLine(cr, {{x, 45}, {x + (x < 30 ? -5 : 5), 45 + i * 4.0}}, hex(0xD4AC0D), 1.8);
  }
  // Head with a painted target for a face.
  paint(cr, [](cairo_t* c) { pathEllipse(c, 32, 20, 13, 13); }, toon(sack));
  // The rings go from large to small, because each smaller one is painted on top of the last.
  paint(cr, [](cairo_t* c) { pathEllipse(c, 32, 20, 8, 8); }, flat(hex(0xE74C3C), 2.0));
  paint(cr, [](cairo_t* c) { pathEllipse(c, 32, 20, 4.5, 4.5); }, flat(hex(0xFFFFFF), 1.6));
  fillOnly(cr, [](cairo_t* c) { pathEllipse(c, 32, 20, 2, 2); }, hex(0xE74C3C));
  strokeLine(cr, {{21, 10}, {24, 13}}, rope, 1.6);
  strokeLine(cr, {{43, 10}, {40, 13}}, rope, 1.6);
}

// Gives every picture here the same 64 by 104 size that the mirroring and scaling rely on; other
// fields keep their defaults.
Asset nerdAsset(std::string path, FrameFn fn) {
  Asset a;
  a.path = std::move(path);
  a.w = kW;
  a.h = kH;
  a.draw = std::move(fn);
  return a;
}

}  // namespace

void addNerdAssets(std::vector<Asset>& out) {
  // Each name serves twice, as part of the output path and as the key that city() compares, so a
  // new city needs a branch there as well. The loops add 40 pictures: four cities, five nerds, two
  // each.
  for (const char* folder : {"road66", "montreal", "paris", "endless"}) {
    const City c = city(folder);
    for (int i = 0; i < 5; ++i) {
      const std::string stem = std::string("pietons/") + folder + "/geek_" + std::to_string(i + 1);
      // The look is copied and then captured by value, because the drawing functions are stored in
      // the asset and run after this loop's city is gone.
      const NerdLook look = c.nerds[static_cast<std::size_t>(i)];
      out.push_back(nerdAsset(stem + "_arme.png", [look, i](cairo_t* cr, int) { drawStanding(cr, look, i); }));
      out.push_back(nerdAsset(stem + "_airs.png", [look, i](cairo_t* cr, int) { drawTumbling(cr, look, i); }));
    }
  }
  out.push_back(nerdAsset("pietons/tutorial/dummy.png", [](cairo_t* cr, int) { drawDummy(cr); }));
}

}  // namespace brunt::artgen
