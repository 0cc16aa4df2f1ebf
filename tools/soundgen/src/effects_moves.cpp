// The hero's moves: the jump springs up, the dash bursts forward, the boost rushes.
#include "effect_kit.hpp"
#include "effects.hpp"
#include "instruments.hpp"

namespace brunt::soundgen::effects {

Buffer jump1(Prng& rng) {
  // A springy rise with a puff of air from the feet.
  const double seconds = 0.3;
  Buffer out(samplesFor(seconds));
  Phase p;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double u = t / seconds;
    const double hz = 260.0 + 560.0 * (1.0 - std::exp(-u * 5.0));
    const double tone = 0.7 * triangle(p.step(hz)) + 0.3 * sine(2.0 * p.value());
    out[i] = static_cast<float>(tone * percussive(t, 0.004, 0.09) * 0.8);
  }
  fadeEnds(out, 0.0, 0.008);  // no step where it ends
  Buffer puff = noiseSweep(rng, 0.16, 700.0, 2600.0, 1.0, [](double t, double) { return 0.6 * percussive(t, 0.01, 0.04); });
  mixInto(out, puff, 0);
  return withRoom(out, 0.2, 0.1, 0.1);
}

Buffer dashMixdown(Prng& rng) {
  // The charge: a rising rush of air over a growling push.
  const double seconds = 0.75;
  Buffer rush = noiseSweep(rng, seconds, 350.0, 3800.0, 1.6, [](double t, double u) {
    return 1.4 * std::min(1.0, t / 0.05) * (u < 0.5 ? 1.0 : (1.0 - u) * 2.0) * (0.6 + 0.4 * u);
  });
  Buffer growl(samplesFor(seconds));
  Phase p;
  Svf low;
  for (std::size_t i = 0; i < growl.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double u = t / seconds;
    const double hz = 70.0 + 90.0 * u;
    low.set(400.0 + 900.0 * u, 1.0);
    const double v = softClip(4.0 * sawBlep(p.step(hz), hz / kRate));
    growl[i] = static_cast<float>(low.low(v) * 0.5 * percussive(t, 0.02, 0.25));
  }
  mixInto(rush, growl, 0);
  Buffer kickIn = kick(1.0, 60.0, 0.07);
  mixInto(rush, kickIn, 0, 0.6);
  return withRoom(rush, 0.3, 0.12, 0.2);
}

Buffer swoosh(Prng& rng) {
  // The boost: a long whoosh that sweeps up past the ear and away, with a shimmer on top.
  const double seconds = 0.85;
  Buffer out = noiseSweep(rng, seconds, 300.0, 4500.0, 2.2, [](double, double u) {
    return 2.2 * std::sin(kPi * std::pow(u, 0.7));
  });
  Phase p;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double u = static_cast<double>(i) / static_cast<double>(out.size());
    const double hz = 600.0 + 1800.0 * u;
    out[i] += static_cast<float>(0.08 * sine(p.step(hz)) * std::sin(kPi * u));
  }
  return withRoom(out, 0.35, 0.15, 0.2);
}

}  // namespace brunt::soundgen::effects
