// Duru'r'Azir at the funfair: a fast circus waltz in C. Oom-pah-pah from the tuba
// and a reed organ, the steam calliope on the tune, glockenspiel over it.
// 180 bpm in three, 24 bars (24 s).
#include "instruments.hpp"
#include "music.hpp"
#include "music_kit.hpp"

namespace brunt::soundgen::music {

Buffer carnival(Prng& rng) {
  Loop loop(180.0, 3, 24);
  const Chart chart{"C",  "C",  "G7", "G7", "G7", "G7", "C", "C", "F",  "F",  "C", "C",
                    "G7", "G7", "C",  "C",  "C",  "C",  "G7", "G7", "Dm", "G7", "C", "G7"};

  const Buffer bd = kick(0.7, 60.0, 0.12);
  const Buffer cym = hat(rng, 0.08);
  const Buffer sd = snare(rng, 220.0, 0.8, 0.08);
  drumLine(loop, "x..", 1.0, bd, 0.6, 0, 24);
  drumLine(loop, ".xx", 1.0, cym, 0.18, 0, 24);
  drumLine(loop, ".oo", 1.0, sd, 0.2, 0, 24);

  // Oom: the tuba on one, root and fifth by turns. Pah-pah: the organ's chord.
  for (int bar = 0; bar < 24; ++bar) {
    const auto chord = chordNotes(chart[static_cast<std::size_t>(bar)], 2);
    const int note = bar % 2 == 0 ? chord[0] : chord[2] - 12;  // the root, then the fifth below
    loop.add(bar * 3.0, tuba(midiToHz(note), loop.seconds(0.8), 0.9), 0.55, 0.1);
  }
  const Voice organ = [](double hz, double s, double v) { return reedOrgan(hz, s, v); };
  chordHits(loop, chart, 4, {1.0, 2.0}, 0.45, organ, 0.07, 0.3);

  const Voice pipe = [](double hz, double s, double v) { return calliope(hz, s, v); };
  const Voice glock = [](double hz, double, double v) { return bell(hz, v); };
  const auto tune = bars({"E5:1 D#5:1 E5:1", "G5:2 E5:1", "D5:1 C#5:1 D5:1", "F5:2 D5:1", "B4:1 C5:1 D5:1",
                          "F5:1 E5:1 D5:1", "C5:1 E5:1 G5:1", "C6:2 -:1",
                          "A5:1 G#5:1 A5:1", "C6:2 A5:1", "G5:1 F#5:1 G5:1", "E5:2 C5:1", "D5:1 E5:1 F5:1",
                          "A5:1 G5:1 F5:1", "E5:1 G5:1 E5:1", "C5:2 -:1",
                          "E5:1 D#5:1 E5:1", "G5:2 C6:1", "B5:1 A#5:1 B5:1", "D6:2 B5:1", "A5:1 F5:1 D5:1",
                          "G5:1 F5:1 D5:1", "C5:1 E5:1 G5:1", "B4:1 D5:1 F5:1"},
                         3, 0);
  play(loop, tune, pipe, 0.34, 0.0, 0, 0.35);
  play(loop, tune, glock, 0.08, 0.0, 12, 0.4);
  return loop.finish(0.4);
}

}  // namespace brunt::soundgen::music
