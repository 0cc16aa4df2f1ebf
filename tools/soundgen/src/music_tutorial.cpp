// The tutorial: light and easy-going, in F, so the player can read the panels.
// Marimba, a soft pad, an upright bass and brushes. 96 bpm, 8 bars (20 s).
#include "instruments.hpp"
#include "music.hpp"
#include "music_kit.hpp"

namespace brunt::soundgen::music {

Buffer tutorial(Prng& rng) {
  Loop loop(96.0, 4, 8);
  const Chart chart{"F", "Dm", "Bb", "C", "F", "Am", "Bb", "C"};

  const Buffer bd = kick(0.6, 55.0, 0.12);
  const Buffer rim = rimClick();
  const Buffer shake = shaker(rng);
  drumLine(loop, "x.......x.......", 0.25, bd, 0.6, 0, 8);
  drumLine(loop, "....x.......x...", 0.25, rim, 0.35, 0, 8, 0.0, 0.3);
  drumLine(loop, "xoooxoooxoooxooo", 0.25, shake, 0.17, 0, 8, 0.15);

  const Voice bass = [](double hz, double s, double v) { return uprightBass(hz, s, v); };
  // Tones 0, 2, 1, 2 are root, fifth, third, fifth: in the F bars the line goes F, C, A, C. The
  // short notes at 1.5 and 3.5 lead into the long ones.
  overChords(loop, chart, 2, {{0.0, 0, 1.4, 0.9}, {1.5, 2, 0.5, 0.6}, {2.0, 1, 1.4, 0.8}, {3.5, 2, 0.5, 0.6}}, bass,
             0.6);

  const Voice soft = [](double hz, double s, double) { return pad(hz, s, 0.25); };
  chordHits(loop, chart, 4, {0.0}, 3.9, soft, 0.07, 0.5);

  const Voice mallet = [](double hz, double, double v) { return marimba(hz, v); };
  // The mallet voice drops the length it is handed, so the third number of each hit changes
  // nothing here; the velocities put the accents on the beat. In F the figure runs F, A, C, A,
  // high F, C, A, C.
  overChords(loop, chart, 4,
             {{0.0, 0, 0.5, 0.7}, {0.5, 1, 0.5, 0.5}, {1.0, 2, 0.5, 0.6}, {1.5, 1, 0.5, 0.5}, {2.0, 3, 0.5, 0.7},
              {2.5, 2, 0.5, 0.5}, {3.0, 1, 0.5, 0.6}, {3.5, 2, 0.5, 0.5}},
             mallet, 0.22, 0.35);

  // The bell takes no length either, so the lengths in the tune only set where the next note
  // begins.
  const Voice glock = [](double hz, double, double v) { return bell(hz, v); };
  const auto tune = bars({"F5:2 A5:2", "F5:1 D5:1 A4:2", "Bb4:1 D5:1 F5:2", "E5:2 G5:2", "A5:1 C6:1 A5:.5 G5:.5 F5:1",
                          "E5:1.5 G5:.5 A5:2", "D6:1 C6:.5 Bb5:.5 A5:1 G5:1", "G5:2 E5:1 C5:1"},
                         4, 0);
  play(loop, tune, glock, 0.2, 0.0, 0, 0.5);
  return loop.finish(0.5);
}

}  // namespace brunt::soundgen::music
