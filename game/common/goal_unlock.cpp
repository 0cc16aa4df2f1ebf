/*
 * Places the goal sprite without starting it; playing it selects the sheet's sequence again, then
 * calls play.
 */
#include "game/common/goal_unlock.hpp"

namespace brunt::game {

engine::Sprite* placeGoalUnlock(SceneBuilder& place) {
  return place.sprite("goalUnlock", kGoalUnlockSheet, {.x = engine::kContentWidth / 2, .y = 125});
}

void playGoalUnlock(engine::Sprite& goal) {
  goal.setSequence(kGoalUnlockSheet.sequence);
  goal.play();
}

}  // namespace brunt::game
