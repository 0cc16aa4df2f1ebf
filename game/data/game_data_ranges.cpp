#include "game/data/game_data_ranges.hpp"

#include <array>

#include "game/data/game_data_defaults.hpp"

namespace brunt::game {

namespace {

struct KeyRange {
  std::string_view key;
  DataRange range;
};

constexpr DataRange kFlag{0, 1};
// A position on the run's progress track; 1000, 1000 is the off-screen "no mark".
constexpr DataRange kPosition{-10000, 10000};

// Keys whose range is narrower than an amount's; every other key of the defaults is an
// amount from 0 to kMaxAmount. The levels end at the last one the shop sells.
constexpr std::array kRanges{
    KeyRange{"volume", {0, 1}},
    KeyRange{"tutorial", kFlag},      KeyRange{"intro", kFlag},        KeyRange{"credit", kFlag},
    KeyRange{"road66", kFlag},        KeyRange{"montreal", kFlag},     KeyRange{"paris", kFlag},
    KeyRange{"posRoad", kPosition},   KeyRange{"posMontreal", kPosition}, KeyRange{"posParis", kPosition},
    KeyRange{"speedLimit", {0, 6}},   KeyRange{"lifeLimit", {0, 4}},   KeyRange{"dashLimit", {0, 5}},
    KeyRange{"multiplier", {0, 4}},   KeyRange{"startSpeed", {0, 3}},  KeyRange{"hitSpeed", {0, 3}},
    KeyRange{"dynamite", kFlag},      KeyRange{"boost", kFlag},
    KeyRange{"miniGame01", kFlag},    KeyRange{"miniGame02", kFlag},
    KeyRange{"angryNerd", kFlag},     KeyRange{"roadRage", kFlag},     KeyRange{"bruntHole", kFlag},
    KeyRange{"globeTrotter", kFlag},  KeyRange{"hammerFist", kFlag},   KeyRange{"bruntRising", kFlag},
    KeyRange{"loadsMoney", kFlag},    KeyRange{"vendetta", kFlag},
};

}  // namespace

std::optional<DataRange> dataRange(std::string_view key) {
  for (const auto& r : kRanges)
    if (r.key == key) return r.range;
  if (findDataDefault(key)) return DataRange{0, kMaxAmount};
  return std::nullopt;
}

}  // namespace brunt::game
