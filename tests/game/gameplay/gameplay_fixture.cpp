/*
 * Boots a course, steps frames until it is playable, then lets a test rewrite the live run between
 * frames. The state, hero and pool helpers all go through ctx(), which looks up the current
 * scene's run on each call, so they follow a scene change. A run has to be entered first, because
 * ctx() throws when there is none.
 */
#include "game/gameplay/gameplay_fixture.hpp"

#include <stdexcept>

#include "game/run/run_scene.hpp"
#include "game/run/run_scenes.hpp"
#include "game/run/tutorial_scene.hpp"

namespace brunt::test {

void GameplayFixture::startRun(std::string course, uint64_t seed, std::string gameData) {
  if (!gameData.empty()) writeData(gameData);
  boot(course, seed);
  // The check comes before the step, so a course that is already playing costs no extra frame. A
  // scene still in transition does not count as entered, even if its state says playing.
  for (int i = 0; i < 120; ++i) {
    auto* run = dynamic_cast<game::RunScene*>(engine().scenes().current());
    if (run && run->context() && run->context()->state.isPlaying && !engine().scenes().inTransition() &&
        scene() == course)
      return;
    frames(1);
  }
  FAIL() << "the course " << course << " was never entered (current scene: " << scene() << ")";
}

game::RunContext& GameplayFixture::ctx() {
  auto* run = dynamic_cast<game::RunScene*>(engine().scenes().current());
  if (run && run->context()) return *run->context();
  // The tutorial is a run too, on its own scene.
  if (game::RunContext* tutorial = game::currentTutorialRun(engine())) return *tutorial;
  throw std::logic_error("GameplayFixture: no run scene is current");
}

void GameplayFixture::quietRoad() {
  game::Pools& p = pools();
  for (auto& s : p.nerds) {
    s.isAlive = false;
    s.isHit = false;
    s.x = game::kParkX;
  }
  p.car.isAlive = p.car.threw = false;
  p.car.x = game::kParkX;
  p.pit.isAlive = p.pit.isSkipped = false;
  p.pit.x = game::kParkX;
  p.sign.isAlive = false;
  p.sign.x = p.sign.postX = game::kParkX;
  p.bigCoin.isAlive = false;
  p.bigCoin.x = 1000;
  p.rocket.isAlive = false;
  p.rocket.x = 1000;
  state().event = game::RoadEvent::WallBroken;
  state().eventTimer = 1'000'000;
}

void GameplayFixture::longLife() {
  state().maxLife = 100'000;
  hero().life = 100'000;
}

void GameplayFixture::holdHeroAt(double by) {
  hero().y = by;
  hero().accel = 17 + 1.3;  // after its decay the push cancels the 17 of gravity
  state().onGround = false;
}

// Distance is read before the first frame, so a block put back in that very frame counts and gives
// 1. On a stopped road this can run out the limit and return -1.
int GameplayFixture::untilNextBlock(int limit) {
  const double before = state().distance;
  return until([&] { return state().distance != before; }, limit);
}

std::string GameplayFixture::sequence() {
  return hero().sprite ? hero().sprite->sequence() : std::string();
}

// A name that finds no object counts as not shown.
bool GameplayFixture::shown(std::string_view name) const {
  const engine::DisplayObject* object = find(name);
  return object && object->alpha > 0 && object->isVisible;
}

bool GameplayFixture::played(std::string_view file) const {
  for (const auto& s : sounds())
    if (s == file) return true;
  return false;
}

}  // namespace brunt::test
