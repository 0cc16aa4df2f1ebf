// The portable number texts against the standard library's <charconv>: the browser build's
// library lacks the floating-point functions, and its traces must still read byte for byte
// as the desktop's.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

#include "engine/number_text.hpp"
#include "engine/random.hpp"

namespace brunt::engine {
namespace {

std::string viaLibrary(double v) {
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

std::string viaPortable(double v) {
  std::string out;
  portable::appendShortest(out, v);
  return out;
}

double fromBits(uint64_t bits) {
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

TEST(NumberText, ShortestTextIsTheLibrarysForEdgeValues) {
  const double cases[] = {0.0, -0.0, 1.0, -1.0, 0.1, 1e-7, 1e22, 1e21, 123456789012.0, 1234567890123456789.0,
                          1.0 / 3, 5e-324, std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                          static_cast<double>(0.1f), static_cast<double>(16.7f), 9.5367431640625e-07, 0.001,
                          100000.0, 1e16, 1e15, 0.0001, 2.5e-05, std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
  for (double v : cases) EXPECT_EQ(viaPortable(v), viaLibrary(v)) << viaLibrary(v);
}

// Next to a power of two the interval of doubles reading back is lopsided, which is where a
// printf-based shortest text goes wrong first.
TEST(NumberText, ShortestTextIsTheLibrarysForEveryPowerOfTwo) {
  for (int e = -1074; e <= 1023; ++e) {
    const double v = std::ldexp(1.0, e);
    ASSERT_EQ(viaPortable(v), viaLibrary(v)) << "2^" << e;
  }
}

TEST(NumberText, ShortestTextIsTheLibrarysForRandomDoublesAndFloats) {
  Random random(20261224);
  for (int i = 0; i < 10000; ++i) {
    const double d = fromBits(random.next());
    ASSERT_EQ(viaPortable(d), viaLibrary(d)) << viaLibrary(d);
    // The game's values are mostly floats widened, and small numbers of a few decimals.
    const auto bits32 = static_cast<uint32_t>(random.next());
    float f;
    std::memcpy(&f, &bits32, sizeof f);
    ASSERT_EQ(viaPortable(static_cast<double>(f)), viaLibrary(static_cast<double>(f))) << viaLibrary(f);
    const double small = static_cast<double>(random.random(-100000, 100000)) / 1000.0;
    ASSERT_EQ(viaPortable(small), viaLibrary(small)) << viaLibrary(small);
  }
}

TEST(NumberText, FloatReadingAgreesWithTheLibrary) {
  const char* cases[] = {"0", "-0", "1.5", "-2.25", "512", "0.1", "1e3", "3.4028235e38", "1e39", "1e-50", ".5",
                         "5.", "+1", " 1", "1 ", "0x10", "1e", "", "-", "abc", "12abc", "inf", "nan", "1.17549435e-38"};
  for (const char* text : cases) {
    float lib = -7, ours = -7;
    const std::string_view s(text);
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), lib);
    const bool libOk = ec == std::errc() && end == s.data() + s.size();
    const bool ourOk = portable::parseFloat(s, ours);
    EXPECT_EQ(ourOk, libOk) << '"' << text << '"';
    if (libOk && ourOk && !std::isnan(lib)) {
      EXPECT_EQ(ours, lib) << text;
    }
  }
}

}  // namespace
}  // namespace brunt::engine
