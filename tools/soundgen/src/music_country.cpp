// Road 66: a country two-step in G for the long straight road. Boom-chick bass,
// a train beat on the snare, rolling banjo and a harmonica on the tune.
// 140 bpm, 12 bars (20.6 s).
#include "instruments.hpp"
#include "music.hpp"
#include "music_kit.hpp"

namespace brunt::soundgen::music {

Buffer country(Prng& rng) {
  Loop loop(140.0, 4, 12);
  const Chart chart{"G", "G", "C", "G", "D", "C", "G", "D", "G", "C", "D", "G"};

  // The train beat: soft sixteenths on the snare, accents on two and four.
  const Buffer bd = kick(0.8, 55.0, 0.12);
  const Buffer brush = snare(rng, 210.0, 0.7, 0.07);
  const Buffer shake = shaker(rng);
  drumLine(loop, "x.......x.......", 0.25, bd, 0.6, 0, 12);
  drumLine(loop, "o.o.x.o.o.o.x.oo", 0.25, brush, 0.3, 0, 12, 0.0, 0.2);
  drumLine(loop, "xoxoxoxoxoxoxoxo", 0.25, shake, 0.18, 0, 12);

  // Boom-chick: the upright bass on one and three (root, then fifth), a walk into
  // each new chord on the last beat.
  const Voice bass = [](double hz, double s, double v) { return uprightBass(hz, s, v); };
  overChords(loop, chart, 2, {{0.0, 0, 0.9, 1.0}, {2.0, -1, 0.9, 0.9}, {3.0, 1, 0.4, 0.6}, {3.5, 2, 0.4, 0.6}},
             bass, 0.7);

  // The "chick": short guitar strums on two and four.
  for (int bar = 0; bar < 12; ++bar) {
    const auto chord = chordNotes(chart[static_cast<std::size_t>(bar)], 3);
    std::vector<int> voicing{chord[0], chord[1], chord[2], chord[0] + 12, chord[1] + 12};
    for (double b : {1.0, 3.0}) strum(loop, bar * 4 + b, voicing, 0.12, rng, 0.16, 0.5, 0.5, 0.25);
    strum(loop, bar * 4 + 3.5, voicing, 0.08, rng, 0.09, 0.5, 0.4, 0.2, false);
  }

  // Banjo: a forward roll of eighths over the chord, bright and quick to fade.
  const Voice banjo = [&rng](double hz, double s, double) { return pluck(hz, s, rng, 0.95, 0.45); };
  overChords(loop, chart, 4,
             {{0.0, 0, 0.5}, {0.5, 1, 0.5}, {1.0, 3, 0.5}, {1.5, 0, 0.5}, {2.0, 1, 0.5}, {2.5, 3, 0.5},
              {3.0, 0, 0.5}, {3.5, 2, 0.5}},
             banjo, 0.17, 0.3);

  // The harmonica takes the tune once the road is under way.
  const Voice harp = [](double hz, double s, double v) { return harmonica(hz, s, v); };
  const auto tune = bars({"A4:1 D5:1 F#5:1.5 E5:.5", "E5:1 G5:1 E5:1 C5:1", "D5:1.5 B4:.5 G4:2",
                          "A4:1 B4:.5 D5:.5 E5:1 F#5:1", "G5:1.5 F#5:.5 E5:1 D5:1", "E5:1 C5:1 E5:1 G5:1",
                          "F#5:1 E5:.5 D5:.5 A4:2", "G4:3 -:1"},
                         4, 4);
  play(loop, tune, harp, 0.32, 0.0, 0, 0.35);
  // In the first bars a slide lick answers the bass.
  const auto lick = bars({"-:2 B4:.5 D5:.5 E5:1", "D5:2 -:2", "-:2 E5:.5 G5:.5 A5:1", "G5:2 -:2"}, 4, 0);
  const Voice slide = [&rng](double hz, double s, double) { return pluck(hz, s, rng, 0.7, 1.2); };
  play(loop, lick, slide, 0.3, 0.0, 0, 0.35);
  return loop.finish(0.35);
}

}  // namespace brunt::soundgen::music
