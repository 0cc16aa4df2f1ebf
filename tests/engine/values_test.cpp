// Probe formatting, the seeded generator and rounding.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/log.hpp"
#include "engine/probes.hpp"
#include "engine/random.hpp"

namespace brunt::engine {
namespace {

// Feeds fixed inputs straight to the probe formatter, the random generator, the rounding function
// and the log level parser, with no game or engine started. The table of values and expected texts
// drives one parameterised test, while the other tests build their own inputs. The generators use
// fixed seeds, so even the statistical check gives the same result on every run.
struct ProbeCase {
  ProbeValue value;
  const char* text;
};

class ProbeFormat : public ::testing::TestWithParam<ProbeCase> {};

TEST_P(ProbeFormat, NumbersInShortestExactFormListsBySemicolonsBoolsAsDigits) {
  EXPECT_EQ(formatProbe(GetParam().value), GetParam().text);
}

// A float widened to double keeps its error, so 0.1f prints as 0.10000000149011612 while the
// double 0.1 stays "0.1". An empty list and an unset value both print as empty text.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProbeFormat,
    ::testing::Values(ProbeCase{0.1, "0.1"}, ProbeCase{1e-7, "1e-07"}, ProbeCase{3.0, "3"}, ProbeCase{-2.5, "-2.5"},
                      ProbeCase{0.0, "0"}, ProbeCase{1.0 / 3, "0.3333333333333333"}, ProbeCase{1234567.0, "1234567"},
                      ProbeCase{static_cast<double>(0.1f), "0.10000000149011612"},
                      ProbeCase{std::vector<double>{1, 2.5, -3}, "1;2.5;-3"}, ProbeCase{std::vector<double>{}, ""},
                      ProbeCase{true, "1"}, ProbeCase{false, "0"}, ProbeCase{std::string("normal"), "normal"},
                      ProbeCase{std::monostate{}, ""}));

// The parameterised cases register under "Cases/ProbeFormat", so this plain test can use the bare
// suite name beside them.
TEST(ProbeFormat, EveryNumberReadsBackExactly) {
  for (double v : {0.1, 1e-7, 2.0 / 3, 123.456, -1e300, 5e-324}) {
    EXPECT_EQ(std::strtod(formatProbe(v).c_str(), nullptr), v) << formatProbe(v);
  }
}

TEST(RandomNumbers, TheSameSeedGivesTheSameNumbers) {
  Random a(7), b(7), c(8);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const int x = a.random(1, 1000);
    EXPECT_EQ(x, b.random(1, 1000));
    // Two seeds may agree on a single draw, so one difference in 100 is enough. Once it is found,
    // the short circuit stops drawing from c.
    differs = differs || x != c.random(1, 1000);
  }
  EXPECT_TRUE(differs);
  a.reseed(7);
  Random fresh(7);
  EXPECT_EQ(a.next(), fresh.next());
  EXPECT_EQ(a.seed(), 7u);
}

TEST(RandomNumbers, WholeNumbersCoverTheRangeBothEndsIncluded) {
  Random r(42);
  std::array<int, 6> counts{};
  for (int i = 0; i < 60'000; ++i) {
    const int v = r.random(6);
    // These must be ASSERTs: a value outside 1 to 6 would index past the array below.
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 6);
    ++counts[static_cast<size_t>(v - 1)];
  }
  for (int n : counts) EXPECT_NEAR(n, 10'000, 500);  // about 5 standard deviations
  for (int i = 0; i < 200; ++i) {
    const int v = r.random(5, -3);  // swapped bounds
    ASSERT_GE(v, -3);
    ASSERT_LE(v, 5);
  }
  EXPECT_EQ(r.random(4, 4), 4);
  // The span is 2^32 values, too many for a 32-bit integer.
  const int wide = r.random(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  (void)wide;  // the full range must not overflow (UBSan watches)
  for (int i = 0; i < 1000; ++i) {
    const double u = r.random01();
    ASSERT_GE(u, 0.0);
    ASSERT_LT(u, 1.0);
  }
}

TEST(Rounding, HalfGoesUp) {
  // A half moves towards positive infinity, so -2.5 gives -2, where std::round would give -3.
  const std::pair<double, double> cases[] = {{2.5, 3}, {-2.5, -2}, {2.4999, 2}, {-2.5001, -3}, {0.5, 1}, {-0.5, 0}, {7, 7}};
  for (auto [v, want] : cases) EXPECT_EQ(roundHalfUp(v), want) << v;
}

TEST(LogLevels, ParseTheFiveNamesOnly) {
  const std::pair<const char*, LogLevel> names[] = {{"debug", LogLevel::Debug}, {"info", LogLevel::Info},
                                                    {"warn", LogLevel::Warn},   {"error", LogLevel::Error},
                                                    {"off", LogLevel::Off}};
  for (auto [text, want] : names) {
    LogLevel got = LogLevel::Info;
    EXPECT_TRUE(log::parseLevel(text, got)) << text;
    EXPECT_EQ(got, want) << text;
  }
  // A refused name must leave the output argument as it was.
  LogLevel untouched = LogLevel::Warn;
  EXPECT_FALSE(log::parseLevel("verbose", untouched));
  EXPECT_FALSE(log::parseLevel("", untouched));
  EXPECT_EQ(untouched, LogLevel::Warn);
}

}  // namespace
}  // namespace brunt::engine
