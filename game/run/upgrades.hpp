#pragma once
// The bought upgrades turned into the values of one run, and the achievement goals still
// missing. Read once at setup.
#include "engine/store.hpp"
#include "game/run/course_table.hpp"
#include "game/run/run_state.hpp"

namespace brunt::game {

// Highest level the shop sells of each upgrade.
inline constexpr int kMaxSpeedLevel = 6;
inline constexpr int kMaxLifeLevel = 4;
inline constexpr int kMaxDashLevel = 5;
inline constexpr int kMaxMultiplierLevel = 4;
inline constexpr int kMaxStartSpeedLevel = 3;
inline constexpr int kMaxHitSpeedLevel = 3;

// A stored level, held inside 0..maxLevel. The shop never stores one above its range,
// but an old or edited save might: such a level counts as the highest one.
int readLevel(const engine::Box& gameData, std::string_view key, int maxLevel);
UpgradeLevels readLevels(const engine::Box& gameData);

double maxSpeedFor(int speedLimitLevel);    // 80 + 20 x level
double maxLifeFor(int lifeLimitLevel);      // 50 + 25 x level
double maxEnergyFor(int dashLimitLevel);    // 64 + 32 x level
double cashFactorFor(int multiplierLevel);  // 1 + level
double startSpeedFor(int startSpeedLevel);  // 30 + 10 x level
double hitSpeedFor(int hitSpeedLevel);      // 30 + 10 x level

// Fills the upgrade values, the items and the goals left of a fresh run state, and sets
// the hero's life and energy to their caps.
void applyUpgrades(const engine::Box& gameData, const CourseTable& course, RunState& state, Hero& hero);
void readItems(const engine::Box& gameData, RunState& state);
void computeGoalsLeft(const engine::Box& gameData, RunState& state);

}  // namespace brunt::game
