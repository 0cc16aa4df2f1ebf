#pragma once
// A loop of whole bars and the notes put on it. Notes are mixed in a ring: whatever
// rings on past the last bar comes round onto the first, so the end of a track joins
// its start without a seam and the file has no tail.
#include <functional>
#include <string_view>
#include <vector>

#include "dsp.hpp"

namespace brunt::soundgen {

class Loop {
 public:
  Loop(double bpm, int beatsPerBar, int bars);

  std::size_t length() const { return mix_.size(); }
  int beats() const { return beatsPerBar_ * bars_; }
  int beatsPerBar() const { return beatsPerBar_; }
  int bars() const { return bars_; }
  double beatSeconds() const { return 60.0 / bpm_; }
  double seconds(double beatsLong) const { return beatsLong * beatSeconds(); }
  std::size_t at(double beat) const;  // sample of a beat, counted from 0, round the ring

  // `send` is how much of the voice also goes to the room (reverb).
  void add(double beat, const Buffer& voice, double gain = 1.0, double send = 0.0);
  Buffer& mix() { return mix_; }

  // The finished track: the room added (run round the ring twice so its echoes wrap
  // too), no offset, gently limited and brought to `peak`.
  Buffer finish(double roomSize, double peak = 0.72);

 private:
  double bpm_;
  int beatsPerBar_;
  int bars_;
  Buffer mix_;
  Buffer send_;
};

// "C4", "F#3", "Bb2" -> MIDI note number (C4 = 60).
int noteNumber(std::string_view name);

struct NoteEvent {
  double beat;      // start, from the start of the phrase
  int note;         // MIDI
  double length;    // in beats
  double velocity;  // 0..1
};

// A phrase written as "E5:1 D5:.5 C5:.5 -:1 G4:2": note and length in beats; "-" rests;
// a "!" after the length accents the note, a "," softens it.
std::vector<NoteEvent> phrase(std::string_view text, double startBeat = 0.0);

// A drum line: one character per step ('x' hit, 'o' soft hit, anything else rests),
// `stepBeats` apart, repeated from `fromBar` to `toBar` (excluded). Swing delays the
// off-steps by that fraction of a step.
void drumLine(Loop& loop, std::string_view steps, double stepBeats, const Buffer& hit, double gain,
              int fromBar, int toBar, double swing = 0.0, double send = 0.0);

// Places every event of a phrase, rendering each note with `voice(hz, seconds, velocity)`.
using Voice = std::function<Buffer(double hz, double seconds, double velocity)>;
void play(Loop& loop, const std::vector<NoteEvent>& events, const Voice& voice, double gain, double offsetBeats = 0.0,
          int transpose = 0, double send = 0.0);

// Chord tones from a name: "Em", "G", "D7", "Cmaj7", "Am7", "Bdim", "Dsus4", "A5"
// (power chord), with the root in the given octave.
std::vector<int> chordNotes(std::string_view name, int octave);

}  // namespace brunt::soundgen
