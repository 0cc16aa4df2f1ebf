#pragma once
// Effects shared by the rules: sounds, the explosion, the screen flash, the shake and the
// goal badge.
#include <optional>

#include "engine/animation.hpp"
#include "engine/audio.hpp"

namespace brunt::game {

struct RunContext;

void playSound(RunContext& ctx, engine::SoundHandle sound);
// Tween targets of one property.
engine::TweenProps toY(float y);
// The flash fades in to full (a quarter with fewer flashes) and out again, each in `halfMs`.
void flash(RunContext& ctx, int halfMs);
// A rumble of the pad or the phone (strength 0..1), when the player leaves it on and the
// device has one.
void feel(RunContext& ctx, float strength, int ms);
// The explosion placed at (x - 10, y - 25) plays "boom" and the flash fires; the debris
// lands at (x, debrisY) when one is given.
void explodeAt(RunContext& ctx, double x, double y, std::optional<double> debrisY);
// The explosion played exactly at (x, y), without debris (rocket, Paris end wall, boxes),
// with the flash's fade in and out of `flashHalfMs` each.
void explodeExactly(RunContext& ctx, double x, double y, int flashHalfMs = 50);
// The view moves to (-5, +5) in 50 ms and back to (0, 0) in 100 ms.
void shake(RunContext& ctx);
// The goal badge plays when a count, after its change, equals its goal left.
void goalCheck(RunContext& ctx, double count, const std::optional<double>& goalLeft);

}  // namespace brunt::game
