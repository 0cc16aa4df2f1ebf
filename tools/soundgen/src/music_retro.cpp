// BruntFall: a chiptune in A minor, as the 8-bit console plays it. Two pulse
// channels (tune and arpeggios), the triangle on the bass and noise for drums.
// 144 bpm, 12 bars (20 s).
#include "instruments.hpp"
#include "music.hpp"
#include "music_kit.hpp"

namespace brunt::soundgen::music {

Buffer retro(Prng&) {
  Loop loop(144.0, 4, 12);
  const Chart chart{"Am", "F", "C", "G", "Am", "F", "G", "E", "F", "G", "Em", "Am"};

  // Drums from the noise channel, and a kick from a falling triangle.
  Buffer thump = chipSweep(160.0, 45.0, 0.09, 0.5, 0.9);
  const Buffer hatTick = chipNoise(0.03, 1, true, 60.0);
  const Buffer snareHit = chipNoise(0.14, 2, false, 18.0);
  drumLine(loop, "x.....x.x.......", 0.25, thump, 0.6, 0, 12);
  drumLine(loop, "....x.......x...", 0.25, snareHit, 0.5, 0, 12);
  drumLine(loop, "x.x.x.x.x.x.x.xx", 0.25, hatTick, 0.25, 0, 12);

  // Triangle bass: eighths, root and octave by turns.
  const Voice tri = [](double hz, double s, double) { return chipTriangle(hz, s * 0.9); };
  overChords(loop, chart, 2,
             {{0.0, 0, 0.5}, {0.5, 3, 0.5}, {1.0, 0, 0.5}, {1.5, 3, 0.5}, {2.0, 0, 0.5}, {2.5, 3, 0.5},
              {3.0, 0, 0.5}, {3.5, 3, 0.5}},
             tri, 0.55);

  // The second pulse runs up and down the chord in sixteenths.
  const Voice arp = [](double hz, double s, double v) { return chipPulse(hz, s * 0.95, 0.125, v, 3.0); };
  std::vector<Hit> run;
  const int order[16] = {0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 4, 3, 2, 1, 2, 1};
  for (int k = 0; k < 16; ++k) run.push_back({0.25 * k, order[k], 0.25, k % 4 == 0 ? 0.7 : 0.5});
  overChords(loop, chart, 4, run, arp, 0.16);

  // The first pulse sings the tune.
  const Voice lead = [](double hz, double s, double v) { return chipPulse(hz, s * 0.92, 0.25, v, 0.6, 0.006); };
  const auto tune = bars({"A4:.5 C5:.5 E5:.5 A5:.5 G5:1 E5:1", "F5:.5 E5:.5 C5:1 A4:2",
                          "G4:.5 C5:.5 E5:.5 G5:.5 F5:1 E5:1", "D5:1.5 B4:.5 G4:2",
                          "E5:.75 E5:.25 A5:1 G5:.5 E5:.5 C5:1", "D5:.5 E5:.5 F5:1 A5:1 F5:1",
                          "G5:.5 A5:.5 B5:1 D6:1 B5:1", "G#5:2 E5:1 B4:1", "A5:.5 C6:.5 A5:.5 F5:.5 C6:1 A5:1",
                          "B5:.5 D6:.5 B5:.5 G5:.5 D6:1 B5:1", "G5:1 E5:1 B5:1 G5:1", "A5:2 E5:1 C5:1"},
                         4, 0);
  play(loop, tune, lead, 0.3);
  // An echo of the tune on the same channel, an eighth late and quieter.
  play(loop, tune, lead, 0.09, 0.5);
  return loop.finish(0.0);
}

}  // namespace brunt::soundgen::music
