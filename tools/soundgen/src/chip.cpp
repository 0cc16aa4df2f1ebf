// The 8-bit chip: pulses with duty cycles, a stepped triangle, shift-register noise
// and volume in sixteen steps, for the BruntFall game and its music.
#include <algorithm>

#include "instruments.hpp"

namespace brunt::soundgen {

namespace {

// The chip's volume: 0..15 in whole steps.
double stepped(double level) { return std::floor(std::clamp(level, 0.0, 1.0) * 15.0 + 0.5) / 15.0; }

}  // namespace

Buffer chipPulse(double hz, double seconds, double duty, double velocity, double decay, double vibrato) {
  Buffer out(samplesFor(seconds));
  Phase p;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double f = hz * (1.0 + vibrato * std::sin(kTwoPi * 6.0 * t) * std::min(1.0, t / 0.2));
    const double level = stepped(velocity * std::max(0.25, 1.0 - decay * t));
    out[i] = static_cast<float>(squareBlep(p.step(f), f / kRate, duty) * level * 0.5);
  }
  fadeEnds(out, 0.001, 0.004);
  return out;
}

Buffer chipTriangle(double hz, double seconds) {
  Buffer out(samplesFor(seconds));
  Phase p;
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>(triangle4Bit(p.step(hz)) * 0.6);
  fadeEnds(out, 0.002, 0.005);
  return out;
}

Buffer chipNoise(double seconds, int period, bool metallic, double decay) {
  Buffer out(samplesFor(seconds));
  ChipNoise noise;
  double value = noise.next(metallic);
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (i % static_cast<std::size_t>(std::max(period, 1)) == 0) value = noise.next(metallic);
    const double t = static_cast<double>(i) / kRate;
    out[i] = static_cast<float>(value * stepped(std::exp(-t * decay)) * 0.45);
  }
  fadeEnds(out, 0.0, 0.003);
  return out;
}

Buffer chipSweep(double fromHz, double toHz, double seconds, double duty, double velocity) {
  Buffer out(samplesFor(seconds));
  Phase p;
  const double ratio = toHz / fromHz;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double u = static_cast<double>(i) / static_cast<double>(out.size());
    // The sweep unit moves in steps of a 60th of a second or so.
    const double stepU = std::floor(u * seconds * 60.0) / (seconds * 60.0);
    const double f = fromHz * std::pow(ratio, stepU);
    out[i] = static_cast<float>(squareBlep(p.step(f), f / kRate, duty) * stepped(velocity * (1.0 - 0.6 * u)) * 0.5);
  }
  fadeEnds(out, 0.001, 0.006);
  return out;
}

}  // namespace brunt::soundgen
