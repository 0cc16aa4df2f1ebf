#pragma once
// The road ring and the events it brings: every block put back at the front counts half a
// meter, may put the pending object on the road and rolls the next event.
#include <optional>

#include "game/run/run_state.hpp"

namespace brunt::game {

struct RunContext;

// What a roll of `check` (1 to 100) asks for: a nerd (that may wait 300 blocks), a car, a
// hole, a sign, the big coin and the rocket (both only while the coin's cool-down is over;
// the rocket only where the course has one); nothing for the other values.
struct RolledEvent {
  RoadEvent event = RoadEvent::None;
  int timer = 0;
};
std::optional<RolledEvent> eventForRoll(int check, bool coinReady, bool hasRocket);

void updateBlocks(RunContext& ctx);
// The spawn step for the pending event at a block put back at x = place.
void spawnEvent(RunContext& ctx, double place);
// The scheduler (cities) and the endless scheduler; updateBlocks picks the course's one.
void checkEvent(RunContext& ctx);
void checkEventEndless(RunContext& ctx);

}  // namespace brunt::game
