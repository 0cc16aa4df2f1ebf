#pragma once
// The named values a run offers the harness and the tests.
#include "engine/probes.hpp"

namespace brunt::game {

struct RunContext;

void addRunProbes(engine::ProbeSet& probes, RunContext& ctx);

}  // namespace brunt::game
