#pragma once
// One seeded generator for the whole game. The same seed gives the same numbers on every
// machine: the range reduction is our own, not the standard library's distributions.
#include <cmath>
#include <cstdint>

namespace brunt::engine {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { reseed(seed); }
  void reseed(uint64_t seed);
  uint64_t seed() const { return seed_; }
  // Uniform whole number in [a, b], both included (a > b is swapped).
  int random(int a, int b);
  // Uniform whole number in [1, n].
  int random(int n) { return random(1, n); }
  // Uniform in [0, 1).
  double random01();
  uint64_t next();

 private:
  uint64_t seed_ = 1;
  uint64_t s_[4]{};
};

// Rounds half up: 2.5 -> 3, -2.5 -> -2.
inline double roundHalfUp(double v) { return std::floor(v + 0.5); }

}  // namespace brunt::engine
