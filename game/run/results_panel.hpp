#pragma once
// The results newspaper: built at setup, parked above the screen, slid down by the end
// of the run with its numbers and buttons.
namespace brunt::game {

struct RunContext;

void buildResultsPanel(RunContext& ctx);

}  // namespace brunt::game
