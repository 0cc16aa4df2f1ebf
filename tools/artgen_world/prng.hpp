#pragma once
// The painter's own random numbers: a SplitMix64 stream seeded from a picture's path,
// so every picture comes out the same on every build and does not depend on the order
// in which the pictures are painted.
#include <cstdint>
#include <string_view>

namespace brunt::artgen {

class Prng {
 public:
  explicit Prng(std::uint64_t seed) : state_(seed) {}

  // A stream of its own for a named picture (FNV-1a of the name, mixed with a salt).
  static Prng forName(std::string_view name, std::uint64_t salt = 0) {
    std::uint64_t h = 1469598103934665603ULL;
    for (char c : name) {
      h ^= static_cast<unsigned char>(c);
      h *= 1099511628211ULL;
    }
    return Prng(h ^ (salt * 0x9E3779B97F4A7C15ULL));
  }

  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

  // Uniform in [0, 1).
  double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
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

}  // namespace brunt::artgen
