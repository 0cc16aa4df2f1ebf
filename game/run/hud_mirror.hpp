#pragma once
// The HUD's controls and item icons show what the run's state says. The rules write the
// state only; this runs once at the end of every frame step, and wherever the state changes
// between frames in a way the player sees before the next one (the pause menu, the
// tutorial's hidden buttons when it is built).
namespace brunt::game {

struct RunContext;

// Sets the jump and dash buttons, their disabled marks, the pause menu's two buttons, the
// two wall warnings, the dynamite and boost icons, the speedometer and the track's head icon
// from the state, and plays the goal animation for a goal met. Does nothing once the visit
// is leaving: the view is being torn down.
void mirrorHud(RunContext& ctx);

}  // namespace brunt::game
