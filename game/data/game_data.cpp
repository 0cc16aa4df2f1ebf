/*
 * Stored game data is checked against the table of defaults before play. Two read-only scans list
 * the keys of the wrong kind and those out of range; preparation then keeps a copy if either found
 * something, erases the first, clamps the second, fills the gaps with defaults and saves. Keys
 * missing from the table are never examined, so they pass through untouched.
 */
#include "game/data/game_data.hpp"

#include <algorithm>

#include "engine/log.hpp"
#include "game/data/game_data_defaults.hpp"
#include "game/data/game_data_ranges.hpp"

namespace brunt::game {

namespace {

// A list must also match its default's length. The kind is tested first, so a list is read only
// where one is stored.
bool holdsKindOf(const engine::Box& box, const DataDefault& d) {
  if (std::holds_alternative<double>(d.value)) return box.kind(d.key) == engine::ValueKind::Number;
  return box.kind(d.key) == engine::ValueKind::List &&
         box.list(d.key).size() == std::get<std::vector<double>>(d.value).size();
}

std::string joined(const std::vector<std::string>& keys) {
  std::string out;
  for (const auto& k : keys) out += (out.empty() ? "" : ", ") + k;
  return out;
}

bool inRange(double v, const DataRange& r) { return v >= r.min && v <= r.max; }

// The value of a key brought into its range (a list number by number).
engine::StoreValue clamped(const engine::Box& box, std::string_view key, const DataRange& r) {
  // With a range of 0 to 1, a stored 1.5 becomes 1 and -2 becomes 0; a list keeps its length and
  // its in-range numbers.
  if (box.kind(key) == engine::ValueKind::Number) return std::clamp(box.number(key), r.min, r.max);
  std::vector<double> list = box.list(key);
  for (double& v : list) v = std::clamp(v, r.min, r.max);
  return list;
}

}  // namespace

std::vector<std::string> wrongKindKeys(const engine::Box& box) {
  std::vector<std::string> out;
  // An absent key is not wrong, only missing, and gets its default later.
  for (const auto& d : gameDataDefaults())
    if (box.kind(d.key) != engine::ValueKind::Absent && !holdsKindOf(box, d)) out.emplace_back(d.key);
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<std::string> outOfRangeKeys(const engine::Box& box) {
  std::vector<std::string> out;
  for (const auto& d : gameDataDefaults()) {
    const auto range = dataRange(d.key);
    // Skipping wrong kinds keeps the two lists apart: no key is both erased and clamped. Keys
    // without a range are never reported.
    if (!range || !holdsKindOf(box, d)) continue;
    // A single number is wrapped as a list of one so the same check serves both kinds.
    const std::vector<double> values =
        box.kind(d.key) == engine::ValueKind::Number ? std::vector<double>{box.number(d.key)} : box.list(d.key);
    if (!std::all_of(values.begin(), values.end(), [&](double v) { return inRange(v, *range); }))
      out.emplace_back(d.key);
  }
  std::sort(out.begin(), out.end());
  return out;
}

void prepareGameData(engine::Box& box) {
  const auto wrong = wrongKindKeys(box);
  const auto outside = outOfRangeKeys(box);
  // Both scans are finished before anything changes, so the kept copy and the log describe the box
  // as it was loaded. If both found keys, the copy is labelled "wrong-kind".
  if (!wrong.empty() || !outside.empty()) {
    // What the player had stays on the disk before anything is replaced.
    const auto kept = box.keepAside(wrong.empty() ? "out-of-range" : "wrong-kind");
    const std::string keptNote = kept ? " (the box as it was is kept as " + kept->string() + ")" : "";
    if (!wrong.empty())
      engine::log::warn("gameData: wrong kind of value for " + joined(wrong) + "; they take their defaults" + keptNote);
    if (!outside.empty())
      engine::log::warn("gameData: out of range: " + joined(outside) + "; brought to the nearest value the game uses" +
                        keptNote);
  }
  // Erasing has to come before the defaults, because storeIfAbsent would leave a wrong value in
  // place.
  for (const auto& key : wrong) box.erase(key);
  // The range can be dereferenced unchecked: outOfRangeKeys lists only keys that have one.
  for (const auto& key : outside) box.store(key, clamped(box, key, *dataRange(key)));
  for (const auto& d : gameDataDefaults()) box.storeIfAbsent(d.key, d.value);
  box.save();
}

}  // namespace brunt::game
