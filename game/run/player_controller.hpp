#pragma once
// The hero's controls and states: jump, dash, knock-down recovery, the boost slide, his
// vertical motion, and the run speed with its speedometer.
#include "engine/input_events.hpp"

namespace brunt::game {

struct RunContext;

inline constexpr double kJumpImpulse = 40;
inline constexpr double kAccelDecay = 1.3;    // per frame while accel is positive
inline constexpr double kStunSink = 2.5;      // a knocked-down hero drops faster
inline constexpr double kDashBoost = 50;      // added to the run speed by a dash or a boost
inline constexpr int kDashMs = 500;           // the dash timer
inline constexpr double kSpeedGain = 0.015;   // per frame, after the cap
inline constexpr double kSpeedBrake = 5;      // per frame while down or dead

// Per-frame steps.
void updateSpeed(RunContext& ctx);
void updatePlayer(RunContext& ctx);

// Touch handlers (none claims its touch).
bool touchJump(RunContext& ctx, const engine::TouchEvent& e);         // touch-down on btJump
bool dash(RunContext& ctx, const engine::TouchEvent& e);         // touch-down on btDash
bool slideBoost(RunContext& ctx, const engine::TouchEvent& e);   // any touch on the screen

// The same controls pressed from the keyboard, under the same conditions. Each returns
// whether the control acted.
bool pressJump(RunContext& ctx);
bool pressDash(RunContext& ctx);
bool pressBoost(RunContext& ctx);

// What the dash timer, the end of "hit" and a thrown car call.
void endDash(RunContext& ctx);
void getUp(RunContext& ctx);
void throwCar(RunContext& ctx);  // the game's `throw`: "throw" plays, the car is released at its frame 8

// The controls' state (the HUD mirror shows it at the end of the frame). Both disabled marks at once
// (knock-downs, landings), the jump mark alone (which refuses the jump), the dash mark
// alone, and the two buttons.
void showMarks(RunContext& ctx, bool shown);
void lockJump(RunContext& ctx, bool locked);
void markDash(RunContext& ctx, bool marked);
void showJumpButton(RunContext& ctx, bool shown);
void showDashButton(RunContext& ctx, bool shown);

}  // namespace brunt::game
