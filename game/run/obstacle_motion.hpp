#pragma once
// How every pooled object moves and leaves the road, once per frame.
namespace brunt::game {

struct RunContext;

void updateNerds(RunContext& ctx);
void updateCars(RunContext& ctx);
void updateHoles(RunContext& ctx);
void updateSigns(RunContext& ctx);
void updateWall(RunContext& ctx);
void updateCoin(RunContext& ctx);
void updateRocket(RunContext& ctx);  // Paris and endless; does nothing elsewhere
void updateFx(RunContext& ctx);

}  // namespace brunt::game
