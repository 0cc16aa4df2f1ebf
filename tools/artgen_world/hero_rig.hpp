#pragma once
// The Brunt himself: a burly, square-jawed brawler drawn from a pose (a handful of joint
// angles), so every sheet of his animation is the same man in another position.
#include <cairo.h>

#include <string>
#include <vector>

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

// Where his parts stand in the frame for a pose, from the same joints and shapes that
// drawHero paints: what the art check reads to catch a fist over his face or a hand lost
// behind his head in any frame.
struct HeroFist {
  Pt wrist, centre;      // the forearm ends at the wrist; the fist is a disc round `centre`
  double radius = 0;
  bool overHead = false;  // painted after the head
};
struct HeroFigure {
  std::vector<Pt> head;  // the outline of the head (hair included)
  std::vector<Pt> face;  // the eye, the mouth and the jaw in front of them
  HeroFist front, back;
};
HeroFigure heroFigure(const HeroPose& pose);

// What is wrong with a pose, one sentence a fault: a fist or forearm painted over the face,
// or a fist painted under the head and hidden by it. Empty for a good pose.
std::vector<std::string> faceClashes(const HeroPose& pose);

// While one is alive on a thread, every pose drawHero paints on that thread is kept in it:
// the check paints each frame of every sheet and asks the poses it saw.
class HeroPoseLog {
 public:
  HeroPoseLog();
  ~HeroPoseLog();
  HeroPoseLog(const HeroPoseLog&) = delete;
  HeroPoseLog& operator=(const HeroPoseLog&) = delete;
  const std::vector<HeroPose>& poses() const { return poses_; }
  void clear() { poses_.clear(); }
  void add(const HeroPose& p) { poses_.push_back(p); }

 private:
  std::vector<HeroPose> poses_;
  HeroPoseLog* outer_ = nullptr;
};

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
