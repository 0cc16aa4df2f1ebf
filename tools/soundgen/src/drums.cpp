// The drum kit, all from oscillators and noise.
#include <array>

#include "instruments.hpp"

namespace brunt::soundgen {

// Pitch and level decay separately: `decay` sets the level and, at five time constants, the
// length, while the knock is over in a few hundredths of a second. With punch 1.4 and lowHz 42 the
// pitch starts at 42 + 168 + 560 = 770 Hz.
Buffer kick(double punch, double lowHz, double decay) {
  Buffer out(samplesFor(decay * 5.0));
  Phase phase;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The pitch falls fast from a knock to the low boom.
    const double hz = lowHz + 120.0 * punch * std::exp(-t / 0.028) + 400.0 * punch * std::exp(-t / 0.004);
    const double body = sine(phase.step(hz)) * std::exp(-t / decay);
    // The gain of 1.6 drives the tanh so loud peaks flatten, to about 0.92 at most. The ramp comes
    // after it and lasts about 18 samples.
    out[i] = static_cast<float>(softClip(1.6 * body) * std::min(1.0, t / 0.0008));
  }
  fadeEnds(out, 0.0, 0.008);  // no step where it ends
  return out;
}

// The length is fixed at 0.35 s and `decay` shapes only the noise, so a long decay is cut by the
// closing fade. One draw per sample comes from `rng`, so a new length would shift every later
// sound on that stream.
Buffer snare(Prng& rng, double toneHz, double snap, double decay) {
  Buffer out(samplesFor(0.35));
  Phase a, b;
  Svf wires;
  wires.set(4200.0, 0.6);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // Both shell tones share this factor, so they fall together from 1.3 times their pitch and
    // keep their 1.72 ratio.
    const double drop = 1.0 + 0.3 * std::exp(-t / 0.01);
    const double shell = 0.55 * sine(a.step(toneHz * drop)) * std::exp(-t / 0.045) +
                         0.25 * sine(b.step(toneHz * 1.72 * drop)) * std::exp(-t / 0.03);
    // Band and high come from one `process` call; calling `band()` and then `high()` would advance
    // the filter twice per sample.
    const auto w = wires.process(rng.bipolar());
    const double noise = (0.8 * w.band + 0.3 * w.high) * snap * std::exp(-t / decay);
    out[i] = static_cast<float>((shell + noise) * std::min(1.0, t / 0.0006));
  }
  fadeEnds(out, 0.0, 0.008);  // no step where it ends
  return out;
}

Buffer hat(Prng& rng, double decay) {
  // Six detuned squares make the metal; noise makes the hiss.
  static constexpr std::array<double, 6> kMetal{263.0, 400.0, 421.0, 474.0, 587.0, 845.0};
  Buffer out(samplesFor(decay * 6.0 + 0.01));
  std::array<Phase, 6> phases;
  Svf band, low;
  band.set(7600.0, 1.2);
  // Despite its name this filter is used for its high-pass output, which removes what lies under 6
  // kHz.
  low.set(6000.0, 0.7);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    double metal = 0.0;
    // All six phases start at 0, so the first sum is 6; the half-millisecond ramp below hides that
    // step.
    for (std::size_t k = 0; k < kMetal.size(); ++k) metal += pulseRaw(phases[k].step(kMetal[k] * 2.0), 0.5);
    const double raw = metal / 6.0 * 0.6 + rng.bipolar() * 0.5;
    const double bright = low.high(band.band(raw) + 0.3 * raw);
    out[i] = static_cast<float>(bright * std::exp(-t / decay) * std::min(1.0, t / 0.0005));
  }
  fadeEnds(out, 0.0, 0.008);  // no step where it ends
  return out;
}

