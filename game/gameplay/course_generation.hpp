#pragma once
// The road ring and the events it brings: every block put back at the front counts half a
// meter, may put the pending object on the road and rolls the next event.
namespace brunt::game {

struct RunContext;

void updateBlocks(RunContext& ctx);
// The spawn step for the pending eventCode at a block put back at x = place.
void spawnEvent(RunContext& ctx, double place);
// The scheduler (cities) and the endless scheduler; updateBlocks picks the course's one.
void checkEvent(RunContext& ctx);
void checkEventEndless(RunContext& ctx);
// The road-height step: inert while groundHigh and groundLow are both 375.
void runEvent(RunContext& ctx);

}  // namespace brunt::game
