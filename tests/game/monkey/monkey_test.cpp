// The monkey: random touches, swipes, taps on named objects and keys over every scene the
// game registers, one short run after the other (in the sanitizer build too, where a
// crash, a leak or undefined behaviour ends the test). After every frame no money is
// below 0 and none went down outside the shop; every tenth frame and at the end, no probe
// the scene offers holds a number that is not finite.
//
// BRUNT_MONKEY_RUNS chooses the number of runs (default 300) and BRUNT_MONKEY_SEED the
// first seed; a failure names the seed and the scene of its run, to replay it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "app/probe_reader.hpp"
#include "game/support/game_fixture.hpp"

namespace brunt::test {
namespace {

constexpr const char* kWallets[] = {"moneyUsa", "moneyCan", "moneyEur"};
constexpr const char* kKeys[] = {"Space", "Up", "Right", "D", "B", "T", "Escape", "P", "Return", "Left", "F11", "A"};
// A player further on: money to spend, some of everything bought, the cities done.
constexpr const char* kRichSave = R"({"moneyUsa": 90000, "moneyCan": 90000, "moneyEur": 90000, "speedLimit": 3,
  "lifeLimit": 2, "dashLimit": 5, "dynamite": 1, "boost": 1, "miniGame01": 1, "miniGame02": 1, "road66": 1,
  "montreal": 1, "paris": 1, "intro": 1, "tutorial": 1, "credit": 1})";

long envNumber(const char* name, long fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

class Monkey : public GameFixture {
 protected:
  // Names of the current scene's named objects, from the probes offered ("@NAME.x").
  std::vector<std::string> namedObjects(const app::ProbeReader& reader) const {
    std::vector<std::string> out;
    for (const auto& p : reader.offered())
      if (p.size() > 3 && p[0] == '@' && p.ends_with(".x")) out.push_back(p.substr(1, p.size() - 3));
    return out;
  }

  // A probe that is not finite, or empty when all are.
  std::string notFinite(const app::ProbeReader& reader) const {
    for (const auto& name : reader.offered()) {
      const engine::ProbeValue v = reader.read(name);
      if (const double* d = std::get_if<double>(&v); d && !std::isfinite(*d)) return name;
      if (const auto* l = std::get_if<std::vector<double>>(&v))
        for (double e : *l)
          if (!std::isfinite(e)) return name;
    }
    return "";
  }

  void randomEvent(std::mt19937_64& rng, const app::ProbeReader& reader) {
    std::uniform_real_distribution<float> x(-110, 622), y(-20, 404);
    switch (std::uniform_int_distribution<int>(0, 9)(rng)) {
      case 0:
      case 1:
      case 2: {  // a tap on something the scene named: buttons are where the action is
        const auto names = namedObjects(reader);
        if (names.empty()) break;
        const auto c = centreOf(names[std::uniform_int_distribution<size_t>(0, names.size() - 1)(rng)]);
        if (!c) break;
        touch(engine::TouchPhase::Began, 0, c->x, c->y);
        touch(engine::TouchPhase::Ended, 0, c->x, c->y);
        break;
      }
      case 3: {  // a swipe, as the boost wants
        const float x1 = x(rng), y1 = y(rng);
        touch(engine::TouchPhase::Began, 0, x1, y1);
        touch(engine::TouchPhase::Moved, 0, x1 + 40, y1);
        touch(engine::TouchPhase::Ended, 0, x(rng), y(rng));
        break;
      }
      case 4:
      case 5: {  // a loose finger of three, in any phase (fingers left down included)
        const auto phase = static_cast<engine::TouchPhase>(std::uniform_int_distribution<int>(0, 3)(rng));
        touch(phase, std::uniform_int_distribution<int>(0, 2)(rng), x(rng), y(rng));
        break;
      }
      case 6:
      case 7:
        key(kKeys[std::uniform_int_distribution<size_t>(0, std::size(kKeys) - 1)(rng)]);
        break;
      default:
        break;  // a frame with nothing
    }
  }
};

TEST_F(Monkey, RandomInputOverEverySceneBreaksNothing) {
  const long runs = envNumber("BRUNT_MONKEY_RUNS", 300);
  const long firstSeed = envNumber("BRUNT_MONKEY_SEED", 1);
  engine::log::setLevel(engine::LogLevel::Error);
  boot();
  const std::vector<std::string> scenes = engine().scenes().names();
  ASSERT_FALSE(scenes.empty());
  long frameCount = 0, events = 0;
  for (long run = 0; run < runs; ++run) {
    const uint64_t seed = static_cast<uint64_t>(firstSeed + run);
    std::mt19937_64 rng(seed);
    const std::string& start = scenes[static_cast<size_t>(run) % scenes.size()];
    // A third of the runs come from a player further on; the others keep what the runs
    // before them saved.
    if (run % 3 == 2) {
      quit();
      writeData(kRichSave);
    }
    boot(start, seed);
    int64_t frame = 0;
    app::ProbeReader reader(engine(), frame);
    std::vector<double> money;
    for (const char* k : kWallets) money.push_back(data().number(k, 0));
    const int length = std::uniform_int_distribution<int>(30, 150)(rng);
    for (frame = 1; frame <= length && !engine().quitRequested(); ++frame) {
      // A purchase and the tap that leaves the shop may come in one frame.
      const bool inShop = scene() == "shop";
      const int burst = std::uniform_int_distribution<int>(0, 2)(rng);
      for (int i = 0; i < burst; ++i, ++events) randomEvent(rng, reader);
      frames(1);
      ++frameCount;
      for (size_t w = 0; w < std::size(kWallets); ++w) {
        const double now = data().number(kWallets[w], 0);
        ASSERT_GE(now, 0) << kWallets[w] << " below 0; seed " << seed << ", started in " << start << ", frame " << frame;
        if (!inShop && scene() != "shop") {
          ASSERT_GE(now, money[w]) << kWallets[w] << " went down in " << scene() << "; seed " << seed << ", started in "
                                   << start << ", frame " << frame;
        }
        money[w] = now;
      }
      if (frame % 10 == 0 || frame == length) {
        const std::string bad = notFinite(reader);
        ASSERT_EQ(bad, "") << "not finite in " << scene() << "; seed " << seed << ", started in " << start
                           << ", frame " << frame;
      }
    }
  }
  std::cout << "monkey: " << runs << " runs over " << scenes.size() << " scenes, " << frameCount << " frames, "
            << events << " random events\n";
}

}  // namespace
}  // namespace brunt::test
