#pragma once
// The scenery behind the road: a sky that never moves and rings of pictures that scroll
// left at a fraction of the run speed and jump back to the right once they have left
// the screen. Nothing is created while the run plays; the rings are only moved.
namespace brunt::game {

struct RunContext;

// Builds the sky in the view and the rings in backLayer (their place in the layer order
// is set by the setup: scenery first, then the road).
void buildScenery(RunContext& ctx);
// Moves and recycles every picture, in the order of the rings.
void updateBackgrounds(RunContext& ctx);

}  // namespace brunt::game
