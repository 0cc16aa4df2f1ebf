// Montreal and the endless course: driving city rock in E minor. Palm-muted eighths
// on the guitar, a straight rock beat and a lead line in the second half.
// 140 bpm, 12 bars (20.6 s).
#include "instruments.hpp"
#include "music.hpp"
#include "music_kit.hpp"

namespace brunt::soundgen::music {

Buffer sanctify(Prng& rng) {
  Loop loop(140.0, 4, 12);
  const Chart chart{"E5", "E5", "C5", "D5", "E5", "E5", "C5", "D5", "G5", "D5", "C5", "B5"};

  const Buffer bd = kick(1.2, 50.0, 0.13);
  const Buffer sd = snare(rng, 185.0, 1.2, 0.09);
  const Buffer hh = hat(rng, 0.04);
  const Buffer oh = hat(rng, 0.2);
  drumLine(loop, "x...x.x.x...x.x.", 0.25, bd, 0.7, 0, 12);
  drumLine(loop, "....x.......x...", 0.25, sd, 0.7, 0, 12, 0.0, 0.3);
  drumLine(loop, "x.x.x.x.x.x.x.x.", 0.25, hh, 0.18, 0, 8);
  drumLine(loop, "x.x.x.x.x.x.x.x.", 0.25, oh, 0.12, 8, 12);
  for (double at : {0.0, 16.0, 32.0}) loop.add(at, crash(rng, 1.8), 0.3, 0.2);
  // A fill into the top of the loop.
  const Buffer tomHi = tom(180.0), tomLo = tom(110.0);
  for (double at : {46.0, 46.5}) loop.add(at, tomHi, 0.5, 0.2);
  for (double at : {47.0, 47.5}) loop.add(at, tomLo, 0.55, 0.2);

  // The guitar: chugs, with the chord let ring on the first beat of every other bar.
  for (int bar = 0; bar < 12; ++bar) {
    const double root = midiToHz(chordNotes(chart[static_cast<std::size_t>(bar)], 2)[0]);
    const bool ring = bar % 2 == 0;
    for (int eighth = 0; eighth < 8; ++eighth) {
      if (ring && eighth < 2) continue;
      loop.add(bar * 4 + eighth * 0.5, powerChord(root, 0.25, true, eighth % 2 == 0 ? 1.0 : 0.8), 0.5, 0.1);
    }
    if (ring) loop.add(bar * 4, powerChord(root, loop.seconds(0.95), false, 1.0), 0.42, 0.2);
  }

  const Voice bass = [](double hz, double s, double v) { return bassPluck(hz, s, v); };
  overChords(loop, chart, 1,
             {{0.0, 0, 0.45, 1.0}, {0.5, 0, 0.45, 0.7}, {1.0, 0, 0.45, 0.8}, {1.5, 0, 0.45, 0.7},
              {2.0, 0, 0.45, 0.9}, {2.5, 0, 0.45, 0.7}, {3.0, 2, 0.45, 0.8}, {3.5, 0, 0.45, 0.7}},
             bass, 0.4);

  const Voice lead = [](double hz, double s, double v) { return leadGuitar(hz, s, v); };
  const auto tune = bars({"E5:1 G5:1 A5:1 B5:1", "D6:1.5 B5:.5 A5:1 G5:1", "E5:1 G5:1 A5:.5 G5:.5 E5:1",
                          "F#5:2 D5:1 A4:1", "G5:1 B5:1 D6:2", "A5:1 F#5:1 D5:2", "E5:1 G5:1 C6:1 B5:1",
                          "B5:2 D#5:1 F#5:1"},
                         4, 4);
  play(loop, tune, lead, 0.22, 0.0, 0, 0.4);
  return loop.finish(0.4);
}

}  // namespace brunt::soundgen::music
