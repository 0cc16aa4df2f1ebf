#pragma once
// Makes every pooled course object of a run, once, at setup.
namespace brunt::game {

struct RunContext;

// Creates, in this order, the nerds, the cash pop-ups (not on the endless course), the hit
// puffs, the debris, the car, the hole (with `backHole` outside Road 66), the sign post and
// board, the 40 road blocks, the two walls, the big coin, the rocket (Paris, endless), the
// explosion and the screen flash, each parked and named. Pool groups and single objects
// are made in ctx.world (the flash in ctx.view); the setup then stacks them into backLayer,
// frontLayer and world. Needs ctx.world, ctx.view and the run state's cashFactor and
// levels.multiplier; draws the road tiles from the engine's random generator.
void createPools(RunContext& ctx);

}  // namespace brunt::game
