/*
 * Turns the settings box into a PlayerSettings and back, and holds the rules for rebinding a key.
 * Reading checks each field by itself, reports trouble through one shared Reading, and then judges
 * the five keys as a set. bindableKey() is the common test for keys from the file and keys the
 * player picks. Names are used in memory and numeric codes in the box.
 */
#include "game/data/player_settings.hpp"

#include <algorithm>
#include <cmath>

#include "engine/key_names.hpp"
#include "engine/log.hpp"
#include "engine/store.hpp"

namespace brunt::game {

namespace {

// In the order of RunAction: the same index picks the field here and the key in KeyBindings, so a
// new action must be added at the same place in both.
constexpr std::array<std::string_view, kRunActionCount> kKeyFields{"keyJump", "keyDash", "keyBoost", "keyDynamite",
                                                                    "keyPause"};
constexpr std::array<std::string_view, 9> kMenuKeys{"Left", "Right", "Up", "Down", "Return", "Keypad Enter",
                                                    "Escape", "F11", "Tab"};

// What reading found wrong; the first fault keeps the file aside.
struct Reading {
  engine::Box& box;
  bool faulty = false;
  void fault(const std::string& what) {
    engine::log::warn("settings: " + what);
    if (!faulty) {
      if (auto kept = box.keepAside("out-of-range")) engine::log::warn("settings: the file is kept as " + kept->string());
    }
    // Set even when no copy could be kept, so the copy is tried once per reading and later faults
    // are only logged.
    faulty = true;
  }
};

int readTenths(Reading& r, std::string_view field) {
  if (r.box.kind(field) == engine::ValueKind::Absent) return kLevelTenths;
  const double stored = r.box.number(field, kLevelTenths);
  if (r.box.kind(field) != engine::ValueKind::Number) {
    r.fault(std::string(field) + " is no number; using " + std::to_string(kLevelTenths));
    return kLevelTenths;
  }
  // Rounded, then clamped; a difference from the stored number is what marks a fault. So 7.4 gives
  // 7 and 12 gives 10, both reported, while 7 passes silently.
  const double tenths = std::clamp(std::round(stored), 0.0, double(kLevelTenths));
  if (tenths != stored) r.fault(std::string(field) + " " + std::to_string(stored) + " is not a whole number of tenths 0..10; using " + std::to_string(int(tenths)));
  return static_cast<int>(tenths);
}

bool readSwitch(Reading& r, std::string_view field, bool fallback) {
  if (r.box.kind(field) == engine::ValueKind::Absent) return fallback;
  const double v = r.box.number(field, -1);
  if (r.box.kind(field) == engine::ValueKind::Number && (v == 0 || v == 1)) return v == 1;
  r.fault(std::string(field) + " is neither 0 nor 1; using " + (fallback ? "1" : "0"));
  return fallback;
}

}  // namespace

std::string_view actionTitle(RunAction action) {
  switch (action) {
    case RunAction::Jump: return "JUMP";
    case RunAction::Dash: return "DASH";
    case RunAction::Boost: return "BOOST";
    case RunAction::Dynamite: return "DYNAMITE";
    case RunAction::Pause: return "PAUSE";
  }
  return "";
}

// Listed in RunAction order, Jump first.
KeyBindings defaultKeyBindings() { return {"Space", "D", "B", "T", "P"}; }

std::optional<RunAction> PlayerSettings::actionOf(std::string_view keyName) const {
  for (RunAction a : kRunActions) {
    if (key(a) == keyName) return a;
  }
  return std::nullopt;
}

bool bindableKey(std::string_view keyName) {
  // The prefix test is case-sensitive, so "Keypad Enter" passes it and is refused by the menu list
  // instead.
  if (keyName.starts_with("Pad") || !engine::isKeyName(keyName)) return false;
  return std::find(kMenuKeys.begin(), kMenuKeys.end(), keyName) == kMenuKeys.end();
}

// Changes the settings only when the result is Bound, and leaves saving to the caller. With the
// default keys, giving "Space" to Dash returns Taken with Jump as holder, and giving it "D"
// returns Unchanged.
BindOutcome bindKey(PlayerSettings& settings, RunAction action, std::string_view keyName) {
  if (!bindableKey(keyName)) return {BindResult::Reserved, std::nullopt};
  const std::optional<RunAction> holder = settings.actionOf(keyName);
  // Tested before Taken, or an action's own key would be reported as a conflict. An empty holder
  // never equals an action.
  if (holder == action) return {BindResult::Unchanged, holder};
  if (holder) return {BindResult::Taken, holder};
  settings.keys[static_cast<size_t>(action)] = std::string(keyName);
  return {BindResult::Bound, std::nullopt};
}

PlayerSettings readSettings(engine::Box& box) {
  PlayerSettings s;
  Reading r{box};
  s.musicTenths = readTenths(r, "musicVolume");
  s.effectsTenths = readTenths(r, "effectsVolume");
  s.fewerFlashes = readSwitch(r, "fewerFlashes", false);
  s.rumble = readSwitch(r, "rumble", true);
  s.leftHanded = readSwitch(r, "leftHanded", false);
  // The keys are taken together or not at all: two actions on one key, or one on a key
  // the menus keep, would leave an action nobody can reach.
  KeyBindings keys = defaultKeyBindings();
  bool keysOk = true;
  for (size_t i = 0; i < kRunActionCount; ++i) {
    const std::string_view field = kKeyFields[i];
    if (box.kind(field) == engine::ValueKind::Absent) continue;
    const double code = box.number(field, 0);
    // Only a whole number below 2e9 in size is cast, which keeps it within a 32-bit int; anything
    // else becomes an empty name.
    const std::string name =
        box.kind(field) == engine::ValueKind::Number && code == std::floor(code) && std::fabs(code) < 2e9
            ? engine::keyNameOf(static_cast<int>(code))
            : std::string{};
    if (!bindableKey(name)) {
      r.fault(std::string(field) + " is no key an action may have");
      keysOk = false;
      // Goes on to the next field, so each bad key gets its own log line.
      continue;
    }
    keys[i] = name;
  }
  // Compares the merged set, defaults included. A file holding only keyJump, set to D, clashes
  // with Dash's default D, so all five keys fall back. The first clash ends both loops.
  for (size_t i = 0; keysOk && i < kRunActionCount; ++i) {
    for (size_t j = i + 1; j < kRunActionCount; ++j) {
      if (keys[i] == keys[j]) {
        r.fault(std::string(kKeyFields[i]) + " and " + std::string(kKeyFields[j]) + " are the same key");
        keysOk = false;
        break;
      }
    }
  }
  // Otherwise s.keys still holds the defaults it was built with.
  if (keysOk) s.keys = keys;
  else engine::log::warn("settings: the run's keys are the default ones");
  return s;
}

bool writeSettings(engine::Box& box, const PlayerSettings& s) {
  box.store("musicVolume", double(s.musicTenths));
  box.store("effectsVolume", double(s.effectsTenths));
  box.store("fewerFlashes", s.fewerFlashes ? 1.0 : 0.0);
  box.store("rumble", s.rumble ? 1.0 : 0.0);
  box.store("leftHanded", s.leftHanded ? 1.0 : 0.0);
  // Stored as codes, which readSettings() turns back into names.
  for (size_t i = 0; i < kRunActionCount; ++i) box.store(kKeyFields[i], double(engine::keyCodeOf(s.keys[i])));
  return box.save();
}

}  // namespace brunt::game
