#pragma once
// The collision rules of a run, in their fixed order, ending with the ground test.
#include "engine/input_events.hpp"

namespace brunt::game {

struct RunContext;

// A rectangle by its centre and size, in world units.
struct HitBox {
  double x = 0, y = 0, w = 0, h = 0;
};
// Strict overlap: boxes that only touch do not overlap.
bool hitTestObjects(const HitBox& a, const HitBox& b);

void checkCollisions(RunContext& ctx);
// Puts the hero on the first road block under him (the last step of checkCollisions).
void groundTest(RunContext& ctx);

// The dynamite tap on the car (any phase of a touch on it; never claims it).
bool dynaCar(RunContext& ctx, const engine::TouchEvent& e);
// The T key: the same, when the car is on screen.
bool pressDynamite(RunContext& ctx);

}  // namespace brunt::game
