/*
 * Turns chord charts and rhythm patterns into notes mixed into a Loop. The players look up each
 * bar's chord, render its tones through the Voice they are given and add them at beats counted
 * from the loop's start. The chart and phrase helpers add no sound; they return input for later
 * calls.
 */
#include "music_kit.hpp"

#include <string>

#include "instruments.hpp"

namespace brunt::soundgen {

namespace {

// Wraps a tone outside the chord into another octave; the chord needs at least one note. On a
// triad, tone 4 gives 4 / 3 = 1 octave up and note 4 % 3 = 1, while tone -1 becomes tone 2 an
// octave down.
int toneOf(const std::vector<int>& chord, int tone) {
  const int n = static_cast<int>(chord.size());
  int octave = 0;
  while (tone < 0) {
    tone += n;
    --octave;
  }
  octave += tone / n;
  return chord[static_cast<std::size_t>(tone % n)] + 12 * octave;
}

int lastBar(const Loop& loop, int toBar) { return toBar < 0 ? loop.bars() : toBar; }

}  // namespace

void overChords(Loop& loop, const Chart& chart, int octave, const std::vector<Hit>& pattern, const Voice& voice,
                double gain, double send, int fromBar, int toBar) {
  for (int bar = fromBar; bar < lastBar(loop, toBar); ++bar) {
    const auto chord = chordNotes(chart[static_cast<std::size_t>(bar) % chart.size()], octave);
    for (const Hit& h : pattern) {
      const double hz = midiToHz(toneOf(chord, h.tone));
      loop.add(bar * loop.beatsPerBar() + h.beat, voice(hz, loop.seconds(h.length), h.velocity), gain, send);
    }
  }
}

void chordHits(Loop& loop, const Chart& chart, int octave, const std::vector<double>& beats, double length,
               const Voice& voice, double gain, double send, int fromBar, int toBar) {
  for (int bar = fromBar; bar < lastBar(loop, toBar); ++bar) {
    const auto chord = chordNotes(chart[static_cast<std::size_t>(bar) % chart.size()], octave);
    for (double b : beats) {
      for (int note : chord) {
        loop.add(bar * loop.beatsPerBar() + b, voice(midiToHz(note), loop.seconds(length), 0.8), gain, send);
      }
    }
  }
}

void strum(Loop& loop, double beat, const std::vector<int>& notes, double seconds, Prng& rng, double gain,
           double brightness, double ring, double send, bool down) {
  const double spread = 0.012;  // seconds from one string to the next
  for (std::size_t k = 0; k < notes.size(); ++k) {
    const std::size_t string = down ? k : notes.size() - 1 - k;
    const Buffer note = pluck(midiToHz(notes[string]), seconds, rng, brightness, ring);
    // Loop::add counts in beats, so the gap is converted: at 120 bpm, 0.012 s / 0.5 s is 0.024
    // beat.
    const double at = beat + static_cast<double>(k) * spread / loop.beatSeconds();
    loop.add(at, note, gain * (1.0 - 0.08 * static_cast<double>(k)), send);
  }
}

Chart rootsOf(const Chart& chart) {
  // Names live as long as the program: the twelve roots with their accidentals.
  static const std::vector<std::string> kPowerNames = [] {
    std::vector<std::string> names;
    for (const char* root : {"C", "C#", "Db", "D", "D#", "Eb", "E", "F", "F#", "Gb", "G", "G#", "Ab", "A", "A#", "Bb", "B"}) {
      names.push_back(std::string(root) + "5");
    }
    return names;
  }();
  Chart roots;
  for (std::string_view name : chart) {
    const std::size_t rootLength = name.size() > 1 && (name[1] == '#' || name[1] == 'b') ? 2 : 1;
    const std::string wanted = std::string(name.substr(0, rootLength)) + "5";
    // Chart holds views, so each entry must point into the static table, as wanted is gone after
    // this pass. A root missing from the table adds no entry, which moves the later bars forward.
    for (const std::string& n : kPowerNames) {
      if (n == wanted) roots.push_back(n);
    }
  }
  return roots;
}

// Each phrase starts on its own bar line, so one of the wrong length does not move the next. From
// bar 4 in four-four, the second phrase starts at beat 20.
std::vector<NoteEvent> bars(const std::vector<std::string_view>& perBar, int beatsPerBar, int fromBar) {
  std::vector<NoteEvent> all;
  for (std::size_t i = 0; i < perBar.size(); ++i) {
    const auto some = phrase(perBar[i], static_cast<double>((fromBar + static_cast<int>(i)) * beatsPerBar));
    all.insert(all.end(), some.begin(), some.end());
  }
  return all;
}

}  // namespace brunt::soundgen
