#pragma once
// Small tools the effects share.
#include <functional>

#include "dsp.hpp"

namespace brunt::soundgen {

// The dry sound with a room's echo after it; the buffer grows by `tailSeconds`.
Buffer withRoom(const Buffer& dry, double size, double wet, double tailSeconds);

// A struck resonance: a sine from `startSeconds`, decaying with `decay`, its pitch
// falling by `drop` (a fraction) in the first moments.
void addMode(Buffer& into, double startSeconds, double hz, double decay, double gain, double drop = 0.0);

// Noise through a band-pass whose centre moves from `fromHz` to `toHz`, shaped by
// `envelope(t, u)` (t in seconds, u = 0..1 over the length).
Buffer noiseSweep(Prng& rng, double seconds, double fromHz, double toHz, double q,
                  const std::function<double(double t, double u)>& envelope);

// A short burst of noise, band-limited, for impacts and splinters.
void addBurst(Buffer& into, Prng& rng, double startSeconds, double seconds, double lowHz, double highHz, double gain);

}  // namespace brunt::soundgen
