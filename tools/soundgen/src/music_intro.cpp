// The story: front-page drama in D minor while the newspapers slam down. Pulsing
// strings, timpani, a ticking wire-service hat and a brass call.
// 96 bpm, 8 bars (20 s).
#include "instruments.hpp"
#include "music.hpp"
#include "music_kit.hpp"

namespace brunt::soundgen::music {

Buffer intro(Prng& rng) {
  Loop loop(96.0, 4, 8);
  const Chart chart{"Dm", "Dm", "Bb", "A", "Dm", "Gm", "Bb", "A"};

  // The newsroom's teletype: quick sixteenths on a tight hat.
  const Buffer tick = hat(rng, 0.018);
  drumLine(loop, "xoooxooxxoooxooo", 0.25, tick, 0.2, 0, 8);
  const Buffer sd = snare(rng, 190.0, 1.0, 0.1);
  drumLine(loop, "....x.......x...", 0.25, sd, 0.35, 4, 8, 0.0, 0.4);
  // A roll into the top of the loop.
  for (int k = 0; k < 8; ++k) loop.add(30.0 + 0.25 * k, sd, 0.15 + 0.04 * k, 0.4);
  for (int bar = 0; bar < 8; ++bar) {
    const double root = midiToHz(chordNotes(chart[static_cast<std::size_t>(bar)], 2)[0]);
    loop.add(bar * 4.0, timpani(root), 0.7, 0.4);
    if (bar % 2 == 1) loop.add(bar * 4.0 + 2.5, timpani(root), 0.45, 0.4);
  }
  loop.add(0.0, crash(rng, 2.0), 0.25, 0.4);
  loop.add(16.0, crash(rng, 2.0), 0.25, 0.4);

  // The ostinato: strings pulsing in eighths on root, octave and fifth.
  const Voice bow = [](double hz, double s, double v) { return strings(hz, s, v); };
  overChords(loop, chart, 3,
             {{0.0, 0, 0.4, 1.0}, {0.5, 0, 0.4, 0.6}, {1.0, 3, 0.4, 0.8}, {1.5, 0, 0.4, 0.6}, {2.0, 2, 0.4, 0.9},
              {2.5, 0, 0.4, 0.6}, {3.0, 3, 0.4, 0.8}, {3.5, 2, 0.4, 0.6}},
             bow, 0.16, 0.35);
  const Voice low = [](double hz, double s, double v) { return bassPluck(hz, s, v); };
  overChords(loop, chart, 2, {{0.0, 0, 1.9, 0.9}, {2.0, 0, 1.9, 0.8}}, low, 0.45);

  const Voice horn = [](double hz, double s, double v) { return brass(hz, s, v); };
  const auto call = bars({"D4:2 A3:2", "D4:1 F4:1 E4:2", "D4:2 F4:2", "E4:2 C#4:2"}, 4, 0);
  play(loop, call, horn, 0.2, 0.0, 0, 0.4);
  const auto theme = bars({"D5:1.5 A4:.5 D5:1 F5:1", "G5:1.5 F5:.5 D5:2", "F5:1 Bb5:1 A5:1 G5:1", "A5:2 C#5:1 E5:1"}, 4, 4);
  play(loop, theme, horn, 0.26, 0.0, 0, 0.45);
  play(loop, theme, horn, 0.14, 0.0, -12, 0.4);
  return loop.finish(0.6);
}

}  // namespace brunt::soundgen::music
