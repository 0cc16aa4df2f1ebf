#pragma once
// The goal animation a screen plays once when an achievement's goal is first reached:
// "anim/goal.png", 20 frames of 64 x 62 ("-x2": 128 x 124, drawn at half scale), one
// sequence "goal" over 1000 ms played once, at the horizontal centre of the content area
// 125 units from the top. Until it plays, and after, it rests on a frame of its sheet.
#include "engine/engine.hpp"
#include "game/common/scene_builder.hpp"

namespace brunt::game {

inline constexpr SheetSprite kGoalUnlockSheet{"anim/goal.png", 64, 62, 20, "goal", 1000, 1, 128, 124};

// Named "goalUnlock", on top of what the builder has placed so far.
engine::Sprite* placeGoalUnlock(SceneBuilder& place);
// From its first frame, once.
void playGoalUnlock(engine::Sprite& goal);

}  // namespace brunt::game
