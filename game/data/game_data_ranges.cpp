#include "game/data/game_data_ranges.hpp"

#include <array>

#include "game/data/game_data_defaults.hpp"
#include "game/data/progress.hpp"

namespace brunt::game {

namespace {

constexpr DataRange kFlag{0, 1};
// A position on the run's progress track; 1000, 1000 is the off-screen "no mark".
constexpr DataRange kPosition{-10000, 10000};

// The settings and one-time answers, which no typed table owns.
struct KeyRange {
  std::string_view key;
  DataRange range;
};
constexpr std::array kSettings{
    KeyRange{kVolumeKey, {0, 1}},
    KeyRange{kTutorialRecord.completionKey, kFlag},
    KeyRange{storyMarkKey(StoryMark::Intro), kFlag},
    KeyRange{storyMarkKey(StoryMark::Ending), kFlag},
    KeyRange{"vendetta", kFlag},
};
constexpr std::array kCourses{kRoad66Record, kMontrealRecord, kParisRecord, kEndlessRecord};

}  // namespace

std::optional<DataRange> dataRange(std::string_view key) {
  for (const auto& s : kSettings)
    if (s.key == key) return s.range;
  // A level ends at the last one the shop sells; a one-shot or an unlock is held or not.
  if (const ItemInfo* item = findItem(key)) return DataRange{0, static_cast<double>(item->topLevel)};
  for (const auto& a : kAchievements)
    if (a.flag == key) return kFlag;
  for (const auto& c : kCourses) {
    if (!c.completionKey.empty() && c.completionKey == key) return kFlag;
    if (!c.positionKey.empty() && c.positionKey == key) return kPosition;
  }
  // Wallets, counters, scores, goals and prices: amounts.
  if (findDataDefault(key)) return DataRange{0, kMaxAmount};
  return std::nullopt;
}

}  // namespace brunt::game
