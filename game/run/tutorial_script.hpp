#pragma once
// The tutorial's scripted course: nine lesson panels scroll past slower than the road, and
// each one, as it crosses the middle of the screen, reveals a control, points the arrow at
// a part of the HUD or sends in dummies and boxes. This is the course's whole event source:
// nothing random comes onto its road.
#include <array>

#include "engine/display.hpp"
#include "engine/sprite.hpp"

namespace brunt::game {

struct RunContext;

inline constexpr int kPannelCount = 9;
inline constexpr double kFirstPannelX = 1000;
inline constexpr double kPannelGap = 800;
inline constexpr double kPannelY = 200;
inline constexpr double kPannelDivisor = 14;  // panels move runSpeed / 14 a frame

// Where the arrow points, and how it is turned to point there.
enum class ArrowPlace { DashBar, DashButton, JumpButton, LifeBar, Track, Speedometer, TrackEnd };

struct Pannel {
  engine::Image* view = nullptr;  // "pannel" + n
  double x = 0;
  // A board that names a tap has its words for the other inputs over it (the mouse, a pad,
  // the keyboard), and for the keyboard the player's key written on it; null elsewhere.
  std::array<engine::Image*, 3> inOtherWords{};
  engine::Text* keyWords = nullptr;
};

// The script's state. The arrow mirrors `arrowShown` and `arrowPlace`.
struct TutorialScript {
  std::array<Pannel, kPannelCount> pannels{};
  engine::Sprite* arrow = nullptr;
  bool arrowShown = false;
  ArrowPlace arrowPlace = ArrowPlace::DashBar;
};

// Makes the panels (behind the hero, with the road) and the arrow (on top of the HUD), and
// hides both buttons: the lessons reveal them.
void buildTutorialScript(RunContext& ctx, TutorialScript& script);

// Moves the panels and plays the cues of those in their windows: 480 < x < 500 on the way
// in, -10 < x < 0 on the way out; the last panel ends the course when -110 < x < -100.
void pannelStep(RunContext& ctx, TutorialScript& script);

// The tutorial's frame: head icon, panels, speed, hero, road, dummies and boxes, collisions,
// life and energy. Stops once the run is paused or over.
void tutorialFrame(RunContext& ctx, TutorialScript& script);

// The arrow's place and turn for a HUD part, in content units.
struct ArrowPose {
  float x = 0, y = 0, rotation = 0;
};
ArrowPose arrowPose(const RunContext& ctx, ArrowPlace place);

}  // namespace brunt::game
