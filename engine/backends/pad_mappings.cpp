#include "backends/pad_mappings.hpp"

#include <algorithm>
#include <cctype>

#include "engine/files.hpp"
#include "engine/log.hpp"

namespace brunt::engine::backends {

namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The platform a line is for ("platform:Linux,"), empty when it names none.
std::string_view platformOf(std::string_view line) {
  const size_t at = line.find("platform:");
  if (at == std::string_view::npos) return {};
  std::string_view rest = line.substr(at + 9);
  return rest.substr(0, rest.find(','));
}

// SDL matches a joystick to a mapping by its whole id, else without the id's name checksum
// (digits 4 to 7), else without its version too (digits 24 to 27).
std::vector<std::string> idsToTry(const std::string& id) {
  std::string noCrc = id, noVersion;
  std::fill(noCrc.begin() + 4, noCrc.begin() + 8, '0');
  noVersion = noCrc;
  std::fill(noVersion.begin() + 24, noVersion.begin() + 28, '0');
  return {id, noCrc, noVersion};
}

}  // namespace

bool PadMappings::load(const std::filesystem::path& file) {
  FileText read = readFileBounded(file, kMaxFileBytes);
  if (read.status != FileText::Status::Ok) {
    log::warn("pad: mappings " + file.string() + " not read: " +
              (read.status == FileText::Status::Missing ? std::string("no such file") : read.why));
    return false;
  }
  text_ = std::move(read.text);
  byId_.clear();
  const std::string_view platform = SDL_GetPlatform();
  std::string_view rest = text_;
  size_t lines = 0, kept = 0;
  while (!rest.empty()) {
    const size_t eol = rest.find('\n');
    std::string_view line = rest.substr(0, eol);
    rest.remove_prefix(eol == std::string_view::npos ? rest.size() : eol + 1);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    ++lines;
    // SDL reads the first 32 hex digits of the id before the first comma.
    const size_t comma = line.find(',');
    if (comma == std::string_view::npos || comma < 32) continue;
    if (const std::string_view p = platformOf(line); !p.empty() && p != platform) continue;
    byId_[lower(line.substr(0, 32))].push_back(line);
    ++kept;
  }
  log::info("pad: " + std::to_string(kept) + " of " + std::to_string(lines) + " mappings in " + file.string() +
            " are for " + std::string(platform));
  return true;
}

int PadMappings::addFor(int deviceIndex) {
  if (byId_.empty()) return 0;
  char id[33] = {};
  SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(deviceIndex), id, sizeof id);
  std::string lines;
  for (const std::string& tried : idsToTry(lower(id))) {
    const auto found = byId_.find(tried);
    if (found == byId_.end()) continue;
    for (std::string_view line : found->second) (lines += line) += '\n';
    break;
  }
  if (lines.empty()) return 0;
  // One call for all of them; SDL announces the pad as a game controller once it has one.
  const int added =
      SDL_GameControllerAddMappingsFromRW(SDL_RWFromConstMem(lines.data(), static_cast<int>(lines.size())), 1);
  if (added < 0) log::warn(std::string("pad: a mapping for ") + id + " not taken: " + SDL_GetError());
  return std::max(added, 0);
}

}  // namespace brunt::engine::backends
