#include "game/run/upgrades.hpp"

#include <algorithm>
#include <cmath>

namespace brunt::game {

int readLevel(const engine::Box& gameData, std::string_view key, int maxLevel) {
  double stored = gameData.number(key, 0);
  if (!std::isfinite(stored) || stored <= 0) return 0;
  if (stored >= maxLevel) return maxLevel;
  return static_cast<int>(std::floor(stored));
}

UpgradeLevels readLevels(const engine::Box& gameData) {
  UpgradeLevels l;
  l.speedLimit = readLevel(gameData, "speedLimit", kMaxSpeedLevel);
  l.lifeLimit = readLevel(gameData, "lifeLimit", kMaxLifeLevel);
  l.dashLimit = readLevel(gameData, "dashLimit", kMaxDashLevel);
  l.multiplier = readLevel(gameData, "multiplier", kMaxMultiplierLevel);
  l.startSpeed = readLevel(gameData, "startSpeed", kMaxStartSpeedLevel);
  l.hitSpeed = readLevel(gameData, "hitSpeed", kMaxHitSpeedLevel);
  return l;
}

double maxSpeedFor(int level) { return 80 + 20 * level; }
double maxLifeFor(int level) { return 50 + 25 * level; }
double maxEnergyFor(int level) { return 64 + 32 * level; }
double cashFactorFor(int level) { return 1 + level; }
double startSpeedFor(int level) { return 30 + 10 * level; }
double hitSpeedFor(int level) { return 30 + 10 * level; }

void readItems(const engine::Box& gameData, RunState& state) {
  state.hasDynamite = gameData.number("dynamite", 0) == 1;
  state.hasBoost = gameData.number("boost", 0) == 1;
}

namespace {
// Empty when the achievement is already earned: it has no goal in this run.
std::optional<double> goalLeft(const engine::Box& gameData, std::string_view flag, std::string_view goal,
                               std::string_view total) {
  if (gameData.number(flag, 0) == 1) return std::nullopt;
  return gameData.number(goal, 0) - gameData.number(total, 0);
}
}  // namespace

void computeGoalsLeft(const engine::Box& gameData, RunState& state) {
  state.nerdGoalLeft = goalLeft(gameData, "angryNerd", "angryNerdGoal", "nerds");
  state.carGoalLeft = goalLeft(gameData, "roadRage", "roadRageGoal", "cars");
  state.holeGoalLeft = goalLeft(gameData, "bruntHole", "bruntHoleGoal", "holes");
  state.meterGoalLeft = goalLeft(gameData, "globeTrotter", "globeTrotterGoal", "meters");
}

void applyUpgrades(const engine::Box& gameData, const CourseTable& course, RunState& state, Hero& hero) {
  state.levels = readLevels(gameData);
  state.maxSpeed = maxSpeedFor(state.levels.speedLimit);
  state.maxLife = maxLifeFor(state.levels.lifeLimit);
  state.maxEnergy = maxEnergyFor(state.levels.dashLimit);
  // The endless course keeps no money: whatever would be paid is multiplied away.
  state.cashFactor = course.paysMoney ? cashFactorFor(state.levels.multiplier) : 0;
  state.startSpeed = startSpeedFor(state.levels.startSpeed);
  state.hitSpeed = hitSpeedFor(state.levels.hitSpeed);
  state.runSpeed = state.startSpeed;
  hero.life = state.maxLife;
  hero.energy = state.maxEnergy;
}

}  // namespace brunt::game
