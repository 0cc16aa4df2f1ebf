// Explosions and the rocket: a blast of noise whose colour darkens as it rolls away,
// a boom under it, and crackle or debris after.
#include "effect_kit.hpp"
#include "effects.hpp"
#include "instruments.hpp"

namespace brunt::soundgen::effects {

namespace {

Buffer blast(Prng& rng, double seconds, double tau, double brightHz) {
  Buffer out(samplesFor(seconds));
  Svf low;
  PinkNoise pink;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    low.set(180.0 + brightHz * std::exp(-t / (tau * 0.6)), 0.8);
    const double rumble = low.low(0.6 * pink.next(rng) + 0.4 * rng.bipolar());
    out[i] = static_cast<float>(rumble * 3.0 * percussive(t, 0.003, tau));
  }
  fadeEnds(out, 0.0, 0.008);  // no step where it ends
  return out;
}

void addCrackle(Buffer& into, Prng& rng, double from, double to, int count, double gain) {
  for (int k = 0; k < count; ++k) {
    const double at = rng.range(from, to);
    const double fade = 1.0 - (at - from) / (to - from);
    addBurst(into, rng, at, rng.range(0.004, 0.015), 1500.0, 7000.0, gain * fade * rng.range(0.4, 1.0));
  }
}

}  // namespace

Buffer boom2(Prng& rng) {
  Buffer out = blast(rng, 1.5, 0.32, 4200.0);
  Buffer thump = kick(1.4, 42.0, 0.3);
  mixInto(out, thump, 0, 0.9);
  addBurst(out, rng, 0.0, 0.04, 1000.0, 9000.0, 1.0);
  addCrackle(out, rng, 0.08, 0.7, 24, 0.35);
  for (float& s : out) s = static_cast<float>(softClip(1.6 * s));
  return withRoom(out, 0.6, 0.2, 0.4);
}

Buffer boomFin2(Prng& rng) {
  // The wall's last blast: bigger, in two bursts, and bricks falling after.
  Buffer out = blast(rng, 2.2, 0.5, 5000.0);
  Buffer second = blast(rng, 1.6, 0.35, 3000.0);
  mixInto(out, second, samplesFor(0.12), 0.7);
  Buffer thump = kick(1.5, 36.0, 0.45);
  mixInto(out, thump, 0, 1.0);
  addBurst(out, rng, 0.0, 0.05, 900.0, 9000.0, 1.0);
  addCrackle(out, rng, 0.05, 0.9, 30, 0.35);
  // Debris: chunks of brick knocking on the road.
  for (int k = 0; k < 16; ++k) {
    const double at = rng.range(0.35, 1.9);
    const double gain = 0.5 * (1.0 - (at - 0.35) / 1.8) + 0.1;
    addMode(out, at, rng.range(180.0, 520.0), rng.range(0.015, 0.04), gain, 0.1);
    addBurst(out, rng, at, 0.02, 800.0, 4000.0, gain * 0.6);
  }
  for (float& s : out) s = static_cast<float>(softClip(1.6 * s));
  return withRoom(out, 0.7, 0.22, 0.5);
}

Buffer missile(Prng& rng) {
  // Launch: the ignition pops, the motor roars up and the rocket screams away.
  const double seconds = 1.7;
  Buffer out(samplesFor(seconds));
  Svf roarBand, hiss;
  PinkNoise pink;
  Phase whistle;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double u = t / seconds;
    roarBand.set(300.0 + 1400.0 * u, 0.9);
    hiss.set(5000.0, 0.7);
    const double swell = std::min(1.0, t / 0.18) * (u > 0.7 ? (1.0 - u) / 0.3 : 1.0);
    const double roar = roarBand.band(pink.next(rng) * 3.0) * 1.4;
    const double air = hiss.high(rng.bipolar()) * 0.25;
    const double hz = 700.0 + 1300.0 * u * u;
    const double scream = 0.16 * sine(whistle.step(hz)) * std::min(1.0, std::max(0.0, (t - 0.2) / 0.4));
    out[i] = static_cast<float>((roar + air + scream) * swell);
  }
  Buffer pop = kick(1.0, 60.0, 0.06);
  mixInto(out, pop, 0, 0.8);
  addBurst(out, rng, 0.0, 0.05, 600.0, 8000.0, 0.9);
  for (float& s : out) s = static_cast<float>(softClip(1.3 * s));
  return withRoom(out, 0.5, 0.18, 0.35);
}

}  // namespace brunt::soundgen::effects
