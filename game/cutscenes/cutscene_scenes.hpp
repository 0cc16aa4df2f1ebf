#pragma once
// The scenes of the cutscenes folder: the three newspaper sequences, one scene each over
// its own pages (makeSequenceScene).
#include "game/cutscenes/sequence.hpp"

namespace brunt::game {

SequenceSpec storySequence();      // "story"
SequenceSpec endingSequence();     // "ending"
SequenceSpec newspaperSequence();  // "newspaper"

}  // namespace brunt::game
