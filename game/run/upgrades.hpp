#pragma once
// The bought upgrades turned into the values of one run, and the achievement goals still
// missing. Read once at setup, through the player's progress.
#include "engine/store.hpp"
#include "game/data/progress.hpp"
#include "game/run/course_table.hpp"
#include "game/run/run_state.hpp"

namespace brunt::game {

// Highest level the shop sells of each upgrade.
inline constexpr int kMaxSpeedLevel = itemInfo(Item::Speed).topLevel;
inline constexpr int kMaxLifeLevel = itemInfo(Item::Life).topLevel;
inline constexpr int kMaxDashLevel = itemInfo(Item::Dash).topLevel;
inline constexpr int kMaxMultiplierLevel = itemInfo(Item::Multiplier).topLevel;
inline constexpr int kMaxStartSpeedLevel = itemInfo(Item::StartSpeed).topLevel;
inline constexpr int kMaxHitSpeedLevel = itemInfo(Item::HitSpeed).topLevel;

UpgradeLevels readLevels(const Progress& progress);

// Fills the upgrade values, the items and the goals left of a fresh run state, and sets
// the hero's life and energy to their caps.
void applyUpgrades(const Progress& progress, const CourseTable& course, RunState& state, Hero& hero);
void readItems(const Progress& progress, RunState& state);
void computeGoalsLeft(const Progress& progress, RunState& state);

}  // namespace brunt::game
