// Punches, crashes and knocks: a body (a falling low tone), a slap (a burst of noise)
// and, for the solid things, the ring of what was hit.
#include "effect_kit.hpp"
#include "effects.hpp"
#include "instruments.hpp"

namespace brunt::soundgen::effects {

namespace {

// A fist on a body: the thump's pitch and the slap's brightness make the difference
// between a jab and a haymaker.
Buffer punch(Prng& rng, double bodyHz, double slapHz, double weight) {
  Buffer out = kick(1.2, bodyHz, 0.06 + 0.05 * weight);
  scale(out, 0.9);
  Buffer slap(samplesFor(0.12));
  Svf band;
  band.set(slapHz, 0.9);
  for (std::size_t i = 0; i < slap.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    slap[i] = static_cast<float>(band.band(rng.bipolar()) * std::exp(-t / 0.012) * 1.8);
  }
  mixInto(out, slap, 0);
  // Cloth and air after the blow.
  addBurst(out, rng, 0.004, 0.09, 300.0, 2000.0, 0.35 * weight);
  for (float& s : out) s = static_cast<float>(softClip(1.5 * s));
  return out;
}

}  // namespace

Buffer introPunch(Prng& rng) {
  // The big slam of the title and of every newspaper page: a punch with a boom under it.
  Buffer out = punch(rng, 55.0, 1400.0, 1.0);
  Buffer boom = kick(1.5, 38.0, 0.32);
  mixInto(out, boom, 0, 0.8);
  addBurst(out, rng, 0.0, 0.05, 2000.0, 9000.0, 0.5);
  for (float& s : out) s = static_cast<float>(softClip(1.3 * s));
  return withRoom(out, 0.5, 0.25, 0.4);
}

Buffer hit01(Prng& rng) { return withRoom(punch(rng, 95.0, 2100.0, 0.6), 0.2, 0.12, 0.15); }
Buffer hit02(Prng& rng) { return withRoom(punch(rng, 72.0, 1500.0, 0.8), 0.2, 0.12, 0.15); }

Buffer hit03(Prng& rng) {
  // The heaviest of the three, with a crunch.
  Buffer out = punch(rng, 58.0, 1100.0, 1.0);
  addBurst(out, rng, 0.015, 0.06, 800.0, 5000.0, 0.45);
  return withRoom(out, 0.25, 0.12, 0.18);
}

Buffer hitFail(Prng& rng) {
  // The hero knocked flat: a heavy thud into the tarmac, a crunch and a short slide.
  Buffer out = kick(1.0, 45.0, 0.16);
  addMode(out, 0.0, 130.0, 0.08, 0.5, 0.4);
  addBurst(out, rng, 0.0, 0.09, 500.0, 6000.0, 0.8);
  addBurst(out, rng, 0.05, 0.07, 900.0, 4000.0, 0.4);
  Buffer slide = noiseSweep(rng, 0.35, 2500.0, 900.0, 1.2, [](double, double u) { return 0.25 * (1.0 - u) * std::min(1.0, u * 8); });
  mixInto(out, slide, samplesFor(0.1));
  for (float& s : out) s = static_cast<float>(softClip(1.4 * s));
  return withRoom(out, 0.3, 0.15, 0.25);
}

Buffer hitCar01(Prng& rng) {
  // A wooden box smashed by a dash: planks knocking and splinters flying.
  Buffer out = kick(0.8, 70.0, 0.09);
  scale(out, 0.7);
  const double planks[] = {310.0, 415.0, 540.0, 660.0, 780.0};
  for (int k = 0; k < 7; ++k) {
    const double at = k == 0 ? 0.0 : rng.range(0.01, 0.22);
    const double hz = planks[rng.pick(0, 4)] * rng.range(0.92, 1.08);
    addMode(out, at, hz, rng.range(0.02, 0.05), rng.range(0.25, 0.5), 0.05);
    addMode(out, at, hz * 2.7, 0.012, 0.15);
  }
  for (int k = 0; k < 10; ++k) addBurst(out, rng, rng.range(0.0, 0.3), rng.range(0.01, 0.04), 1800.0, 8000.0, rng.range(0.1, 0.35));
  addBurst(out, rng, 0.0, 0.06, 200.0, 3000.0, 0.7);
  for (float& s : out) s = static_cast<float>(softClip(1.3 * s));
  return withRoom(out, 0.3, 0.15, 0.25);
}

Buffer pancarte(Prng& rng) {
  // A metal road sign hit: the struck plate rings with inharmonic partials and
  // wobbles as it bends back.
  Buffer out(samplesFor(1.4));
  const double partials[] = {412.0, 1123.0, 1687.0, 2398.0, 3187.0, 4051.0, 5230.0};
  const double decays[] = {0.45, 0.35, 0.28, 0.22, 0.16, 0.12, 0.08};
  for (std::size_t k = 0; k < 7; ++k) {
    addMode(out, 0.0, partials[k] * rng.range(0.99, 1.01), decays[k], 0.5 / (1.0 + 0.4 * static_cast<double>(k)));
  }
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double wobble = 1.0 - 0.35 * std::sin(kTwoPi * 7.5 * t) * std::exp(-t / 0.5);
    out[i] = static_cast<float>(out[i] * wobble);
  }
  addBurst(out, rng, 0.0, 0.03, 1500.0, 9000.0, 0.9);
  Buffer body = kick(0.6, 80.0, 0.05);
  mixInto(out, body, 0, 0.5);
  return withRoom(out, 0.35, 0.15, 0.3);
}

Buffer wackHit(Prng& rng) {
  // The squeaky hammer on a nerd's head: a hollow bonk and the toy's squeak.
  Buffer out(samplesFor(0.4));
  addMode(out, 0.0, 420.0, 0.07, 0.9, 0.6);
  addMode(out, 0.0, 1090.0, 0.025, 0.35, 0.3);
  addBurst(out, rng, 0.0, 0.02, 800.0, 5000.0, 0.6);
  Buffer squeak(samplesFor(0.16));
  Phase p;
  for (std::size_t i = 0; i < squeak.size(); ++i) {
    const double u = static_cast<double>(i) / static_cast<double>(squeak.size());
    const double hz = 1300.0 + 900.0 * std::sin(kPi * u);
    squeak[i] = static_cast<float>(squareBlep(p.step(hz), hz / kRate, 0.3) * 0.18 * std::sin(kPi * u));
  }
  mixInto(out, squeak, samplesFor(0.03));
  return withRoom(out, 0.2, 0.1, 0.1);
}

}  // namespace brunt::soundgen::effects
