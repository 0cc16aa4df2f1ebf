#pragma once
// The two endings of a run and what they write to the game data.
namespace brunt::game {

struct RunContext;

// Lost run: after the 48 dying frames. Credits the run's counts and achievements, its
// money, the best score and the flag position, then saves.
void endGame(RunContext& ctx);
// Won course: once the road has braked to a stop after the end wall. Credits money, best
// score and the completion key (never the counts), then saves.
void levelFinish(RunContext& ctx);

}  // namespace brunt::game
