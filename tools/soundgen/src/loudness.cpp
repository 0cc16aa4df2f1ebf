/*
 * Measures loudness in LUFS in the manner of ITU-R BS.1770 for one channel of samples. The signal
 * passes through the K filter, is cut into overlapping blocks and reduced to mean squares; these
 * give either a gated average or the loudest block. Averages are taken on the powers and turned
 * into decibels last, and -999 stands for silence.
 */
#include "loudness.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "dsp.hpp"

namespace brunt::soundgen {
namespace {

// The coefficients are already divided by a0, and the braces in the functions below fill them in
// the declared order. The filter keeps its history, so each signal needs a fresh copy.
struct Biquad {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double run(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    return y;
  }
};

// The two stages of the K filter, designed for our rate from the standard's analogue
// prototype (its 48 kHz coefficients are these at 48 kHz).
Biquad shelf() {
  const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
  const double k = std::tan(kPi * f0 / kRate);
  const double vh = std::pow(10.0, gainDb / 20.0), vb = std::pow(vh, 0.4996667741545416);
  const double a0 = 1.0 + k / q + k * k;
  return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
          2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}
Biquad highPass() {
  const double f0 = 38.13547087602444, q = 0.5003270373238773;
  const double k = std::tan(kPi * f0 / kRate);
  const double a0 = 1.0 + k / q + k * k;
  // The numerator adds up to zero, so a constant offset in the samples does not count as loudness.
  return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

// A mean square of 0.01 gives -20.691; zero is caught first because its logarithm has no finite
// value.
double lufsOf(double meanSquare) { return meanSquare > 0 ? -0.691 + 10.0 * std::log10(meanSquare) : -999.0; }

// Mean squares of the 400 ms blocks, each 100 ms after the one before.
std::vector<double> blockPowers(const std::vector<double>& weighted) {
  const std::size_t block = static_cast<std::size_t>(0.4 * kRate), hop = block / 4;
  std::vector<double> out;
  const std::size_t n = weighted.size();
  if (n == 0) return out;
  // A sound no longer than one block is averaged over its own length, so short effects still get a
  // reading.
  if (n <= block) {
    double sum = 0;
    for (double v : weighted) sum += v * v;
    out.push_back(sum / static_cast<double>(n));
    return out;
  }
  // Only full blocks count: one second at 48 kHz gives seven, and a leftover tail shorter than a
  // hop is ignored.
  for (std::size_t start = 0; start + block <= n; start += hop) {
    double sum = 0;
    for (std::size_t i = start; i < start + block; ++i) sum += weighted[i] * weighted[i];
    out.push_back(sum / static_cast<double>(block));
  }
  return out;
}

}  // namespace

std::vector<double> kWeighted(const std::vector<double>& samples) {
  Biquad a = shelf(), b = highPass();
  std::vector<double> out(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) out[i] = b.run(a.run(samples[i]));
  return out;
}

double integratedLufs(const std::vector<double>& samples) {
  const std::vector<double> powers = blockPowers(kWeighted(samples));
  auto gatedMean = [&](double gate) {
    double sum = 0;
    int count = 0;
    for (double p : powers)
      if (lufsOf(p) > gate) sum += p, ++count;
    return count > 0 ? sum / count : 0.0;
  };
  const double ungated = gatedMean(-70.0);
  if (ungated <= 0) return -999.0;
  // The second gate lies 10 LU below the first result. Equal numbers of blocks at -20 and -50
  // first average to -23, so the gate at -33 drops the quiet ones and the answer is -20.
  return lufsOf(gatedMean(lufsOf(ungated) - 10.0));
}

double maxMomentaryLufs(const std::vector<double>& samples) {
  const std::vector<double> powers = blockPowers(kWeighted(samples));
  double loudest = 0;
  for (double p : powers) loudest = std::max(loudest, p);
  return lufsOf(loudest);
}

}  // namespace brunt::soundgen
