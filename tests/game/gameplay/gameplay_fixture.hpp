#pragma once
// A run scene booted headless, with its live RunContext at hand, so a test can put an
// obstacle exactly where it needs it instead of hunting for a seed.
#include <string>
#include <string_view>
#include <utility>

#include "game/run/gameplay.hpp"
#include "game/run/run_context.hpp"
#include "game/support/game_fixture.hpp"

namespace brunt::test {

class GameplayFixture : public GameFixture {
 protected:
  // Boots straight into a course and runs until it is entered and playing.
  // With `gameData`, that JSON text is the saved game the course reads at setup.
  void startRun(std::string course = "route66", uint64_t seed = 7, std::string gameData = "");
  game::RunContext& ctx();

  // No random event comes onto the road: every object parked and a pending event that
  // spawns nothing (code 1) holding the rolls back. Blocks keep counting meters.
  void quietRoad();
  // The usual start of a rule's test: startRun, a quiet road, and two frames on it.
  void startQuietRun(std::string course = "route66", uint64_t seed = 7, std::string gameData = "") {
    startRun(std::move(course), seed, std::move(gameData));
    quietRoad();
    frames(2);
  }
  // Lets the hero live through a long test: life far from its cap and its drain.
  void longLife();
  // Keeps the hit box's centre at `by` while the rules of the next frame run (the hero
  // neither rises nor sinks in it).
  void holdHeroAt(double by);
  // Stops the road: objects put somewhere stay (almost) there for the next frame.
  void stopRoad() { state().runSpeed = 0; }
  // Runs frames until a road block is put back (distance grows); returns the frames run.
  int untilNextBlock(int limit = 200);

  game::Hero& hero() { return ctx().hero; }
  game::RunState& state() { return ctx().state; }
  game::Pools& pools() { return ctx().pools; }
  std::string sequence();
  // Whether the named object is shown (opacity above 0), and whether an effect was asked
  // for in the last frame.
  bool shown(std::string_view name) const;
  bool played(std::string_view file) const;

  // Frame by frame until the condition holds; returns the frames run, or -1 after `limit`.
  template <class Condition>
  int until(Condition done, int limit) {
    for (int i = 1; i <= limit; ++i) {
      frames(1);
      if (done()) return i;
    }
    return -1;
  }
};

}  // namespace brunt::test
