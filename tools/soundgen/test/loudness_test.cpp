// The loudness meter against what the standard says a tone measures, and its gate.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "dsp.hpp"
#include "loudness.hpp"

namespace brunt::soundgen {
namespace {

std::vector<double> tone(double hz, double amplitude, double seconds) {
  std::vector<double> s(static_cast<std::size_t>(seconds * kRate));
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = amplitude * std::sin(kTwoPi * hz * static_cast<double>(i) / kRate);
  return s;
}

TEST(Loudness, AFullScaleToneOfOneKilohertzReadsMinusThree) {
  // The standard's calibration: a 997 Hz sine at full scale in one channel is -3.01 LUFS.
  EXPECT_NEAR(integratedLufs(tone(997, 1.0, 5)), -3.01, 0.15);
  EXPECT_NEAR(maxMomentaryLufs(tone(997, 1.0, 5)), -3.01, 0.15);
  // 20 dB down is 20 LU down
  EXPECT_NEAR(integratedLufs(tone(997, 0.1, 5)), -23.01, 0.15);
}

TEST(Loudness, TheKFilterHearsHighsMoreThanLows) {
  EXPECT_GT(integratedLufs(tone(4000, 0.5, 3)), integratedLufs(tone(997, 0.5, 3)) + 2);
  EXPECT_LT(integratedLufs(tone(30, 0.5, 3)), integratedLufs(tone(997, 0.5, 3)) - 1);
}

TEST(Loudness, SilenceIsGatedOutAndAShortBurstIsMeasuredWhole) {
  std::vector<double> s = tone(997, 0.5, 4);
  const double alone = integratedLufs(s);
  s.resize(s.size() * 2, 0.0);  // as long again in silence
  EXPECT_NEAR(integratedLufs(s), alone, 0.2);
  EXPECT_NEAR(maxMomentaryLufs(s), alone, 0.2);
  EXPECT_LT(integratedLufs(std::vector<double>(kRate, 0.0)), -100);
  // shorter than one 400 ms block
  EXPECT_NEAR(maxMomentaryLufs(tone(997, 0.5, 0.2)), alone, 0.3);
}

}  // namespace
}  // namespace brunt::soundgen
