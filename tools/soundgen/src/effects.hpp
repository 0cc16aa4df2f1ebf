#pragma once
// The sound effects, one function each, named after their files.
#include "dsp.hpp"

namespace brunt::soundgen::effects {

// Punches and knocks (effects_hits.cpp)
Buffer introPunch(Prng& rng);
Buffer hit01(Prng& rng);
Buffer hit02(Prng& rng);
Buffer hit03(Prng& rng);
Buffer hitFail(Prng& rng);
Buffer hitCar01(Prng& rng);
Buffer pancarte(Prng& rng);
Buffer wackHit(Prng& rng);

// Explosions and the rocket (effects_blasts.cpp)
Buffer boom2(Prng& rng);
Buffer boomFin2(Prng& rng);
Buffer missile(Prng& rng);

// The hero's moves (effects_moves.cpp)
Buffer jump1(Prng& rng);
Buffer dashMixdown(Prng& rng);
Buffer swoosh(Prng& rng);

// Coins, buttons and fanfares (effects_ui.cpp)
Buffer kekling(Prng& rng);
Buffer complete(Prng& rng);
Buffer click(Prng& rng);
Buffer plus(Prng& rng);
Buffer moin(Prng& rng);
Buffer purchase(Prng& rng);
Buffer levelStart(Prng& rng);

// BruntFall's 8-bit sounds (effects_chip.cpp)
Buffer chipHit(Prng& rng);
Buffer chipCoin(Prng& rng);
Buffer chipJump(Prng& rng);
Buffer chipHeart(Prng& rng);
Buffer chipGameOver(Prng& rng);

}  // namespace brunt::soundgen::effects
