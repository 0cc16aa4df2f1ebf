/*
 * Keeps the window's size and fullscreen state in a small text file of "key value" lines in the
 * data folder. Reading loads the whole file and passes it to the parser, which skips what it
 * cannot use with a warning, so a damaged file costs only its bad lines. Writing goes through a
 * temporary file that is renamed over the old one.
 */
#include "app/window_settings.hpp"

#include <charconv>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "engine/log.hpp"

namespace brunt::app {
namespace {

constexpr int kLargest = 16384;

std::optional<int> wholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text: "800x" stops early at the x and is refused, and so is "
  // 800", as from_chars skips no blanks.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

WindowSettings parseWindowSettings(std::string_view text, std::string_view where) {
  WindowSettings s;
  std::optional<int> width, height;
  int lineNumber = 0;
  while (!text.empty()) {
    const size_t eol = text.find('\n');
    std::string_view line = text.substr(0, eol);
    // Without a last newline eol is npos, and eol + 1 would wrap to 0, remove nothing and loop
    // forever.
    text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
    ++lineNumber;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    const size_t space = line.find(' ');
    const std::string_view key = line.substr(0, space);
    const std::optional<int> value =
        space == std::string_view::npos ? std::nullopt : wholeNumber(line.substr(space + 1));
    auto bad = [&] {
      engine::log::warn(std::string(where) + ":" + std::to_string(lineNumber) + ": left out: '" + std::string(line) +
                        "'");
    };
    if (!value) {
      bad();
    } else if ((key == "width" || key == "height") && *value >= 1 && *value <= kLargest) {
      (key == "width" ? width : height) = *value;
    } else if (key == "fullscreen" && (*value == 0 || *value == 1)) {
      s.fullscreen = *value == 1;
    } else {
      bad();
    }
  }
  // The size is handed over only as a pair, so a caller never sees half of one. If a key is
  // repeated, its last valid value counts.
  if (width && height) {
    s.width = width;
    s.height = height;
  } else if (width || height) {
    engine::log::warn(std::string(where) + ": a width without a height (or the other way round) is left out");
  }
  return s;
}

WindowSettings readWindowSettings(const std::filesystem::path& dataDir) {
  const std::filesystem::path file = dataDir / kWindowSettingsFile;
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return {};
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  // An empty file sets the fail bit on text, not on in, so it passes here and parses to no
  // settings.
  if (!in || in.bad()) {
    engine::log::warn("window settings " + file.string() + " cannot be read; the window starts as new");
    return {};
  }
  return parseWindowSettings(text.str(), file.string());
}

bool writeWindowSettings(const std::filesystem::path& dataDir, int width, int height, bool fullscreen) {
  const std::filesystem::path file = dataDir / kWindowSettingsFile;
  // In the same folder as the target, so the rename stays within one file system; a failed write
  // leaves the old settings untouched.
  const std::filesystem::path temporary = dataDir / (std::string(kWindowSettingsFile) + ".tmp");
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << "# The Brunt: the window of the last start\n"
        << "width " << width << "\nheight " << height << "\nfullscreen " << (fullscreen ? 1 : 0) << "\n";
    // Flushed so that a write error still in the buffer shows in the check below.
    out.flush();
    if (!out) {
      engine::log::warn("window settings " + temporary.string() + " cannot be written");
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temporary, file, ec);
  if (ec) {
    // Logged before the remove, which overwrites ec.
    engine::log::warn("window settings " + file.string() + " cannot be written: " + ec.message());
    std::filesystem::remove(temporary, ec);
    return false;
  }
  return true;
}

}  // namespace brunt::app
