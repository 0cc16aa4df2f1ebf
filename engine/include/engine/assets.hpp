#pragma once
// Finds the game's asset files. Paths are the game's own ("player/courir_v4.png",
// "sound/jump1.mp3"), relative to an asset root. The user's override folder is searched
// first, then the generated folder built into the program.
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace brunt::engine {

class AssetLocator {
 public:
  AssetLocator(std::filesystem::path builtinRoot, std::optional<std::filesystem::path> overrideRoot);

  // A picture, font or any other file, by its exact game path.
  std::optional<std::filesystem::path> find(std::string_view gamePath) const;
  // A picture with a preferred variant (its "-x2" file): in each root the variant is tried
  // before the plain file, so a plain picture in the override folder beats a generated
  // variant. Only the plain path is recorded as requested (or missing).
  std::optional<std::filesystem::path> findPreferring(std::string_view variant, std::string_view gamePath) const;
  // A sound: a name ending in ".mp3" may be supplied as ".ogg" or ".wav" of the same stem,
  // one ending in ".wav" as ".ogg" (tried in that order, the exact name first), in each root
  // before the next.
  std::optional<std::filesystem::path> findSound(std::string_view gamePath) const;
  // Logs one warning per path for the whole program run, in plain words:
  // "picture not found: interface/bt_jump.png",
  // "picture unreadable: interface/bt_jump.png (not a PNG)".
  void warnMissing(std::string_view kind, std::string_view gamePath) const;
  void warnUnreadable(std::string_view kind, std::string_view gamePath, std::string_view why) const;
  // Every game path asked for so far (found or not), for the asset checks.
  const std::set<std::string>& requested() const { return requested_; }
  const std::set<std::string>& missing() const { return missing_; }

  const std::filesystem::path& builtinRoot() const { return builtin_; }

 private:
  // Notes the path as missing; true the first time it is warned about.
  bool firstWarningFor(std::string_view gamePath) const;
  std::filesystem::path builtin_;
  std::optional<std::filesystem::path> override_;
  mutable std::mutex mutex_;  // the sound device's thread may look files up too
  mutable std::set<std::string> requested_;
  mutable std::set<std::string> missing_;
  mutable std::set<std::string> warned_;
};

}  // namespace brunt::engine
