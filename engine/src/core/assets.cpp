/*
 * Turns game paths into files on disk, looking in the optional override folder before the built-in
 * one. The lookups share one pattern: note the name as requested, turn down one that is absolute
 * or climbs with "..", try the candidates in order, and note the name as missing when none is a
 * regular file. The warning methods also count a name as missing, and log once per path. One mutex
 * is held while these records are read or changed.
 */
#include "engine/assets.hpp"

#include <system_error>

#include "engine/log.hpp"

namespace brunt::engine {

namespace {

std::optional<std::filesystem::path> fileIn(const std::filesystem::path& root, std::string_view gamePath) {
  std::error_code ec;
  std::filesystem::path candidate = root / std::filesystem::path(gamePath);
  // The error_code form does not throw: a folder that cannot be looked into counts as a file that
  // is not there.
  if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  return std::nullopt;
}

bool endsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// Game paths are relative and stay inside their root.
bool isSafeGamePath(std::string_view gamePath) {
  if (gamePath.empty() || gamePath.front() == '/') return false;
  // Compared part by part, so "a/../b" is turned down while "a..b" is an ordinary name.
  for (const auto& part : std::filesystem::path(gamePath)) {
    if (part == "..") return false;
  }
  return true;
}

}  // namespace

AssetLocator::AssetLocator(std::filesystem::path builtinRoot, std::optional<std::filesystem::path> overrideRoot)
    : builtin_(std::move(builtinRoot)), override_(std::move(overrideRoot)) {}

std::optional<std::filesystem::path> AssetLocator::find(std::string_view gamePath) const {
  std::lock_guard lock(mutex_);
  requested_.emplace(gamePath);
  if (isSafeGamePath(gamePath)) {
    if (override_) {
      if (auto f = fileIn(*override_, gamePath)) return f;
    }
    if (auto f = fileIn(builtin_, gamePath)) return f;
  }
  missing_.emplace(gamePath);
  return std::nullopt;
}

std::optional<std::filesystem::path> AssetLocator::findPreferring(std::string_view variant,
                                                                  std::string_view gamePath) const {
  std::lock_guard lock(mutex_);
  requested_.emplace(gamePath);
  if (isSafeGamePath(gamePath)) {
    const bool variantOk = isSafeGamePath(variant);
    const std::filesystem::path* roots[2] = {override_ ? &*override_ : nullptr, &builtin_};
    // Folder before variant: the plain picture in the override folder beats the variant in the
    // built-in one. Only gamePath is recorded, whichever name is found.
    for (const auto* root : roots) {
      if (root == nullptr) continue;
      if (variantOk) {
        if (auto f = fileIn(*root, variant)) return f;
      }
      if (auto f = fileIn(*root, gamePath)) return f;
    }
  }
  missing_.emplace(gamePath);
  return std::nullopt;
}

std::optional<std::filesystem::path> AssetLocator::findSound(std::string_view gamePath) const {
  std::lock_guard lock(mutex_);
  requested_.emplace(gamePath);
  if (isSafeGamePath(gamePath)) {
    // The exact name first, then the same stem as ".ogg" and ".wav", in the override folder
    // before the generated one: a replaced sound wins whatever its format. (The generated
    // sounds are all Ogg Vorbis, the ones the game names ".wav" too.)
    std::string names[3] = {std::string(gamePath), {}, {}};
    // For "hit.mp3" the names are "hit.mp3", "hit.ogg", "hit.wav"; for "hit.wav" they are
    // "hit.wav", "hit.ogg"; other endings get no substitute.
    int count = 1;
    if (endsWith(gamePath, ".mp3") || endsWith(gamePath, ".wav")) {
      const std::string_view stem = gamePath.substr(0, gamePath.size() - 4);
      names[count++] = std::string(stem) + ".ogg";
      if (endsWith(gamePath, ".mp3")) names[count++] = std::string(stem) + ".wav";
    }
    const std::filesystem::path* roots[2] = {override_ ? &*override_ : nullptr, &builtin_};
    for (const auto* root : roots) {
      if (root == nullptr) continue;
      for (int i = 0; i < count; ++i) {
        if (auto f = fileIn(*root, names[i])) return f;
      }
    }
  }
  missing_.emplace(gamePath);
  return std::nullopt;
}

// True once per path, whatever the kind or reason: a path already warned of as missing is not
// reported again as unreadable. The lock is released on return, so the callers log without holding
// it.
bool AssetLocator::firstWarningFor(std::string_view gamePath) const {
  std::lock_guard lock(mutex_);
  missing_.emplace(gamePath);
  return warned_.emplace(gamePath).second;
}

void AssetLocator::warnMissing(std::string_view kind, std::string_view gamePath) const {
  if (!firstWarningFor(gamePath)) return;
  log::warn(std::string(kind) + " not found: " + std::string(gamePath));
}

void AssetLocator::warnUnreadable(std::string_view kind, std::string_view gamePath, std::string_view why) const {
  if (!firstWarningFor(gamePath)) return;
  std::string message = std::string(kind) + " unreadable: " + std::string(gamePath);
  if (!why.empty()) message += " (" + std::string(why) + ")";
  log::warn(message);
}

}  // namespace brunt::engine
