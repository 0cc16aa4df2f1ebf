#pragma once
// Patterns laid over a chord chart: bass lines, arpeggios, strums and stabs.
#include <string_view>
#include <vector>

#include "sequencer.hpp"

namespace brunt::soundgen {

// One chord a bar, by name ("Em", "G7", ...).
using Chart = std::vector<std::string_view>;

// A note of a pattern: when in the bar, which chord tone (0 the root, 1 the next,
// past the last one an octave up, below 0 an octave down), how long, how hard.
struct Hit {
  double beat;
  int tone;
  double length;
  double velocity = 0.8;
};

// Plays `pattern` in every bar from `fromBar` to `toBar` (excluded; -1 for the end).
void overChords(Loop& loop, const Chart& chart, int octave, const std::vector<Hit>& pattern, const Voice& voice,
                double gain, double send = 0.0, int fromBar = 0, int toBar = -1);

// The whole chord at once at each of `beats` in every bar.
void chordHits(Loop& loop, const Chart& chart, int octave, const std::vector<double>& beats, double length,
               const Voice& voice, double gain, double send = 0.0, int fromBar = 0, int toBar = -1);

// A strum on a plucked string instrument: the strings a few milliseconds apart.
void strum(Loop& loop, double beat, const std::vector<int>& notes, double seconds, Prng& rng, double gain,
           double brightness, double ring, double send, bool down = true);

// The same chart as power chords (root, fifth, octave), for bass lines: tone 0 is
// the root, 1 the fifth, 2 the octave, -2 the fifth below.
Chart rootsOf(const Chart& chart);

// Writes bar-long phrases one after the other from `fromBar`.
std::vector<NoteEvent> bars(const std::vector<std::string_view>& perBar, int beatsPerBar, int fromBar);

}  // namespace brunt::soundgen
