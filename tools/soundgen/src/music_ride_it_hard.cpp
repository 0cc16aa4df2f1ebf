// Paris, the last city: hard and fast rock in A minor. A galloping guitar, a punk
// beat, and a lead that climbs. 168 bpm, 16 bars (22.9 s).
#include "instruments.hpp"
#include "music.hpp"
#include "music_kit.hpp"

namespace brunt::soundgen::music {

Buffer rideItHard(Prng& rng) {
  Loop loop(168.0, 4, 16);
  const Chart chart{"A5", "A5", "F5", "G5", "A5", "A5", "F5", "E5", "D5", "A5", "F5", "G5", "A5", "F5", "E5", "E5"};

  const Buffer bd = kick(1.3, 48.0, 0.12);
  const Buffer sd = snare(rng, 180.0, 1.3, 0.09);
  const Buffer hh = hat(rng, 0.05);
  const Buffer ride = hat(rng, 0.25);
  drumLine(loop, "x.x.x.x.", 0.5, bd, 0.65, 0, 16);
  drumLine(loop, "..x...x.", 0.5, sd, 0.75, 0, 16, 0.0, 0.3);
  drumLine(loop, "xxxxxxxx", 0.5, hh, 0.15, 0, 8);
  drumLine(loop, "xoxoxoxo", 0.5, ride, 0.14, 8, 16);
  for (double at : {0.0, 16.0, 32.0, 48.0}) loop.add(at, crash(rng, 1.6), 0.3, 0.2);
  // Snare fill into the top.
  for (double at : {62.0, 62.5, 63.0, 63.25, 63.5, 63.75}) loop.add(at, sd, 0.6, 0.3);

  // The gallop: one eighth and two sixteenths on every beat, palm-muted; the
  // bridge (bars 8 to 11) lets the chords ring instead.
  for (int bar = 0; bar < 16; ++bar) {
    const double root = midiToHz(chordNotes(chart[static_cast<std::size_t>(bar)], 2)[0]);
    if (bar >= 8 && bar < 12) {
      loop.add(bar * 4, powerChord(root, loop.seconds(1.9), false, 1.0), 0.4, 0.25);
      loop.add(bar * 4 + 2, powerChord(root, loop.seconds(1.9), false, 0.9), 0.4, 0.25);
      continue;
    }
    for (int b = 0; b < 4; ++b) {
      for (double at : {0.0, 0.5, 0.75}) {
        loop.add(bar * 4 + b + at, powerChord(root, 0.15, true, at == 0.0 ? 1.0 : 0.8), 0.45, 0.1);
      }
    }
  }

  const Voice bass = [](double hz, double s, double v) { return bassPluck(hz, s, v); };
  overChords(loop, chart, 1,
             {{0.0, 0, 0.45, 1.0}, {0.5, 0, 0.45, 0.7}, {1.0, 0, 0.45, 0.9}, {1.5, 0, 0.45, 0.7},
              {2.0, 0, 0.45, 1.0}, {2.5, 0, 0.45, 0.7}, {3.0, 3, 0.45, 0.8}, {3.5, 0, 0.45, 0.7}},
             bass, 0.4);

  const Voice lead = [](double hz, double s, double v) { return leadGuitar(hz, s, v); };
  const auto verse = bars({"A5:.5 C6:.5 E6:1 D6:.5 C6:.5 B5:1", "C6:1 A5:1 E5:2", "F5:.5 A5:.5 C6:1 B5:.5 A5:.5 G5:1",
                           "G#5:2 B5:1 E6:1"},
                          4, 4);
  const auto bridge = bars({"D5:1 F5:1 A5:1 D6:1", "C6:2 A5:2", "A5:1 C6:1 F6:2", "D6:1 B5:1 G5:2"}, 4, 8);
  const auto last = bars({"E6:1 D6:.5 C6:.5 B5:1 A5:1", "C6:1.5 A5:.5 F5:2", "E5:1 G#5:1 B5:1 D6:1", "E6:3 -:1"}, 4, 12);
  play(loop, verse, lead, 0.2, 0.0, 0, 0.4);
  play(loop, bridge, lead, 0.2, 0.0, 0, 0.45);
  play(loop, last, lead, 0.2, 0.0, 0, 0.4);
  return loop.finish(0.4);
}

}  // namespace brunt::soundgen::music
