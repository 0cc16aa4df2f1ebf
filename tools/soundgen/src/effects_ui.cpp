// Coins, buttons and fanfares.
#include "effect_kit.hpp"
#include "effects.hpp"
#include "instruments.hpp"
#include "sequencer.hpp"

namespace brunt::soundgen::effects {

namespace {

// A few small bells at random, like coins falling into a tray.
void addJingle(Buffer& into, Prng& rng, double from, double to, int count, double gain) {
  for (int k = 0; k < count; ++k) {
    Buffer coin = bell(rng.range(2400.0, 4200.0), rng.range(0.5, 1.0));
    coin.resize(samplesFor(0.35));
    fadeEnds(coin, 0.0, 0.1);
    mixInto(into, coin, samplesFor(rng.range(from, to)), gain);
  }
}

// The mechanism of a till: a latch and a knock.
void addLatch(Buffer& into, Prng& rng, double at) {
  addBurst(into, rng, at, 0.015, 2500.0, 9000.0, 0.7);
  addMode(into, at, 380.0, 0.025, 0.5, 0.2);
}

Buffer blip(double fromHz, double toHz) {
  Buffer out(samplesFor(0.16));
  Phase p;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double second = t >= 0.06 ? 1.0 : 0.0;
    const double hz = second > 0 ? toHz : fromHz;
    const double local = second > 0 ? t - 0.06 : t;
    const double v = 0.8 * triangle(p.step(hz)) + 0.2 * sine(2.0 * p.value());
    out[i] = static_cast<float>(v * percussive(local, 0.003, second > 0 ? 0.04 : 0.02) * 0.8);
  }
  return out;
}

}  // namespace

Buffer kekling(Prng& rng) {
  // The big coin: the till's "ka" and its bell's "ching".
  Buffer out(samplesFor(0.1));
  addLatch(out, rng, 0.0);
  Buffer ding = bell(midiToHz(noteNumber("B5")), 1.0);
  Buffer ding2 = bell(midiToHz(noteNumber("E6")), 0.9);
  mixInto(out, ding, samplesFor(0.06), 0.55);
  mixInto(out, ding2, samplesFor(0.06), 0.5);
  addJingle(out, rng, 0.07, 0.3, 5, 0.12);
  return withRoom(out, 0.3, 0.12, 0.2);
}

Buffer purchase(Prng& rng) {
  // Something bought: the drawer rolls out, the till rings and the coins fall in.
  Buffer out = noiseSweep(rng, 0.16, 900.0, 2600.0, 1.4, [](double t, double) { return 0.35 * percussive(t, 0.03, 0.05); });
  addLatch(out, rng, 0.12);
  Buffer ding = bell(midiToHz(noteNumber("G5")), 1.0);
  Buffer ding2 = bell(midiToHz(noteNumber("D6")), 0.9);
  mixInto(out, ding, samplesFor(0.16), 0.5);
  mixInto(out, ding2, samplesFor(0.16), 0.45);
  addJingle(out, rng, 0.2, 0.6, 9, 0.12);
  return withRoom(out, 0.3, 0.12, 0.2);
}

Buffer complete(Prng& rng) {
  // The end wall is down: a brass fanfare, "ta-ta-ta-taaa", over a cymbal and drums.
  Loop band(150.0, 4, 2);  // only as a ruler for the beats; not looped
  const double beat = band.beatSeconds();
  Buffer out;
  const auto horn = [&](const char* note, double at, double beats, double velocity, double gain) {
    Buffer n = brass(midiToHz(noteNumber(note)), beats * beat * 0.92, velocity);
    mixInto(out, n, samplesFor(at * beat), gain);
  };
  horn("G4", 0.0, 0.33, 0.9, 0.5);
  horn("G4", 0.33, 0.33, 0.8, 0.5);
  horn("G4", 0.66, 0.34, 0.8, 0.5);
  horn("C5", 1.0, 1.0, 1.0, 0.55);
  horn("G4", 2.0, 0.5, 0.85, 0.5);
  for (const char* n : {"C5", "E5", "G5", "C4"}) horn(n, 2.5, 3.0, 1.0, 0.42);
  Buffer cymbal = crash(rng, 2.0);
  mixInto(out, cymbal, samplesFor(2.5 * beat), 0.35);
  const Buffer drum = timpani(65.4);
  for (double at : {0.0, 1.0, 2.0, 2.5}) mixInto(out, drum, samplesFor(at * beat), 0.5);
  Buffer sn = snare(rng, 200.0, 1.0, 0.1);
  for (double at : {0.0, 0.33, 0.66, 1.0, 2.0, 2.5}) mixInto(out, sn, samplesFor(at * beat), 0.25);
  return withRoom(out, 0.6, 0.25, 0.5);
}

Buffer click(Prng& rng) {
  Buffer out(samplesFor(0.05));
  addBurst(out, rng, 0.0, 0.004, 2000.0, 9000.0, 0.8);
  addMode(out, 0.0, 2400.0, 0.006, 0.7);
  addMode(out, 0.0, 1150.0, 0.01, 0.4);
  return out;
}

Buffer plus(Prng&) { return blip(660.0, 990.0); }
Buffer moin(Prng&) { return blip(990.0, 660.0); }

Buffer levelStart(Prng& rng) {
  // Off to a city: a rush up into a bright brass chord.
  Buffer out = noiseSweep(rng, 0.28, 500.0, 5000.0, 1.5, [](double, double u) { return 1.2 * u * u; });
  const double at = 0.26;
  for (const char* n : {"G4", "B4", "D5", "G5"}) {
    Buffer stab = brass(midiToHz(noteNumber(n)), 0.35, 1.0);
    mixInto(out, stab, samplesFor(at), 0.35);
  }
  Buffer hitKick = kick(1.2, 50.0, 0.2);
  mixInto(out, hitKick, samplesFor(at), 0.6);
  Buffer cymbal = crash(rng, 1.0);
  mixInto(out, cymbal, samplesFor(at), 0.25);
  return withRoom(out, 0.5, 0.2, 0.35);
}

}  // namespace brunt::soundgen::effects
