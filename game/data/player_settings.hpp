#pragma once
// The player's settings: the music and effects levels (in tenths, under the master volume
// the save keeps), the run's keys, and the comfort switches. They live in their own box,
// "settings.json" in the settings folder, apart from the progress:
//
//   musicVolume, effectsVolume   whole tenths 0..10 (10 when absent)
//   keyJump, keyDash, keyBoost,  the key's number (engine/key_names.hpp); the five differ
//   keyDynamite, keyPause        and none is a key the menus keep (arrows, Return, ...)
//   fewerFlashes, rumble,        0 or 1 (rumble on, the others off when absent)
//   leftHanded
//
// A value out of its range is said in the log, the file as it was is kept aside
// ("settings.json.out-of-range-N") and the value taken is the nearest in range (a volume)
// or the default (the rest); the file is written again only when the player changes
// something. Keys the game does not know are kept as they are.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace brunt::engine {
class Box;
}

namespace brunt::game {

enum class RunAction { Jump, Dash, Boost, Dynamite, Pause };
inline constexpr size_t kRunActionCount = 5;
inline constexpr std::array<RunAction, kRunActionCount> kRunActions{RunAction::Jump, RunAction::Dash, RunAction::Boost,
                                                                    RunAction::Dynamite, RunAction::Pause};
inline constexpr int kLevelTenths = 10;

// "JUMP", "DASH", ... as the settings page names them.
std::string_view actionTitle(RunAction action);

using KeyBindings = std::array<std::string, kRunActionCount>;  // SDL key names, by action
KeyBindings defaultKeyBindings();

struct PlayerSettings {
  int musicTenths = kLevelTenths;
  int effectsTenths = kLevelTenths;
  KeyBindings keys = defaultKeyBindings();
  bool fewerFlashes = false;
  bool rumble = true;
  bool leftHanded = false;

  const std::string& key(RunAction action) const { return keys[static_cast<size_t>(action)]; }
  // The action bound to that key, if any.
  std::optional<RunAction> actionOf(std::string_view keyName) const;
};

// Whether a key may be given to an action: a real key the menus do not keep for
// themselves (the arrows, Return, Escape, F11, Tab) nor a pad's button.
bool bindableKey(std::string_view keyName);

enum class BindResult { Bound, Unchanged, Taken, Reserved };
struct BindOutcome {
  BindResult result = BindResult::Bound;
  std::optional<RunAction> holder;  // Taken: the action that has the key
};
// Gives `keyName` to `action` unless another action has it or it is not bindable; a key is
// never swapped silently.
BindOutcome bindKey(PlayerSettings& settings, RunAction action, std::string_view keyName);

// Reads the box as described above (keeping the file aside when a value is out of range).
PlayerSettings readSettings(engine::Box& box);
// Stores every value and saves the box; false when the disk refused (said in the log).
bool writeSettings(engine::Box& box, const PlayerSettings& settings);

}  // namespace brunt::game
