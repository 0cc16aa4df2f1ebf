#pragma once
// The band: drum hits, tonal voices and the 8-bit chip voices the tracks and effects
// are played with. Each returns one note, its ring-out included; `seconds` is how long
// the key is held.
#include "dsp.hpp"

namespace brunt::soundgen {

// ---- Drums (drums.cpp) ----------------------------------------------------------
Buffer kick(double punch = 1.0, double lowHz = 50.0, double decay = 0.28);
Buffer snare(Prng& rng, double toneHz = 190.0, double snap = 1.0, double decay = 0.13);
Buffer hat(Prng& rng, double decay = 0.035);
Buffer clap(Prng& rng);
Buffer crash(Prng& rng, double seconds = 1.6);
Buffer tom(double hz, double decay = 0.22);
Buffer shaker(Prng& rng);
Buffer rimClick();
Buffer timpani(double hz);

// ---- Tonal voices (instruments.cpp) ---------------------------------------------
// Karplus-Strong string: `brightness` 0..1 is the pick, `ring` the seconds to fade.
Buffer pluck(double hz, double seconds, Prng& rng, double brightness = 0.6, double ring = 1.5);
Buffer bassPluck(double hz, double seconds, double velocity);
Buffer uprightBass(double hz, double seconds, double velocity);
Buffer electricPiano(double hz, double seconds, double velocity);
Buffer bell(double hz, double velocity);
Buffer marimba(double hz, double velocity);
Buffer pad(double hz, double seconds, double brightness);
Buffer brass(double hz, double seconds, double velocity);
Buffer calliope(double hz, double seconds, double velocity);
Buffer reedOrgan(double hz, double seconds, double velocity);
Buffer harmonica(double hz, double seconds, double velocity);
Buffer tuba(double hz, double seconds, double velocity);
Buffer strings(double hz, double seconds, double velocity);
// Distorted guitar: root, fifth and octave; a palm-muted one is short and dark.
Buffer powerChord(double rootHz, double seconds, bool palmMuted, double velocity);
Buffer leadGuitar(double hz, double seconds, double velocity);

// ---- The 8-bit chip (chip.cpp) --------------------------------------------------
// Pulse with a duty cycle, volume in 16 steps decaying by `decay` per second.
Buffer chipPulse(double hz, double seconds, double duty, double velocity, double decay = 1.5,
                 double vibrato = 0.0);
Buffer chipTriangle(double hz, double seconds);
// Noise from the shift register, clocked every `period` samples.
Buffer chipNoise(double seconds, int period, bool metallic, double decay);
// A pitch sweep, as the chip's sweep unit does it: from `fromHz` to `toHz`.
Buffer chipSweep(double fromHz, double toHz, double seconds, double duty, double velocity);

}  // namespace brunt::soundgen
