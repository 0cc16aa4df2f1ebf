// The progress tables agree with the stored defaults, and a purchase never leaves a
// wallet below 0 whatever an edited save holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <variant>

#include "game/data/game_data_defaults.hpp"
#include "game/data/progress.hpp"
#include "game/support/game_fixture.hpp"

namespace brunt::game {
namespace {

bool hasNumberDefault(std::string_view key) {
  const DataDefault* d = findDataDefault(key);
  return d && std::holds_alternative<double>(d->value);
}

TEST(ProgressTablesTest, EveryKeyTheyNameIsStoredWithADefaultOfItsKind) {
  for (const WalletInfo& w : kWallets) EXPECT_TRUE(hasNumberDefault(w.key)) << w.key;
  for (const CourseRecord* c : {&kRoad66Record, &kMontrealRecord, &kParisRecord, &kEndlessRecord}) {
    EXPECT_TRUE(hasNumberDefault(c->bestScoreKey)) << c->bestScoreKey;
    if (!c->completionKey.empty()) {
      EXPECT_TRUE(hasNumberDefault(c->completionKey)) << c->completionKey;
    }
    if (!c->positionKey.empty()) {
      const DataDefault* d = findDataDefault(c->positionKey);
      ASSERT_NE(d, nullptr) << c->positionKey;
      EXPECT_EQ(std::get<std::vector<double>>(d->value), (std::vector<double>{TrackMark{}.x, TrackMark{}.y}))
          << "the default is no mark";
    }
  }
  for (const ItemInfo& i : kItems) {
    EXPECT_TRUE(hasNumberDefault(i.key)) << i.key;
    // One price list a level, numbered from 1, and none beyond the top.
    for (int level = 1; level <= i.topLevel; ++level) {
      const DataDefault* d = findDataDefault(priceKey(i, level));
      ASSERT_NE(d, nullptr) << priceKey(i, level);
      EXPECT_EQ(std::get<std::vector<double>>(d->value).size(), 3u) << priceKey(i, level);
    }
    EXPECT_EQ(findDataDefault(priceKey(i, i.topLevel + 1)), nullptr) << i.key;
  }
  for (const AchievementInfo& a : kAchievements) {
    EXPECT_TRUE(hasNumberDefault(a.flag)) << a.flag;
    if (!a.counter.empty()) {
      EXPECT_TRUE(hasNumberDefault(a.counter)) << a.counter;
    }
    // The goals the screen prints are the stored goals the run tests against.
    if (!a.goalKey.empty()) {
      ASSERT_TRUE(hasNumberDefault(a.goalKey)) << a.goalKey;
      EXPECT_EQ(std::get<double>(findDataDefault(a.goalKey)->value), a.goal) << a.goalKey;
    }
  }
  EXPECT_EQ(permanentLevels(), 27);
}

class ProgressTest : public test::GameFixture {};

struct EditedCase {
  const char* json;
  Item item;
  bool bought;
};

class EditedSaveTest : public ProgressTest, public ::testing::WithParamInterface<EditedCase> {};

TEST_P(EditedSaveTest, APurchaseNeverTakesAWalletBelowZero) {
  writeData(GetParam().json);
  boot("menu");
  Progress progress(data());
  const Amounts before = progress.wallet();
  EXPECT_EQ(progress.buy(GetParam().item).bought, GetParam().bought);
  // A wallet an edited save left below 0 is never taken from; any other stays at 0 or more.
  for (const WalletInfo& w : kWallets) {
    const double now = progress.money(w.currency);
    EXPECT_TRUE(now >= 0 || now == before[static_cast<size_t>(w.currency)]) << w.key << " " << now;
  }
  EXPECT_LE(progress.level(GetParam().item), itemInfo(GetParam().item).topLevel);
}

INSTANTIATE_TEST_SUITE_P(
    Saves, EditedSaveTest,
    ::testing::Values(
        // A negative amount asks nothing; it never pays the player.
        EditedCase{R"({"costLife1": [-50, 0, 0], "moneyUsa": 0})", Item::Life, true},
        EditedCase{R"({"moneyUsa": -20})", Item::Speed, false},
        // Above its range: nothing more to sell.
        EditedCase{R"({"speedLimit": 11, "moneyUsa": 9999, "moneyCan": 9999, "moneyEur": 9999})", Item::Speed,
                   false},
        // A one-shot holding a stray value is sold and ends held (one above its range is
        // brought to 1, held, at the start: this one is inside it and still not held).
        EditedCase{R"({"boost": 0.5, "moneyUsa": 100, "moneyCan": 100})", Item::Boost, true}));

TEST_F(ProgressTest, ARunsCreditSetsAFlagExactlyWhenItsCounterReachesTheGoal) {
  writeData(R"({"nerds": 1990, "cars": 10, "holes": 49, "meters": 19999, "bruntHole": 1})");
  boot("menu");
  Progress progress(data());
  const RunGoalsLeft left = progress.runGoalsLeft();
  EXPECT_EQ(left.nerds, 10.0);
  EXPECT_FALSE(left.holes.has_value()) << "already won";
  progress.creditRun({10, 489, 3, 0.5}, left);
  EXPECT_TRUE(progress.won(Achievement::AngryNerds));
  EXPECT_FALSE(progress.won(Achievement::RoadRage)) << "499 of 500";
  EXPECT_FALSE(progress.won(Achievement::GlobeTrotter)) << "19999.5 of 20000";
  EXPECT_EQ(progress.counter(Achievement::RoadRage), 499);
  EXPECT_EQ(progress.counter(Achievement::Brunthole), 52);
  EXPECT_EQ(progress.statusLine(Achievement::GlobeTrotter), "20000/20000") << "rounded half up, not yet won";
}

}  // namespace
}  // namespace brunt::game
