/*
 * Publishes the hero's figures and the run state under fixed names, so that they can be read from
 * outside while a run goes on. Nothing is copied at registration: each probe keeps a getter that
 * goes back to the run context whenever it is asked, and so gives the value of that moment. The
 * context must therefore outlive the probes added for it. Numbers, flags and optional goals take
 * separate routes, so each arrives as the right kind of value.
 */
#include "game/run/run_probes.hpp"

#include <string>

#include "game/run/run_context.hpp"

namespace brunt::game {

namespace {

// An absent goal becomes an empty value instead of 0, which would read as a goal with nothing left
// to do.
engine::ProbeValue goal(const std::optional<double>& g) {
  if (!g) return std::monostate{};
  return *g;
}

}  // namespace

void addRunProbes(engine::ProbeSet& probes, RunContext& ctx) {
  // The course generation state (eventCode, eventTimer, check, groundY) and the ground
  // memory (onGround, wasOnGround) are offered by the gameplay's probes.
  RunContext* c = &ctx;
  // Converts to double, so whole counts and fractional speeds come out as one type. The getter is
  // copied into the probe; the reference to the probe set is used only while registering.
  auto num = [&probes](std::string name, auto getter) {
    probes.add(std::move(name), [getter] { return engine::ProbeValue{static_cast<double>(getter())}; });
  };
  auto flag = [&probes](std::string name, auto getter) {
    probes.add(std::move(name), [getter] { return engine::ProbeValue{static_cast<bool>(getter())}; });
  };

  // The name is copied into a string, so the value owns its text.
  probes.add("hero.etat", [c] { return engine::ProbeValue{std::string(heroStateName(c->hero.state))}; });
  num("hero.speed", [c] { return c->hero.speed; });
  num("hero.life", [c] { return c->hero.life; });
  num("hero.energy", [c] { return c->hero.energy; });
  num("hero.score", [c] { return c->hero.score; });
  num("hero.money", [c] { return c->hero.money; });
  num("hero.accel", [c] { return c->hero.accel; });
  flag("hero.throw", [c] { return c->hero.throwing; });
  num("hero.x", [c] { return c->hero.x; });
  num("hero.y", [c] { return c->hero.y; });
  flag("hero.fall", [c] { return c->hero.fall; });

  num("runSpeed", [c] { return c->state.runSpeed; });
  num("maxSpeed", [c] { return c->state.maxSpeed; });
  num("maxLife", [c] { return c->state.maxLife; });
  num("maxEnergy", [c] { return c->state.maxEnergy; });
  num("cashFactor", [c] { return c->state.cashFactor; });
  num("hitSpeed", [c] { return c->state.hitSpeed; });
  flag("isPlaying", [c] { return c->state.isPlaying; });
  flag("isDead", [c] { return c->state.isDead; });
  flag("isFinished", [c] { return c->state.isFinished; });
  flag("runOver", [c] { return c->state.runOver; });
  flag("jumpLocked", [c] { return c->state.jumpLocked; });
  flag("jumpShown", [c] { return c->state.jumpShown; });
  flag("dashShown", [c] { return c->state.dashShown; });
  flag("dashMarked", [c] { return c->state.dashMarked; });
  flag("paused", [c] { return c->state.paused; });
  num("deathCountdown", [c] { return c->state.deathCountdown; });
  num("distance", [c] { return c->state.distance; });
  // The endless course has no length: an empty cell.
  probes.add("courseLength", [c] {
    // Both branches must be a ProbeValue for the conditional to compile, and num would force a
    // number where an empty value is needed.
    return c->course.endless ? engine::ProbeValue{} : engine::ProbeValue{c->state.courseLength};
  });
  num("midPoint", [c] { return c->state.midPoint; });
  flag("hasDynamite", [c] { return c->state.hasDynamite; });
  flag("hasBoost", [c] { return c->state.hasBoost; });
  num("nerdCount", [c] { return c->state.nerdCount; });
  num("carCount", [c] { return c->state.carCount; });
  num("holeCount", [c] { return c->state.holeCount; });
  // These skip num because its cast to double has no way to express a missing goal.
  probes.add("nerdGoalLeft", [c] { return goal(c->state.nerdGoalLeft); });
  probes.add("carGoalLeft", [c] { return goal(c->state.carGoalLeft); });
  probes.add("holeGoalLeft", [c] { return goal(c->state.holeGoalLeft); });
  probes.add("meterGoalLeft", [c] { return goal(c->state.meterGoalLeft); });
}

}  // namespace brunt::game
