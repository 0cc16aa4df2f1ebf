/*
 * Shapes and layers sounds for the effects. `addMode` and `addBurst` add into a buffer the caller
 * owns, growing it when needed, while `withRoom` and `noiseSweep` return a new one. The noise
 * functions draw from the caller's `rng` once per sample, so the order and length of the calls
 * decide the result.
 */
#include "effect_kit.hpp"

#include "room.hpp"

namespace brunt::soundgen {

Buffer withRoom(const Buffer& dry, double size, double wet, double tailSeconds) {
  Buffer out = dry;
  out.resize(dry.size() + samplesFor(tailSeconds), 0.0f);
  Room room(size);
  for (std::size_t i = 0; i < out.size(); ++i) {
    // Past the dry sound the room is fed silence, so its echo rings out into the added tail.
    const double in = i < dry.size() ? dry[i] : 0.0;
    out[i] = static_cast<float>(out[i] + wet * room.process(in));
  }
  fadeEnds(out, 0.0, std::min(tailSeconds, 0.2));
  return out;
}

void addMode(Buffer& into, double startSeconds, double hz, double decay, double gain, double drop) {
  const std::size_t start = samplesFor(startSeconds);
  const std::size_t length = samplesFor(decay * 6.0);
  if (into.size() < start + length) into.resize(start + length, 0.0f);
  Phase p;
  for (std::size_t i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double f = hz * (1.0 + drop * std::exp(-t / 0.02));
    // The ramp belongs to this voice alone, because `fadeEnds` would also fade whatever `into`
    // already holds.
    const double tail = std::min(1.0, static_cast<double>(length - i) / 200.0);  // no step where it ends
    into[start + i] += static_cast<float>(gain * sine(p.step(f)) * std::exp(-t / decay) * std::min(1.0, t / 0.0005) * tail);
  }
}

Buffer noiseSweep(Prng& rng, double seconds, double fromHz, double toHz, double q,
                  const std::function<double(double t, double u)>& envelope) {
  Buffer out(samplesFor(seconds));
  Svf band;
  const double ratio = toHz / fromHz;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double u = static_cast<double>(i) / static_cast<double>(out.size());
    // The centre moves by equal ratios: from 400 to 1600 Hz it passes 800 halfway.
    band.set(fromHz * std::pow(ratio, u), q);
    out[i] = static_cast<float>(band.band(rng.bipolar()) * envelope(static_cast<double>(i) / kRate, u));
  }
  fadeEnds(out, 0.0, 0.008);
  return out;
}

void addBurst(Buffer& into, Prng& rng, double startSeconds, double seconds, double lowHz, double highHz,
              double gain) {
  const std::size_t start = samplesFor(startSeconds);
  const std::size_t length = samplesFor(seconds);
  if (into.size() < start + length) into.resize(start + length, 0.0f);
  Svf low, high;
  // The low-pass takes the upper limit and the high-pass the lower one, leaving the band between.
  low.set(highHz, 0.7);
  high.set(lowHz, 0.7);
  for (std::size_t i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double v = high.high(low.low(rng.bipolar()));
    // A 4 ms burst has only 88 samples, so this ramp covers all of it and starts at 0.88.
    const double tail = std::min(1.0, static_cast<double>(length - i) / 100.0);
    into[start + i] += static_cast<float>(gain * v * std::exp(-t / (seconds * 0.3)) * tail);
  }
}

}  // namespace brunt::soundgen
