#pragma once
// The road ring and the events it brings: every block put back at the front counts half a
// meter, may put the pending object on the road and rolls the next event.
#include <optional>

namespace brunt::game {

struct RunContext;

// What a roll of `check` (1 to 100) asks for: nerd 12 (may wait 300 blocks), car 13,
// hole 14, sign 15, big coin 16 and rocket 18 (both only while the coin's cool-down is
// over; the rocket only where the course has one); nothing for the other values.
struct RolledEvent {
  int code = 0;
  int timer = 0;
};
std::optional<RolledEvent> eventForRoll(int check, bool coinReady, bool hasRocket);

void updateBlocks(RunContext& ctx);
// The spawn step for the pending eventCode at a block put back at x = place.
void spawnEvent(RunContext& ctx, double place);
// The scheduler (cities) and the endless scheduler; updateBlocks picks the course's one.
void checkEvent(RunContext& ctx);
void checkEventEndless(RunContext& ctx);
// The road-height step: inert while groundHigh and groundLow are both 375.
void runEvent(RunContext& ctx);

}  // namespace brunt::game
