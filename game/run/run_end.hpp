#pragma once
// The two endings of a run and what they write to the game data.
namespace brunt::game {

struct RunContext;

// Lost run: after the 48 dying frames. Credits the run's counts and achievements, its
// money, the best score and the flag position, then saves.
void endGame(RunContext& ctx);
// Won course: once the road has braked to a stop after the end wall (the tutorial: when
// its last panel has gone). Stores the completion key, credits money, best score and the
// flag (never the counts) where the course writes progress, then saves.
void levelFinish(RunContext& ctx);

// The HUD fades out in 800 ms; once it is gone its controls no longer answer.
void fadeHud(RunContext& ctx);

}  // namespace brunt::game