// A single band-passed noise runs throughout; only the envelope makes the separate claps.
Buffer clap(Prng& rng) {
  Buffer out(samplesFor(0.4));
  Svf band;
  band.set(1300.0, 1.4);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // Three quick hands, then the room.
    double env = 0.0;
    // Each hand adds a spike with a 4 ms decay. At t = 0.022 the sum is 1 + 0.064 + 0.004, so the
    // earlier two have almost gone.
    for (double at : {0.0, 0.011, 0.022}) env += t >= at ? std::exp(-(t - at) / 0.004) : 0.0;
    if (t >= 0.03) env += 0.8 * std::exp(-(t - 0.03) / 0.09);
    out[i] = static_cast<float>(band.band(rng.bipolar()) * env * 1.6);
  }
  fadeEnds(out, 0.0, 0.008);  // no step where it ends
  return out;
}

// The partials are sines at 3.1 times the table, about 815 to 2620 Hz, below the 4.5 kHz
// high-pass, so the noise dominates.
Buffer crash(Prng& rng, double seconds) {
  static constexpr std::array<double, 6> kMetal{263.0, 400.0, 421.0, 474.0, 587.0, 845.0};
  Buffer out(samplesFor(seconds));
  std::array<Phase, 6> phases;
  Svf high;
  high.set(4500.0, 0.6);
  OnePole air;
  air.setLowpass(9000.0);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    double metal = 0.0;
    for (std::size_t k = 0; k < kMetal.size(); ++k) metal += sine(phases[k].step(kMetal[k] * 3.1));
    const double raw = rng.bipolar() * 0.8 + metal / 6.0 * 0.4;
    // The decay scales with the length: about 3% is left at the end, which the 50 ms fade takes to
    // zero.
    const double env = std::min(1.0, t / 0.004) * std::exp(-t / (seconds * 0.28));
    out[i] = static_cast<float>(air.lowpass(high.high(raw)) * env);
  }
  fadeEnds(out, 0.0, 0.05);
  return out;
}

// Starts at one and a half times `hz` and settles within about 0.1 s. The sine begins at zero, so
// no attack ramp is needed.
Buffer tom(double hz, double decay) {
  Buffer out(samplesFor(decay * 4.0));
  Phase phase;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double f = hz * (1.0 + 0.5 * std::exp(-t / 0.03));
    out[i] = static_cast<float>(softClip(1.3 * sine(phase.step(f)) * std::exp(-t / decay)));
  }
  fadeEnds(out, 0.0, 0.008);  // no step where it ends
  return out;
}

Buffer shaker(Prng& rng) {
  Buffer out(samplesFor(0.09));
  Svf high;
  high.set(6500.0, 0.8);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The 12 ms rise is slow enough to sound like a shake rather than a hit.
    out[i] = static_cast<float>(high.high(rng.bipolar()) * percussive(t, 0.012, 0.025) * 0.7);
  }
  fadeEnds(out, 0.0, 0.008);  // no step where it ends
  return out;
}

Buffer rimClick() {
  Buffer out(samplesFor(0.05));
  Phase a, b;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double v = 0.6 * sine(a.step(1700.0)) + 0.4 * sine(b.step(830.0));
    out[i] = static_cast<float>(v * std::exp(-t / 0.008));
  }
  fadeEnds(out, 0.0, 0.008);  // no step where it ends
  return out;
}

// Three partials, where the higher ones die sooner, so the tone grows purer as it rings. All
// follow the same 8% pitch fall and stay in ratio.
Buffer timpani(double hz) {
  Buffer out(samplesFor(1.6));
  Phase a, b, c;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double f = hz * (1.0 + 0.08 * std::exp(-t / 0.05));
    const double v = 0.8 * sine(a.step(f)) * std::exp(-t / 0.45) + 0.35 * sine(b.step(f * 1.5)) * std::exp(-t / 0.25) +
                     0.2 * sine(c.step(f * 1.98)) * std::exp(-t / 0.15);
    out[i] = static_cast<float>(softClip(1.2 * v) * std::min(1.0, t / 0.002));
  }
  fadeEnds(out, 0.0, 0.05);
  return out;
}

}  // namespace brunt::soundgen
