#pragma once
// The named values of the gameplay: every pooled object's fields as NAME.FIELD, the dash
// timer and the course generation state.
#include "engine/probes.hpp"

namespace brunt::game {

struct RunContext;

void addGameplayProbes(engine::ProbeSet& probes, RunContext& ctx);

}  // namespace brunt::game
