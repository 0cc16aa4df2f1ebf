// Every picture and sound is seeded from this stream: a change to it changes the assets.
#include <gtest/gtest.h>

#include <set>

#include "tools/prng.hpp"

namespace brunt::tools {
namespace {

TEST(Prng, IsSplitMix64) {
  // The published first outputs of SplitMix64 from seed 1234567.
  Prng rng(1234567);
  const std::uint64_t expected[] = {6457827717110365317ULL, 3203168211198807973ULL, 9817491932198370423ULL,
                                    4593380528125082431ULL, 16408922859458223821ULL};
  for (std::uint64_t e : expected) EXPECT_EQ(rng.next(), e);
}

TEST(Prng, NamedStreamsDifferByNameAndSalt) {
  // The generators' own basis (not FNV's published one, whose "a" is 0xAF63DC4C8601EC8C).
  EXPECT_EQ(hashName(""), 1469598103934665603ULL);
  EXPECT_EQ(hashName("a"), 0x44BD8AD473CD9906ULL);
  EXPECT_EQ(Prng::forName("sky66").next(), Prng(hashName("sky66")).next());
  std::set<std::uint64_t> firsts;
  for (const char* name : {"mesa", "sol", "route"})
    for (std::uint64_t salt = 0; salt < 4; ++salt) firsts.insert(Prng::forName(name, salt).next());
  EXPECT_EQ(firsts.size(), 12u);
}

TEST(Prng, RangesHoldTheirBounds) {
  Prng rng(7);
  std::set<int> picked;
  for (int i = 0; i < 2000; ++i) {
    const int p = rng.pick(-2, 2);
    ASSERT_GE(p, -2);
    ASSERT_LE(p, 2);
    picked.insert(p);
    const double u = rng.unit(), b = rng.bipolar(), r = rng.range(3.0, 5.0);
    ASSERT_GE(u, 0.0);
    ASSERT_LT(u, 1.0);
    ASSERT_GE(b, -1.0);
    ASSERT_LT(b, 1.0);
    ASSERT_GE(r, 3.0);
    ASSERT_LT(r, 5.0);
  }
  EXPECT_EQ(picked.size(), 5u);  // both ends are reached
}

}  // namespace
}  // namespace brunt::tools
