#pragma once
// The Brunt himself: a burly, square-jawed brawler drawn from a pose (a handful of joint
// angles), so every sheet of his animation is the same man in another position.
#include <cairo.h>

#include "canvas.hpp"

namespace brunt::artgen {

enum class HeroFace { Grim, Roar, Strain, Dazed, Grin, Out, Hurt };

// Angles are in degrees. Limb angles are measured from straight down, positive towards
// the way he faces (+x); a knee bend is the shin's angle relative to the thigh (negative:
// the shin swings back, the way knees bend); an elbow bend is the forearm's angle
// relative to the upper arm (positive: forwards and up).
struct HeroPose {
  Pt hip{74, 78};
  double lean = 15;      // torso lean forward from upright
  double headTilt = 0;   // extra head rotation, positive nods forward
  double armFront = 20, elbowFront = 70;
  double armBack = -20, elbowBack = 60;
  double legFront = 10, kneeFront = -10;
  double legBack = -10, kneeBack = -10;
  double footFront = 0, footBack = 0;  // ankle, positive turns the toe down
  HeroFace face = HeroFace::Grim;
  bool onGround = true;  // lower or raise him so the lowest boot stands on `ground`
  double ground = 131;
  double size = 0.95;    // scale about the hip (victory frames need the head room)
  bool openHands = false;
  bool backArmOverHead = false;  // a raised far arm is painted over the head
};

// Paints him; returns the head's centre (for stars, sweat drops and the like).
Pt drawHero(cairo_t* cr, HeroPose pose);

// The palette, shared with the pictures that show him (the intro building's poster).
struct HeroColours {
  Rgb skin = hex(0xE39A64);
  Rgb hair = hex(0x2B1C19);
  Rgb shirt = hex(0xD7352B);
  Rgb jeans = hex(0x37579F);
  Rgb boots = hex(0x6A3D22);
  Rgb belt = hex(0x43291A);
  Rgb buckle = hex(0xF3C53F);
  Rgb band = hex(0xF3EFE4);
};
inline constexpr HeroColours kHero{};

}  // namespace brunt::artgen
