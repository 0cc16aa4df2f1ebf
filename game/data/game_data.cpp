#include "game/data/game_data.hpp"

#include <algorithm>

#include "engine/log.hpp"
#include "game/data/game_data_defaults.hpp"

namespace brunt::game {

namespace {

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

}  // namespace

std::vector<std::string> wrongKindKeys(const engine::Box& box) {
  std::vector<std::string> out;
  for (const auto& d : gameDataDefaults())
    if (box.kind(d.key) != engine::ValueKind::Absent && !holdsKindOf(box, d)) out.emplace_back(d.key);
  std::sort(out.begin(), out.end());
  return out;
}

engine::Box& openGameData(engine::Store& store) {
  engine::Box& box = store.open("gameData");
  if (const auto wrong = wrongKindKeys(box); !wrong.empty()) {
    // What the player had stays on the disk before anything is replaced.
    const auto kept = box.keepAside("wrong-kind");
    engine::log::warn("gameData: wrong kind of value for " + joined(wrong) + "; they take their defaults" +
                      (kept ? " (the box as it was is kept as " + kept->string() + ")" : ""));
    for (const auto& key : wrong) box.erase(key);
  }
  for (const auto& d : gameDataDefaults()) box.storeIfAbsent(d.key, d.value);
  box.save();
  return box;
}

}  // namespace brunt::game
