#pragma once
// Every sound and music file the game asks for, and how each one is made.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "dsp.hpp"

namespace brunt::soundgen {

enum class Kind { Effect, Music };

struct Piece {
  std::string_view gamePath;  // the name the game asks for ("sound/jump1.mp3")
  Kind kind;
  Buffer (*render)(Prng& rng);
};

std::span<const Piece> catalogue();
const Piece* findPiece(std::string_view gamePath);

// The file that is written: Ogg Vorbis, so a ".mp3" or ".wav" name becomes ".ogg" of the
// same stem, which the engine takes in its place.
std::string fileNameFor(std::string_view gamePath);
// A seed of its own for every piece, from its name.
std::uint64_t seedFor(std::string_view gamePath);
// The finished piece: rendered and levelled to its kind's loudness (loudness.hpp); an
// effect with clean ends, music with its ends as they are, so the loop stays seamless.
Buffer renderPiece(const Piece& piece);
// The levelling on its own: music by one gain to its integrated target; an effect to its
// momentary target with its peaks rounded off under the ceiling.
void levelMusic(Buffer& b);
void levelEffect(Buffer& b);

}  // namespace brunt::soundgen
