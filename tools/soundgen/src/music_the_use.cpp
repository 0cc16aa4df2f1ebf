// The ending and the newspaper gallery: a warm, proud anthem in B flat. Clean guitar
// arpeggios, a pad, a steady beat and the strings singing the tune.
// 96 bpm, 8 bars (20 s).
#include "instruments.hpp"
#include "music.hpp"
#include "music_kit.hpp"

namespace brunt::soundgen::music {

Buffer theUse(Prng& rng) {
  Loop loop(96.0, 4, 8);
  const Chart chart{"Bb", "F", "Gm", "Eb", "Bb", "F", "Eb", "F"};

  const Buffer bd = kick(1.0, 50.0, 0.16);
  const Buffer sd = snare(rng, 180.0, 1.1, 0.11);
  const Buffer hh = hat(rng, 0.05);
  drumLine(loop, "x.......x.x.....", 0.25, bd, 0.65, 0, 8);
  // Sixteen steps of a quarter beat fill the bar, so the marks at steps 4 and 12 fall on beats 1
  // and 3, counted from zero.
  drumLine(loop, "....x.......x...", 0.25, sd, 0.55, 0, 8, 0.0, 0.5);
  drumLine(loop, "x.x.x.x.x.x.x.x.", 0.25, hh, 0.11, 0, 8);
  loop.add(0.0, crash(rng, 2.4), 0.28, 0.4);
  loop.add(16.0, crash(rng, 2.4), 0.22, 0.4);

  const Voice guitar = [&rng](double hz, double s, double) { return pluck(hz, s, rng, 0.55, 1.8); };
  // On these triads, tones 3 to 5 are the root, third and fifth an octave up. Each note lasts a
  // full beat but the next begins after half of one, so they overlap like strings left to ring.
  overChords(loop, chart, 3,
             {{0.0, 0, 1.0}, {0.5, 2, 1.0}, {1.0, 3, 1.0}, {1.5, 4, 1.0}, {2.0, 5, 1.0}, {2.5, 4, 1.0},
              {3.0, 3, 1.0}, {3.5, 2, 1.0}},
             guitar, 0.2, 0.4);

  const Voice warm = [](double hz, double s, double) { return pad(hz, s, 0.35); };
  chordHits(loop, chart, 4, {0.0}, 3.95, warm, 0.06, 0.5);
  const Voice bass = [](double hz, double s, double v) { return bassPluck(hz, s, v); };
  // The long notes are cut to 1.4 beats so that the first ends before the one at 1.5; the last hit
  // takes the fifth.
  overChords(loop, chart, 2, {{0.0, 0, 1.4, 0.9}, {1.5, 0, 0.5, 0.6}, {2.0, 0, 1.4, 0.8}, {3.5, 2, 0.5, 0.6}}, bass,
             0.5);

  const Voice bow = [](double hz, double s, double v) { return strings(hz, s, v); };
  const Voice glock = [](double hz, double, double v) { return bell(hz, v); };
  const auto tune = bars({"F5:1.5 D5:.5 Bb4:1 D5:1", "C5:2 -:1 A4:.5 C5:.5", "D5:1.5 Bb4:.5 G4:1 Bb4:1",
                          "G4:2 -:1 F4:.5 G4:.5", "Bb4:1 D5:1 F5:1 Bb5:1", "A5:1.5 G5:.5 F5:2",
                          "G5:1 F5:1 Eb5:1 D5:1", "C5:2 D5:1 Eb5:1"},
                         4, 0);
  play(loop, tune, bow, 0.3, 0.0, 0, 0.5);
  // The bell doubles the strings note for note, at 0.07 against their 0.3, so it colours the tune
  // without leading it.
  play(loop, tune, glock, 0.07, 0.0, 12, 0.5);
  return loop.finish(0.6);
}

}  // namespace brunt::soundgen::music
