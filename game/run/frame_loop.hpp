#pragma once
// The run's two per-frame handlers: `update` (playing, dying and after-wall phases, in
// that order) and `moveCamera`, which runs after it, also while paused.
namespace brunt::game {

struct RunContext;

inline constexpr double kDeathStep = 25;          // 1200 / 25 = 48 dying frames
inline constexpr double kBrake = 5;               // after the end wall, per frame
inline constexpr double kMinEnergy = 0.01;        // energy never shows 0

void update(RunContext& ctx);
// The end of a playing frame: unless stunned, life is cut back to its cap and drained by
// the course's rate; at 0 the run is lost (or, on a course that cannot be lost, over).
// Energy is held between 0.01 and its cap. Both bars follow.
void drainLife(RunContext& ctx);
void clampEnergy(RunContext& ctx);
void moveCamera(RunContext& ctx);

// The three phases, each tested on its own in every frame.
bool inPlayingPhase(const RunContext& ctx);
bool inDyingPhase(const RunContext& ctx);
bool inAfterWallPhase(const RunContext& ctx);

}  // namespace brunt::game
