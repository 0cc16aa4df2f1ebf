#pragma once
// The generators' own random numbers: a SplitMix64 stream, small and the same on every
// machine, so a build paints and plays the same bytes. Each picture or sound seeds a
// stream of its own, so nothing depends on the order in which the files are made.
#include <cstdint>
#include <string_view>

namespace brunt::tools {

// FNV-1a of a name (a picture's path), to seed its stream. The basis is the one these
// generators have always used, a digit short of FNV's published 14695981039346656037;
// every picture's stream hangs on it, so it stays.
inline std::uint64_t hashName(std::string_view s) {
  std::uint64_t h = 1469598103934665603ULL;
  for (unsigned char c : s) {
    h ^= c;
    h *= 1099511628211ULL;
  }
  return h;
}

class Prng {
 public:
  explicit Prng(std::uint64_t seed) : state_(seed) {}

  // A stream of its own for a named picture, mixed with a salt (its frame or variant).
  static Prng forName(std::string_view name, std::uint64_t salt = 0) {
    return Prng(hashName(name) ^ (salt * 0x9E3779B97F4A7C15ULL));
  }

  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

  // Uniform in [0, 1).
  double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
  // Uniform in [-1, 1).
  double bipolar() { return 2.0 * unit() - 1.0; }
  // Uniform in [a, b).
  double range(double a, double b) { return a + (b - a) * unit(); }
  // Uniform whole number in [a, b], both included.
  int pick(int a, int b) {
    const auto span = static_cast<std::uint64_t>(b - a + 1);
    return a + static_cast<int>(next() % span);
  }
  bool chance(double p) { return unit() < p; }

 private:
  std::uint64_t state_;
};

}  // namespace brunt::tools
