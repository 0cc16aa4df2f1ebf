#pragma once
// The heads-up display of a run: item icons, life and dash bars, buttons, speedometer,
// counters, warnings, the goal animation and the progress track with its flag.
#include <span>

namespace brunt::game {

struct RunContext;

inline constexpr float kTrackLength = 320;
// The top of the score and money texts below the top edge: their digits sit in the light
// window of their label pictures, which stand 25 below it.
inline constexpr float kCounterTop = 25.5f;

// Builds every HUD item in hudLayer, in its stacking order.
void buildHud(RunContext& ctx);

// The speedometer frame for the hero's speed: 1 below 20, n for 20(n-1) <= speed < 20n
// (n = 2..10), 11 from 200 up.
int speedometerFrame(double speed);

// Where the track's head icon stands: the distance the last playing step began at, along the
// track (at its left end on a course with no length).
float headIconX(const RunContext& ctx);

// Per-frame refreshes of the playing phase.
void sizeLifeBar(RunContext& ctx);
void sizeDashBar(RunContext& ctx);
void showCounters(RunContext& ctx);

// Whole numbers for the HUD without touching the heap: writes the rounded value into
// `out` and returns the characters written.
int formatRounded(double value, std::span<char> out);

}  // namespace brunt::game
