/*
 * Turns the text manifests of an asset folder into one map from path to entry, with problems
 * gathered as messages instead of thrown. Reading goes file by file and line by line: each line is
 * split at white space, its first field decides by extension whether it is a sound or a picture,
 * and the rest is checked to match. A bad line costs only itself, so a caller must look at the
 * errors as well as at the entries. Look-ups afterwards only read the map.
 */
#include "assets/asset_manifest.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace brunt::test {

namespace fs = std::filesystem;

namespace {

bool endsWith(std::string_view s, std::string_view tail) {
  // The size test must come first: sizes are unsigned, so a text shorter than the tail would wrap
  // the subtraction.
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// One line of a manifest; an error message when it cannot be read.
std::optional<std::string> parseLine(const std::string& line, const std::string& generator, std::string& path,
                                     ManifestEntry& entry) {
  std::istringstream in(line);
  std::vector<std::string> fields;
  for (std::string f; in >> f;) fields.push_back(f);
  // A blank line is no error: the path stays empty, and read() skips the line by that.
  if (fields.empty()) return std::nullopt;
  path = fields[0];
  entry = ManifestEntry{};
  entry.generator = generator;
  entry.isSound = isSoundPath(path);
  try {
    if (entry.isSound) {
      if (fields.size() != 2) return "a sound needs 'path seconds'";
      entry.seconds = std::stod(fields[1]);
      // Written as a negation so that "nan", which stod accepts, is refused too.
      if (!(entry.seconds > 0)) return "a sound of no length";
    } else {
      if (fields.size() != 6) return "a picture needs 'path width height frameW frameH frames'";
      int* ints[5] = {&entry.width, &entry.height, &entry.frameWidth, &entry.frameHeight, &entry.frameCount};
      for (size_t i = 0; i < 5; ++i) {
        size_t used = 0;
        *ints[i] = std::stoi(fields[i + 1], &used);
        // stoi stops at the first non-digit: "64px" gives 64 with used 2 of 4, and is refused
        // here.
        if (used != fields[i + 1].size() || *ints[i] <= 0) return "'" + fields[i + 1] + "' is not a size";
      }
    }
  } catch (const std::exception&) {
    return "a value is not a number";
  }
  return std::nullopt;
}

}  // namespace

bool isSoundPath(std::string_view path) {
  return endsWith(path, ".mp3") || endsWith(path, ".ogg") || endsWith(path, ".wav");
}

AssetManifest AssetManifest::read(const fs::path& assetDir) {
  AssetManifest m;
  const fs::path folder = assetDir / "manifest";
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    m.errors_.push_back("no manifest folder " + folder.string() + " (were the generators run?)");
    return m;
  }
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(folder, ec))
    if (e.path().extension() == ".txt") files.push_back(e.path());
  // Directory order is unspecified; sorting fixes which generator counts as first for a repeated
  // path, and the order of the messages.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    const std::string generator = file.stem().string();
    std::ifstream in(file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      std::string path;
      ManifestEntry entry;
      if (auto error = parseLine(line, generator, path, entry)) {
        m.errors_.push_back(file.filename().string() + ":" + std::to_string(number) + ": " + *error + ": " + line);
        continue;
      }
      if (path.empty()) continue;
      // emplace leaves an existing entry alone, so the first listing stays and the later one is
      // only reported.
      auto [it, added] = m.entries_.emplace(path, entry);
      if (!added)
        m.errors_.push_back(path + " is listed by both " + it->second.generator + " and " + generator);
    }
  }
  return m;
}

const ManifestEntry* AssetManifest::find(std::string_view path) const {
  auto it = entries_.find(path);
  return it == entries_.end() ? nullptr : &it->second;
}

std::vector<std::string> AssetManifest::paths() const {
  std::vector<std::string> list;
  list.reserve(entries_.size());
  for (const auto& [path, entry] : entries_) list.push_back(path);
  return list;
}

const ManifestEntry* AssetManifest::findSound(std::string_view path, std::string* madeAs) const {
  std::vector<std::string> names{std::string(path)};
  if (endsWith(path, ".mp3") || endsWith(path, ".wav")) {
    // Both extensions are four characters long, so "hit.mp3" gives "hit" and the names tried are
    // hit.mp3, hit.ogg, hit.wav.
    const std::string stem(path.substr(0, path.size() - 4));
    names.push_back(stem + ".ogg");
    if (endsWith(path, ".mp3")) names.push_back(stem + ".wav");
  }
  for (const auto& n : names) {
    if (const ManifestEntry* e = find(n); e && e->isSound) {
      if (madeAs) *madeAs = n;
      return e;
    }
  }
  // madeAs is left untouched when nothing matches.
  return nullptr;
}

}  // namespace brunt::test
