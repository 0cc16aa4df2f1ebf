// Probes of the gameplay: NAME.FIELD for every pooled object, the dash timer, the course
// generation state and the ground memory.
#include "game/run/gameplay_probes.hpp"

#include <string>

#include "game/run/run_context.hpp"

namespace brunt::game {

namespace {

using engine::ProbeValue;

// Joins the parts as NAME, number, dot, FIELD: "spike", 3 and "isHit" give "spike3.isHit". An n of
// 0 or less leaves the number out.
std::string field(std::string_view object, int n, std::string_view name) {
  std::string s(object);
  if (n > 0) s += std::to_string(n);
  s += '.';
  s += name;
  return s;
}

}  // namespace

// Each probe is a lambda that reads its value when asked, not when added. They hold the context by
// pointer, so it must stay alive and in place as long as the probes can be read.
void addGameplayProbes(engine::ProbeSet& probes, RunContext& ctx) {
  RunContext* c = &ctx;
  for (int i = 1; i <= kNerdCount; ++i) {
    // Probe names count from 1 and the pool from 0, so "spike1" reads nerds[0]. The index is
    // captured by value because the loop variable is gone when the probe runs.
    const size_t k = static_cast<size_t>(i - 1);
    probes.add(field("spike", i, "isAlive"), [c, k] { return ProbeValue{c->pools.nerds[k].isAlive}; });
    probes.add(field("spike", i, "isHit"), [c, k] { return ProbeValue{c->pools.nerds[k].isHit}; });
    probes.add(field("spike", i, "value"), [c, k] { return ProbeValue{c->pools.nerds[k].value}; });
  }
  probes.add("car1.isAlive", [c] { return ProbeValue{c->pools.car.isAlive}; });
  probes.add("car1.threw", [c] { return ProbeValue{c->pools.car.threw}; });
  probes.add("car1.value", [c] { return ProbeValue{c->pools.car.value}; });
  probes.add("pit1.isAlive", [c] { return ProbeValue{c->pools.pit.isAlive}; });
  probes.add("pit1.isSkipped", [c] { return ProbeValue{c->pools.pit.isSkipped}; });
  // The name before the dot need not match the pool's member: "panneau1" reads the sign, as
  // "spike" reads the nerds and "middleWall" the wall.
  probes.add("panneau1.isAlive", [c] { return ProbeValue{c->pools.sign.isAlive}; });
  probes.add("middleWall.isAlive", [c] { return ProbeValue{c->pools.wall.isAlive}; });
  probes.add("middleWall.destroyed", [c] { return ProbeValue{c->pools.wall.destroyed}; });
  probes.add("endWall.isAlive", [c] { return ProbeValue{c->pools.endWall.isAlive}; });
  probes.add("endWall.destroyed", [c] { return ProbeValue{c->pools.endWall.destroyed}; });
  probes.add("bigCoin.isAlive", [c] { return ProbeValue{c->pools.bigCoin.isAlive}; });
  probes.add("bigCoin.isTaken", [c] { return ProbeValue{c->pools.bigCoin.isTaken}; });
  probes.add("bigCoin.Compteur", [c] { return ProbeValue{static_cast<double>(c->pools.bigCoin.cooldown)}; });
  // Decided once, when the probes are added: on a course without a rocket the name is not
  // registered at all, rather than reading false.
  if (ctx.course.hasRocket) probes.add("rocket.isAlive", [c] { return ProbeValue{c->pools.rocket.isAlive}; });
  probes.add("explosionCar.isAlive", [c] { return ProbeValue{c->pools.explosionCar.isAlive}; });

  // The dash timer's time left, in ms (0 when no dash runs).
  probes.add("timer1.remaining", [c] {
    // A handle of 0 means no dash timer, so the timers are not asked about it.
    if (c->dashTimer == 0) return ProbeValue{0.0};
    // The timers answer in microseconds: 250000 left reads as 250.0.
    return ProbeValue{static_cast<double>(c->engine.timers().remainingUs(c->dashTimer)) / 1000.0};
  });
  probes.add("check", [c] { return ProbeValue{static_cast<double>(c->state.check)}; });
  probes.add("eventCode", [c] { return ProbeValue{static_cast<double>(c->state.event)}; });
  probes.add("eventTimer", [c] { return ProbeValue{static_cast<double>(c->state.eventTimer)}; });
  probes.add("groundY", [c] { return ProbeValue{c->state.groundY}; });
  probes.add("onGround", [c] { return ProbeValue{c->state.onGround}; });
  probes.add("wasOnGround", [c] { return ProbeValue{c->state.wasOnGround}; });
}

}  // namespace brunt::game
