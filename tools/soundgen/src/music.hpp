#pragma once
// The music, one function a track, named after its file. Each is a whole number of
// bars that loops without a seam.
#include "dsp.hpp"

namespace brunt::soundgen::music {

Buffer menu(Prng& rng);        // the menu family: title, world map, shop, options
Buffer country(Prng& rng);     // Road 66
Buffer sanctify(Prng& rng);    // Montreal and the endless course
Buffer rideItHard(Prng& rng);  // Paris
Buffer tutorial(Prng& rng);
Buffer intro(Prng& rng);       // the story's newspaper pages
Buffer theUse(Prng& rng);      // the ending and the newspaper gallery
Buffer carnival(Prng& rng);    // Duru'r'Azir, the funfair game
Buffer retro(Prng& rng);       // BruntFall, the 8-bit game

}  // namespace brunt::soundgen::music
