#pragma once
// The generators' manifests, read back for the asset checks. Each generator writes
// manifest/<generator>.txt in the asset folder, one file a line:
//   pictures: path width height frameWidth frameHeight frameCount
//   sounds:   path seconds
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brunt::test {

struct ManifestEntry {
  std::string generator;  // the manifest's name: "artgen_ui", "soundgen", ...
  bool isSound = false;
  int width = 0, height = 0;
  int frameWidth = 0, frameHeight = 0, frameCount = 0;
  double seconds = 0;
};

class AssetManifest {
 public:
  // Reads every manifest of the folder. Lines that cannot be read and paths listed by two
  // generators are kept in errors(), one message each.
  static AssetManifest read(const std::filesystem::path& assetDir);

  const ManifestEntry* find(std::string_view path) const;
  // A sound asked for as ".mp3" may be made as ".ogg" or ".wav" of the same stem, one asked
  // for as ".wav" as ".ogg", as the game's look-up allows; the exact name first.
  const ManifestEntry* findSound(std::string_view path, std::string* madeAs = nullptr) const;
  size_t size() const { return entries_.size(); }
  std::vector<std::string> paths() const;
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  std::map<std::string, ManifestEntry, std::less<>> entries_;
  std::vector<std::string> errors_;
};

// Whether a game path names a sound or a piece of music (by its extension).
bool isSoundPath(std::string_view path);

}  // namespace brunt::test
