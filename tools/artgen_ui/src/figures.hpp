#pragma once
// The characters and props that appear in many pictures: The Brunt, the nerds, a car,
// a phone. Figures are drawn standing on (x, y) (their feet), `height` units tall,
// facing right unless `facingLeft`.
#include <cairo.h>

#include <cstdint>

#include "paint_kit.hpp"

namespace brunt::artgen::fig {

enum class Face { Angry, Grin, Sad, Dazed, Shout, Calm };

// Joint angles in degrees: 0 points straight down, positive swings forward (to the
// right of a figure facing right). Shins and forearms are absolute angles too.
struct Pose {
  double lean = 6;  // torso, forward
  double thighBack = -12, shinBack = -8, thighFront = 14, shinFront = 4;
  double upperBack = -20, foreBack = 40, upperFront = 25, foreFront = 80;
  double rise = 0;        // the whole body lifted by this (jumps), in figure units
  double headTilt = 0;
  Face face = Face::Angry;
  bool backArmOverHead = false;  // a far arm raised above him is painted over the head
};

// Ready-made poses.
Pose standing();
Pose running(double phase);  // phase 0..1 over one stride
Pose charging();             // the dash: leaning in, shoulder first
Pose victory();              // both fists up
Pose slumped();              // humiliated
Pose knockedOut();           // flat on his back is not drawn; this is a dazed stumble
Pose jumping(double t);      // t 0..1 from take-off to landing

enum class Style { Flat, Sketch };

struct BruntLook {
  Style style = Style::Flat;
  kit::Tone shirt = kit::pal::red;
  double lineWidth = 0;      // 0: chosen from the height
  std::uint64_t seed = 1;    // for the sketch's wobble
};

void brunt(cairo_t* cr, double x, double y, double height, const Pose& p, const BruntLook& look = {},
           bool facingLeft = false);
// Only the head, centred on (cx, cy), `size` units tall.
void bruntHead(cairo_t* cr, double cx, double cy, double size, Face face, double lw);

enum class NerdPose { Stand, Laugh, Point, Flee, Fly, Bow, Cheer, Scared };

struct NerdLook {
  kit::Tone shirt = kit::pal::green;
  kit::Tone trousers = {kit::hex(0xc8b48a), kit::hex(0x9c875e)};
  kit::Tone hair = {kit::hex(0x5b3b22), kit::hex(0x3c2715)};
  kit::Tone skinTone = kit::pal::skin;
  int hairStyle = 0;  // 0 side parting, 1 curls, 2 bowl, 3 fringe and bald top, 4 ponytail, 5 spikes
  bool tie = false;
  bool braces = false;
};
NerdLook nerdLook(int variant);  // a fixed cast of nerds

void nerd(cairo_t* cr, double x, double y, double height, NerdPose pose, const NerdLook& look,
          bool facingLeft = false, double lw = 0);
// Head and shoulders only (mini-game holes), bottom centre at (x, y).
void nerdBust(cairo_t* cr, double x, double y, double height, const NerdLook& look, int mood, double lw);

// A stuffed training dummy on its post, standing on (x, y).
void dummy(cairo_t* cr, double x, double y, double height, double turnDeg, double lw);
void car(cairo_t* cr, double x, double y, double length, const kit::Tone& body, double lw, bool wrecked = false);
void phone(cairo_t* cr, double cx, double cy, double h, double turnDeg, double lw);
// Cartoon speed lines to the left of (x, y).
void speedLines(cairo_t* cr, double x, double y, double len, double spread, int count, double lw,
                kit::Rgb colour = kit::pal::ink);
// A cartoon impact star.
void burst(cairo_t* cr, double cx, double cy, double r, const kit::Tone& t, double lw, int points = 12);

}  // namespace brunt::artgen::fig
