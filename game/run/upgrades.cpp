/*
 * Turns the player's saved progress into the plain numbers one run works from. applyUpgrades reads
 * the levels first, then passes each to its own conversion function and stores the result in the
 * run state. It calls neither readItems nor computeGoalsLeft, so a caller that wants the held
 * items and open goals in the state must call those as well.
 */
#include "game/run/upgrades.hpp"

namespace brunt::game {

UpgradeLevels readLevels(const Progress& progress) {
  UpgradeLevels l;
  l.speedLimit = progress.level(Item::Speed);
  l.lifeLimit = progress.level(Item::Life);
  l.dashLimit = progress.level(Item::Dash);
  l.multiplier = progress.level(Item::Multiplier);
  l.startSpeed = progress.level(Item::StartSpeed);
  l.hitSpeed = progress.level(Item::HitSpeed);
  return l;
}

void readItems(const Progress& progress, RunState& state) {
  // Held exactly when the shop can't sell another.
  state.hasDynamite = !progress.buyable(Item::Dynamite);
  state.hasBoost = !progress.buyable(Item::Boost);
}

void computeGoalsLeft(const Progress& progress, RunState& state) {
  const RunGoalsLeft left = progress.runGoalsLeft();
  state.nerdGoalLeft = left.nerds;
  state.carGoalLeft = left.cars;
  state.holeGoalLeft = left.holes;
  state.meterGoalLeft = left.meters;
}

void applyUpgrades(const Progress& progress, const CourseTable& course, RunState& state, Hero& hero) {
  state.levels = readLevels(progress);
  state.maxSpeed = maxSpeedFor(state.levels.speedLimit);
  state.maxLife = maxLifeFor(state.levels.lifeLimit);
  state.maxEnergy = maxEnergyFor(state.levels.dashLimit);
  // The endless course keeps no money: whatever would be paid is multiplied away.
  state.cashFactor = course.paysMoney ? cashFactorFor(state.levels.multiplier) : 0;
  state.startSpeed = startSpeedFor(state.levels.startSpeed);
  state.hitSpeed = hitSpeedFor(state.levels.hitSpeed);
  // The run begins at its start speed, so this copy has to follow the line that works out
  // startSpeed; likewise life and energy below need their caps set first.
  state.runSpeed = state.startSpeed;
  hero.life = state.maxLife;
  hero.energy = state.maxEnergy;
}

}  // namespace brunt::game
