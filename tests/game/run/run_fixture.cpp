/*
 * Starts a course on top of GameFixture and gives scenarios the live run to read or change.
 * startRun() has to come first, because run() throws while the current scene is no run.
 */
#include "game/run/run_fixture.hpp"

#include <variant>

namespace brunt::test {

void RunFixture::startRun(const std::string& course, const std::string& json) {
  if (!json.empty()) writeData(json);
  boot(course);
  // Waits at most 30 ticks. The context is tested first, since run() would throw before the scene
  // exists.
  for (int i = 0; i < 30 && !(game::currentRunContext(engine()) && run().state.isPlaying); ++i) frames(1);
  ASSERT_NE(game::currentRunContext(engine()), nullptr) << "no run scene after booting " << course;
  ASSERT_TRUE(run().state.isPlaying) << course << " never started playing";
}

game::RunContext& RunFixture::run() {
  game::RunContext* ctx = game::currentRunContext(engine());
  if (!ctx) throw std::logic_error("RunFixture: the current scene is not a run");
  return *ctx;
}

double RunFixture::number(std::string_view probeName) const {
  auto v = probe(probeName);
  if (!v) {
    ADD_FAILURE() << "no probe " << probeName;
    return 0;
  }
  // Flags count as 1 or 0, which lets flag() share this path; a missing probe fails the test and
  // reads as 0.
  if (const double* d = std::get_if<double>(&*v)) return *d;
  if (const bool* b = std::get_if<bool>(&*v)) return *b ? 1 : 0;
  ADD_FAILURE() << "probe " << probeName << " is not a number";
  return 0;
}

bool RunFixture::flag(std::string_view probeName) const { return number(probeName) != 0; }

void RunFixture::topUpLife() { run().hero.life = run().state.maxLife; }

void RunFixture::clearRoad() { run().state.distance = run().state.midPoint - 50; }

}  // namespace brunt::test
