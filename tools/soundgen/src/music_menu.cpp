// The menu music: a bright, bouncy groove in C that can play for a long time while
// the player shops and picks a city. 120 bpm, 12 bars (24 s).
#include "instruments.hpp"
#include "music.hpp"
#include "music_kit.hpp"

namespace brunt::soundgen::music {

Buffer menu(Prng& rng) {
  Loop loop(120.0, 4, 12);
  const Chart chart{"Fmaj7", "G", "Em7", "Am7", "Dm7", "G7", "Cmaj7", "Am7", "Fmaj7", "G", "Em7", "Am7"};

  // Drums: a pop groove, hats in swung sixteenths.
  const Buffer bd = kick(1.0, 52.0, 0.15);
  const Buffer sd = snare(rng, 200.0, 1.0, 0.08);
  const Buffer cl = clap(rng);
  const Buffer hh = hat(rng, 0.03);
  const Buffer oh = hat(rng, 0.16);
  drumLine(loop, "x.....x...x.....", 0.25, bd, 0.7, 0, 12);
  drumLine(loop, "....x.......x...", 0.25, sd, 0.55, 0, 12, 0.0, 0.25);
  drumLine(loop, "....x.......x...", 0.25, cl, 0.35, 4, 12, 0.0, 0.3);
  drumLine(loop, "xoxoxoxoxoxoxo..", 0.25, hh, 0.22, 0, 12, 0.12);
  drumLine(loop, "..............x.", 0.25, oh, 0.18, 0, 12);
  loop.add(0.0, crash(rng, 1.8), 0.25, 0.2);
  loop.add(16.0, crash(rng, 1.8), 0.2, 0.2);

  // A funky bass on the roots, octaves and fifths.
  const Voice bass = [](double hz, double s, double v) { return bassPluck(hz, s, v); };
  overChords(loop, rootsOf(chart), 2,
             {{0.0, 0, 0.4, 1.0}, {0.75, 0, 0.2, 0.6}, {1.5, 2, 0.3, 0.8}, {2.0, 0, 0.4, 0.9}, {2.75, 1, 0.2, 0.6},
              {3.0, 2, 0.3, 0.8}, {3.5, 1, 0.4, 0.7}},
             bass, 0.55);

  // Electric piano stabs on the off-beats.
  const Voice keys = [](double hz, double s, double v) { return electricPiano(hz, s, v); };
  chordHits(loop, chart, 4, {0.5, 1.75, 2.5, 3.25}, 0.35, keys, 0.13, 0.35);

  // Bells ripple the chords in the first four bars, then the tune comes in.
  const Voice glock = [](double hz, double, double v) { return bell(hz, v); };
  overChords(loop, chart, 5, {{0.0, 0, 0.5, 0.6}, {0.5, 1, 0.5, 0.5}, {1.0, 2, 0.5, 0.5}, {1.5, 3, 0.5, 0.5},
                              {2.0, 2, 0.5, 0.5}, {2.5, 1, 0.5, 0.5}, {3.0, 2, 0.5, 0.5}, {3.5, 3, 0.5, 0.5}},
             glock, 0.1, 0.4, 0, 4);
  const auto tune = bars({"F5:.5 A5:.5 C6:1 A5:.5 G5:.5 F5:1", "G5:1.5 F5:.5 D5:1 B4:1",
                          "E5:.5 G5:.5 B5:1 C6:.5 B5:.5 G5:1", "A5:2 -:1 E5:.5 G5:.5",
                          "A5:.5 C6:.5 E6:1 D6:.5 C6:.5 A5:1", "B5:1.5 A5:.5 G5:1 D5:1",
                          "E5:.5 G5:.5 B5:1 D6:.5 B5:.5 G5:1", "A5:3 -:1"},
                         4, 4);
  play(loop, tune, keys, 0.3, 0.0, 0, 0.4);
  play(loop, tune, glock, 0.12, 0.0, 12, 0.5);
  return loop.finish(0.45);
}

}  // namespace brunt::soundgen::music
