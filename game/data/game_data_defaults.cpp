#include "game/data/game_data_defaults.hpp"

namespace brunt::game {

namespace {

using List = std::vector<double>;
constexpr double kNoMark = 1000;  // a progress mark at 1000, 1000 lies off screen: no mark

const std::vector<DataDefault>& table() {
  static const std::vector<DataDefault> defaults{
      // Settings and one-time sequences.
      {"volume", 1.0},
      {"tutorial", 0.0},
      {"intro", 0.0},
      {"credit", 0.0},
      // Wallets, one currency per city (the yen is reserved).
      {"moneyUsa", 0.0},
      {"moneyCan", 0.0},
      {"moneyEur", 0.0},
      {"moneyYen", 0.0},
      // City progress and best scores.
      {"road66", 0.0},
      {"montreal", 0.0},
      {"paris", 0.0},
      {"posRoad", List{kNoMark, kNoMark}},
      {"posMontreal", List{kNoMark, kNoMark}},
      {"posParis", List{kNoMark, kNoMark}},
      {"score66", 0.0},
      {"scoreMontreal", 0.0},
      {"scoreParis", 0.0},
      {"scoreEndless", 0.0},
      // Upgrades, items and unlocks (megaDash and jumpDash are reserved).
      {"speedLimit", 0.0},
      {"lifeLimit", 0.0},
      {"dashLimit", 0.0},
      {"multiplier", 0.0},
      {"startSpeed", 0.0},
      {"hitSpeed", 0.0},
      {"megaDash", 0.0},
      {"jumpDash", 0.0},
      {"dynamite", 0.0},
      {"boost", 0.0},
      {"miniGame01", 0.0},
      {"miniGame02", 0.0},
      {"wackScore", 0.0},
      {"fallScore", 0.0},
      {"numberBuy", 0.0},
      // Achievements, their goals and the counters behind them (vendetta is reserved).
      {"angryNerd", 0.0},
      {"angryNerdGoal", 2000.0},
      {"roadRage", 0.0},
      {"roadRageGoal", 500.0},
      {"bruntHole", 0.0},
      {"bruntHoleGoal", 50.0},
      {"globeTrotter", 0.0},
      {"globeTrotterGoal", 20000.0},
      {"hammerFist", 0.0},
      {"bruntRising", 0.0},
      {"loadsMoney", 0.0},
      {"vendetta", 0.0},
      {"nerds", 0.0},
      {"cars", 0.0},
      {"holes", 0.0},
      {"meters", 0.0},
      // Price lists: the number ending a levelled key is the level the purchase reaches.
      {"costSpeed1", List{300, 0, 0}},
      {"costSpeed2", List{300, 400, 0}},
      {"costSpeed3", List{400, 600, 0}},
      {"costSpeed4", List{400, 500, 600}},
      {"costSpeed5", List{400, 500, 600}},
      {"costSpeed6", List{600, 600, 1000}},
      {"costLife1", List{400, 0, 0}},
      {"costLife2", List{600, 400, 0}},
      {"costLife3", List{600, 700, 300}},
      {"costLife4", List{700, 800, 1000}},
      {"costDash1", List{150, 0, 0}},
      {"costDash2", List{200, 200, 0}},
      {"costDash3", List{500, 500, 0}},
      {"costDash4", List{500, 500, 500}},
      {"costDash5", List{600, 600, 800}},
      {"costMulti1", List{700, 0, 0}},
      {"costMulti2", List{700, 700, 0}},
      {"costMulti3", List{700, 700, 800}},
      {"costMulti4", List{1000, 1000, 1000}},
      {"costSpeedStart1", List{300, 0, 0}},
      {"costSpeedStart2", List{600, 400, 0}},
      {"costSpeedStart3", List{800, 800, 800}},
      {"costSpeedHit1", List{350, 250, 0}},
      {"costSpeedHit2", List{450, 450, 0}},
      {"costSpeedHit3", List{450, 550, 550}},
      {"costWack1", List{600, 0, 0}},
      {"costFall1", List{500, 500, 0}},
      {"costDynamite1", List{50, 50, 0}},
      {"costBoost1", List{100, 100, 0}},
  };
  return defaults;
}

}  // namespace

std::span<const DataDefault> gameDataDefaults() { return table(); }

const DataDefault* findDataDefault(std::string_view key) {
  for (const auto& d : table())
    if (d.key == key) return &d;
  return nullptr;
}

}  // namespace brunt::game
