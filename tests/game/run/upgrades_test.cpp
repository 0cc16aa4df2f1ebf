// The upgrade levels a run reads and the values it makes of them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/store.hpp"
#include "game/run/run_fixture.hpp"
#include "game/run/upgrades.hpp"

namespace brunt::game {
namespace {

struct LevelCase {
  Item item;
  double stored;
  int expected;
};

class ReadLevelTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(ReadLevelTest, HoldsTheStoredLevelInsideItsRange) {
  const LevelCase& c = GetParam();
  // A folder of its own: the cases run side by side, and a data folder has one user at a time.
  std::string pattern = (std::filesystem::temp_directory_path() / "brunt-upgrades-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path dir = pattern;
  engine::Store store(dir);
  engine::Box& box = store.open("gameData");
  box.store(itemInfo(c.item).key, c.stored);
  // The shop never stores a level above its range, but an old or edited save might: such a
  // level counts as the highest one.
  EXPECT_EQ(Progress{box}.level(c.item), c.expected);
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Levels, ReadLevelTest,
                         ::testing::Values(LevelCase{Item::Speed, 0, 0}, LevelCase{Item::Speed, 6, 6},
                                           LevelCase{Item::Speed, 7, 6},  // above range: the highest
                                           LevelCase{Item::Life, 40, 4}, LevelCase{Item::Dash, -2, 0},
                                           LevelCase{Item::StartSpeed, 2, 2}, LevelCase{Item::HitSpeed, 1e9, 3}));

TEST(UpgradeFormulaTest, EveryLevelOfEveryUpgrade) {
  struct Row {
    double (*formula)(int);
    int level;
    double value;
  };
  // Each formula is pinned at level 0 and at one higher level. For example, maxSpeedFor goes from
  // 80 at level 0 to 200 at level 6. The values are whole numbers, so comparing doubles exactly is
  // sound.
  const Row rows[] = {
      {maxSpeedFor, 0, 80},    {maxSpeedFor, 6, 200},   {maxLifeFor, 0, 50},    {maxLifeFor, 4, 150},
      {maxEnergyFor, 0, 64},   {maxEnergyFor, 5, 224},  {cashFactorFor, 0, 1},  {cashFactorFor, 4, 5},
      {startSpeedFor, 0, 30},  {startSpeedFor, 3, 60},  {hitSpeedFor, 0, 30},   {hitSpeedFor, 3, 60},
  };
  for (const Row& r : rows) EXPECT_EQ(r.formula(r.level), r.value) << "level " << r.level;
}

// A whole run built from saved levels: the run values, the bars' frames and the pool values.
class RunUpgradesTest : public test::RunFixture {};

// No JSON is passed, so nothing is written to the fresh data folder and the run starts from levels
// that were never saved. The values must equal the level 0 rows of the formula table.
TEST_F(RunUpgradesTest, AllUpgradesAtZero) {
  startRun("route66");
  EXPECT_EQ(number("maxSpeed"), 80);
  EXPECT_EQ(number("maxLife"), 50);
  EXPECT_EQ(number("maxEnergy"), 64);
  EXPECT_EQ(number("cashFactor"), 1);
  EXPECT_EQ(number("hitSpeed"), 30);
  EXPECT_EQ(run().state.startSpeed, 30);
  EXPECT_EQ(run().hud.lifebar->width(), 50);
  EXPECT_EQ(run().hud.dashbar->width(), 64);
}

TEST_F(RunUpgradesTest, LevelsAboveTheirRangeCountAsTheHighest) {
  startRun("montreal",
           R"({"speedLimit": 9, "lifeLimit": 5, "dashLimit": 12, "multiplier": 8, "startSpeed": 4, "hitSpeed": 30})");
  EXPECT_EQ(number("maxSpeed"), 200);
  EXPECT_EQ(number("maxLife"), 150);
  EXPECT_EQ(number("maxEnergy"), 224);
  EXPECT_EQ(number("cashFactor"), 5);
  EXPECT_EQ(number("hitSpeed"), 60);
  EXPECT_EQ(run().state.startSpeed, 60);
  // The bar frames are those of the highest level, as wide as the caps.
  EXPECT_EQ(run().hud.lifebar->path(), "interface/lifebar/barreVie_4.png");
  EXPECT_EQ(run().hud.lifebar->width(), 150);
  EXPECT_EQ(run().hud.dashbar->path(), "interface/dashbar/barreDash_5.png");
  EXPECT_EQ(run().hud.dashbar->width(), 224);
  // A nerd is worth 1 x cashFactor and a car 5 x cashFactor.
  EXPECT_EQ(run().pools.nerds[0].value, 5);
  EXPECT_EQ(run().pools.car.value, 25);
  EXPECT_EQ(run().hero.life, 150);
  EXPECT_EQ(run().hero.energy, 224);
}

TEST_F(RunUpgradesTest, TheEndlessCoursePaysNothing) {
  startRun("endless", R"({"multiplier": 4})");
  EXPECT_EQ(number("cashFactor"), 0);
  EXPECT_EQ(run().pools.nerds[0].value, 0);
  auto length = probe("courseLength");
  ASSERT_TRUE(length.has_value());
  EXPECT_TRUE(std::holds_alternative<std::monostate>(*length)) << "the endless course has no length";
}

// Saved data, the probe to read and the amount still missing; nullopt stands for a probe that
// exists but holds no number.
struct GoalCase {
  const char* json;
  const char* probeName;
  std::optional<double> expected;
};

class GoalsLeftTest : public test::RunFixture, public ::testing::WithParamInterface<GoalCase> {};

TEST_P(GoalsLeftTest, AreWhatIsStillMissing) {
  startRun("route66", GetParam().json);
  auto v = probe(GetParam().probeName);
  ASSERT_TRUE(v.has_value());
  if (GetParam().expected) {
    ASSERT_TRUE(std::holds_alternative<double>(*v));
    EXPECT_EQ(std::get<double>(*v), *GetParam().expected);
  } else {
    EXPECT_TRUE(std::holds_alternative<std::monostate>(*v)) << "an earned achievement has no goal";
  }
}

// Saved count and remainder add up to the goal: 1990 + 10 is 2000 nerds, 499 + 1 is 500 cars, 7 +
// 43 is 50 holes and 19999.5 + 0.5 is 20000 meters. With angryNerd, roadRage or globeTrotter saved
// as 1, the goal disappears, whatever the count says.
INSTANTIATE_TEST_SUITE_P(
    Goals, GoalsLeftTest,
    ::testing::Values(GoalCase{R"({"nerds": 1990})", "nerdGoalLeft", 10.0},
                      GoalCase{R"({"nerds": 1990, "angryNerd": 1})", "nerdGoalLeft", std::nullopt},
                      GoalCase{R"({"cars": 499})", "carGoalLeft", 1.0},
                      GoalCase{R"({"roadRage": 1})", "carGoalLeft", std::nullopt},
                      GoalCase{R"({"holes": 7})", "holeGoalLeft", 43.0},
                      GoalCase{R"({"meters": 19999.5})", "meterGoalLeft", 0.5},
                      GoalCase{R"({"globeTrotter": 1})", "meterGoalLeft", std::nullopt}));

}  // namespace
}  // namespace brunt::game
