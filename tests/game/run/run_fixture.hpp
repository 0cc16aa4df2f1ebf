#pragma once
// A course booted headless, with its live RunContext at hand so a scenario can put an
// obstacle where it needs one instead of hunting for a seed.
#include <string>

#include "engine/scene.hpp"
#include "game/run/run_context.hpp"
#include "game/run/run_scenes.hpp"
#include "game/support/game_fixture.hpp"

namespace brunt::test {

class RunFixture : public GameFixture {
 protected:
  // Boots straight into a course (after writing `json` as the saved game data, when given)
  // and runs until the run plays.
  void startRun(const std::string& course, const std::string& json = "");
  game::RunContext& run();
  double number(std::string_view probeName) const;
  bool flag(std::string_view probeName) const;
  // Keeps the hero from running out of life for a long scenario.
  void topUpLife();
  // Moves a city run into the clear stretch before its mid-course warning, where no event
  // is rolled for 25 m: nothing comes onto the road to disturb the scenario.
  void clearRoad();
};

}  // namespace brunt::test
