#pragma once
// The sound generator's building blocks: random numbers (the stream all the generators
// share), oscillators, noise, envelopes and filters, all at 22050 samples a second, mono,
// in floats of -1..1.
// Everything is plain arithmetic on fixed seeds, so a build makes the same bytes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/prng.hpp"

namespace brunt::soundgen {

inline constexpr int kRate = 22050;
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;

using Buffer = std::vector<float>;

std::size_t samplesFor(double seconds);
double midiToHz(double note);  // 69 = A 440

// The generators' SplitMix64 stream: small, fast and the same everywhere.
using tools::Prng;

// ---- Oscillators (phase in cycles, 0..1) ----------------------------------------

class Phase {
 public:
  explicit Phase(double start = 0.0) : phase_(start) {}
  // Returns the phase before the step, then moves on by hz / rate.
  double step(double hz);
  double value() const { return phase_; }

 private:
  double phase_;
};

double sine(double phase);
// Band-limited with a polyBLEP at the jumps, so high notes do not whistle.
double sawBlep(double phase, double increment);
double squareBlep(double phase, double increment, double duty = 0.5);
double triangle(double phase);
// The raw stepped shapes of an 8-bit sound chip.
double pulseRaw(double phase, double duty);
double triangle4Bit(double phase);

// ---- Noise ----------------------------------------------------------------------

class PinkNoise {
 public:
  double next(Prng& rng);

 private:
  double b0_ = 0, b1_ = 0, b2_ = 0, b3_ = 0, b4_ = 0, b5_ = 0, b6_ = 0;
};

// The 15-bit shift register noise of a sound chip; `shortMode` gives the metallic one.
class ChipNoise {
 public:
  double next(bool shortMode = false);

 private:
  std::uint16_t reg_ = 1;
};

// ---- Envelopes ------------------------------------------------------------------

// Seconds since the note began, with exponential decay of the given time constant.
inline double expDecay(double t, double tau) { return t < 0 ? 0.0 : std::exp(-t / tau); }
// Attack, decay to sustain, hold until `gate`, then release. Times in seconds.
double adsr(double t, double attack, double decay, double sustain, double release, double gate);
// Rises linearly over `attack`, then decays exponentially.
double percussive(double t, double attack, double tau);

// ---- Filters --------------------------------------------------------------------

class OnePole {
 public:
  void setLowpass(double hz);
  double lowpass(double x);
  double highpass(double x);  // x minus its lowpass

 private:
  double a_ = 1.0;
  double z_ = 0.0;
};

// State-variable filter (trapezoidal): stable while its cutoff moves every sample.
class Svf {
 public:
  void set(double hz, double q);
  struct Out {
    double low, band, high;
  };
  Out process(double x);
  double low(double x) { return process(x).low; }
  double band(double x) { return process(x).band; }
  double high(double x) { return process(x).high; }

 private:
  double g_ = 0.0, k_ = 1.0, a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
  double ic1_ = 0.0, ic2_ = 0.0;
};

// A delay line for plucked strings, combs and echoes.
class DelayLine {
 public:
  explicit DelayLine(std::size_t length) : data_(length, 0.0f) {}
  double read(std::size_t delay) const;  // 1 .. length samples ago
  double readFrac(double delay) const;   // linear between samples
  void write(double x);

 private:
  std::vector<float> data_;
  std::size_t pos_ = 0;
};

inline double softClip(double x) { return std::tanh(x); }
inline double lerp(double a, double b, double t) { return a + (b - a) * t; }

// ---- Whole buffers --------------------------------------------------------------

// Mixes `voice` into `into` from `start` on, growing `into` as needed.
void mixInto(Buffer& into, const Buffer& voice, std::size_t start, double gain = 1.0);
double peakOf(const Buffer& b);
double rmsOf(const Buffer& b);
void scale(Buffer& b, double gain);
// Short ramps at both ends so an effect starts and stops without a click.
void fadeEnds(Buffer& b, double inSeconds, double outSeconds);
// Drops the quiet end (below `floor` of the peak), keeping a short ramp down.
void trimTail(Buffer& b, double floor);

}  // namespace brunt::soundgen
