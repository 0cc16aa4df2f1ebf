// xoshiro256** seeded through splitmix64: small, fast, and the same numbers everywhere.
#include "engine/random.hpp"

#include <limits>
#include <utility>

namespace brunt::engine {

namespace {

uint64_t splitmix64(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

constexpr uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::reseed(uint64_t seed) {
  seed_ = seed;
  uint64_t st = seed;
  for (auto& word : s_) word = splitmix64(st);
}

uint64_t Random::next() {
  const uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

int Random::random(int a, int b) {
  if (a > b) std::swap(a, b);
  const uint64_t range = static_cast<uint64_t>(static_cast<int64_t>(b) - static_cast<int64_t>(a)) + 1;
  constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
  // Rejects the top sliver of draws that would make the low values likelier.
  const uint64_t rem = (kMax % range + 1) % range;  // 2^64 mod range
  uint64_t x = next();
  while (x > kMax - rem) x = next();
  return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(x % range));
}

double Random::random01() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

}  // namespace brunt::engine
