/*
 * Implements the signal blocks the instruments and effects are built from. Oscillator shapes are
 * pure functions of a phase in cycles, which `Phase` advances, while noise sources, filters and
 * delay lines carry state from one sample to the next. A voice therefore needs its own object for
 * each of these, stepped once per output sample. The buffer functions then work on finished
 * sounds: mixing, measuring, scaling, fading and trimming.
 */
#include "dsp.hpp"

#include <algorithm>

namespace brunt::soundgen {

std::size_t samplesFor(double seconds) {
  return seconds <= 0 ? 0 : static_cast<std::size_t>(std::lround(seconds * kRate));
}

double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Returning the old phase makes the first sample start exactly at the start phase. Subtracting the
// floor keeps the result in 0..1 for negative steps too: 0.9 + 0.2 becomes 0.1.
double Phase::step(double hz) {
  const double before = phase_;
  phase_ += hz / kRate;
  phase_ -= std::floor(phase_);
  return before;
}

double sine(double phase) { return std::sin(kTwoPi * phase); }

namespace {
// The correction that rounds off a jump of 2 at phase 0 over one sample.
double polyBlep(double t, double dt) {
  if (dt <= 0) return 0.0;
  // Just after the jump the correction runs from -1 up to 0; just before it, from 0 up to 1.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}
}  // namespace

// At phase 0 this gives -1 + 1 = 0, the middle of the jump.
double sawBlep(double phase, double increment) { return 2.0 * phase - 1.0 - polyBlep(phase, increment); }

double squareBlep(double phase, double increment, double duty) {
  double v = phase < duty ? 1.0 : -1.0;
  v += polyBlep(phase, increment);
  // Moves the falling edge to phase 0 so the same correction fits, subtracted because the jump
  // goes down.
  double shifted = phase + 1.0 - duty;
  shifted -= std::floor(shifted);
  v -= polyBlep(shifted, increment);
  return v;
}

double triangle(double phase) { return 1.0 - 4.0 * std::abs(phase - 0.5); }
double pulseRaw(double phase, double duty) { return phase < duty ? 1.0 : -1.0; }

double triangle4Bit(double phase) {
  // Sixteen steps up and sixteen down, like the chip's triangle channel.
  const double level = std::floor(triangle(phase) * 7.5 + 7.5);
  return level / 7.5 - 1.0;
}

double PinkNoise::next(Prng& rng) {
  const double white = rng.bipolar();
  b0_ = 0.99886 * b0_ + white * 0.0555179;
  b1_ = 0.99332 * b1_ + white * 0.0750759;
  b2_ = 0.96900 * b2_ + white * 0.1538520;
  b3_ = 0.86650 * b3_ + white * 0.3104856;
  b4_ = 0.55000 * b4_ + white * 0.5329522;
  b5_ = -0.7616 * b5_ - white * 0.0168980;
  // `b6_` still holds the previous sample's share here, so it must be updated after the sum.
  const double pink = b0_ + b1_ + b2_ + b3_ + b4_ + b5_ + b6_ + white * 0.5362;
  b6_ = white * 0.115926;
  return pink * 0.11;
}

// The register can't reach zero, where it would stick: from 1, the feedback bit is 1 in both
// modes.
double ChipNoise::next(bool shortMode) {
  const auto tap = shortMode ? 6 : 1;
  const auto feedback = static_cast<std::uint16_t>((reg_ ^ (reg_ >> tap)) & 1u);
  reg_ = static_cast<std::uint16_t>((reg_ >> 1) | (feedback << 14));
  return (reg_ & 1u) != 0 ? -1.0 : 1.0;
}

double adsr(double t, double attack, double decay, double sustain, double release, double gate) {
  if (t < 0) return 0.0;
  auto held = [&](double u) {
    if (u < attack) return u / attack;
    if (u < attack + decay) return lerp(1.0, sustain, (u - attack) / decay);
    return sustain;
  };
  if (t < gate) return held(t);
  // Release starts from the level actually reached, so a gate inside the attack causes no jump:
  // attack 0.1 and gate 0.05 release from 0.5.
  const double atGate = held(gate);
  if (release <= 0) return 0.0;
  const double r = (t - gate) / release;
  return r >= 1.0 ? 0.0 : atGate * (1.0 - r) * (1.0 - r);
}

double percussive(double t, double attack, double tau) {
  if (t < 0) return 0.0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / tau);
}

void OnePole::setLowpass(double hz) { a_ = 1.0 - std::exp(-kTwoPi * hz / kRate); }
double OnePole::lowpass(double x) { return z_ += a_ * (x - z_); }
// Advances the same state as `lowpass`, so use one object for only one of them per sample.
double OnePole::highpass(double x) { return x - lowpass(x); }

void Svf::set(double hz, double q) {
  // Kept below half the sample rate, where the tangent would blow up. The filter's memory is
  // untouched, so the cutoff can move mid-sound.
  hz = std::clamp(hz, 10.0, 0.49 * kRate);
  g_ = std::tan(kPi * hz / kRate);
  k_ = 1.0 / std::max(q, 0.05);
  a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
  a2_ = g_ * a1_;
  a3_ = g_ * a2_;
}

Svf::Out Svf::process(double x) {
  const double v3 = x - ic2_;
  const double v1 = a1_ * ic1_ + a2_ * v3;
  const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  return {v2, v1, x - k_ * v1 - v2};
}

double DelayLine::read(std::size_t delay) const {
  const std::size_t n = data_.size();
  // `pos_` is the next slot to write, so 1 is the newest sample and n the oldest. The line needs a
  // length of at least 1.
  delay = std::clamp<std::size_t>(delay, 1, n);
  return data_[(pos_ + n - delay) % n];
}

double DelayLine::readFrac(double delay) const {
  const double whole = std::floor(delay);
  const double frac = delay - whole;
  const auto d = static_cast<std::size_t>(whole);
  // A delay of 2.25 gives three quarters of `read(2)` and one quarter of `read(3)`.
  return lerp(read(d), read(d + 1), frac);
}

void DelayLine::write(double x) {
  data_[pos_] = static_cast<float>(x);
  pos_ = (pos_ + 1) % data_.size();
}

// Sums are not limited here, so they may leave -1..1. An empty voice still pads `into` with
// silence up to `start`.
void mixInto(Buffer& into, const Buffer& voice, std::size_t start, double gain) {
  if (into.size() < start + voice.size()) into.resize(start + voice.size(), 0.0f);
  for (std::size_t i = 0; i < voice.size(); ++i) {
    into[start + i] += static_cast<float>(voice[i] * gain);
  }
}

double peakOf(const Buffer& b) {
  double peak = 0.0;
  for (float s : b) peak = std::max(peak, static_cast<double>(std::abs(s)));
  return peak;
}

double rmsOf(const Buffer& b) {
  if (b.empty()) return 0.0;
  double sum = 0.0;
  for (float s : b) sum += static_cast<double>(s) * s;
  return std::sqrt(sum / static_cast<double>(b.size()));
}

void scale(Buffer& b, double gain) {
  for (float& s : b) s = static_cast<float>(s * gain);
}

void fadeEnds(Buffer& b, double inSeconds, double outSeconds) {
  // Ramps are capped at the buffer's length; on a very short sound they overlap and multiply. A
  // length of zero skips its loop, and so the division.
  const std::size_t in = std::min(samplesFor(inSeconds), b.size());
  const std::size_t out = std::min(samplesFor(outSeconds), b.size());
  for (std::size_t i = 0; i < in; ++i) b[i] = static_cast<float>(b[i] * static_cast<double>(i) / static_cast<double>(in));
  for (std::size_t i = 0; i < out; ++i) {
    const std::size_t at = b.size() - 1 - i;
    b[at] = static_cast<float>(b[at] * static_cast<double>(i) / static_cast<double>(out));
  }
}

void trimTail(Buffer& b, double floor) {
  const double limit = peakOf(b) * floor;
  std::size_t last = b.size();
  while (last > 0 && std::abs(b[last - 1]) <= limit) --last;
  // Keeps up to 10 ms beyond the last sample above the limit, even for a silent buffer.
  const std::size_t keep = std::min(b.size(), last + samplesFor(0.01));
  b.resize(keep);
}

}  // namespace brunt::soundgen
