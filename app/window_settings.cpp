/*
 * Turns the window's size and fullscreen state into lines of a key, one space and a whole number,
 * and back. Reading fetches the bounded file text and hands it to the parser, which touches no
 * file itself and uses the name it is given only for log messages. Trouble while reading is logged
 * and shows up to the caller just as empty fields. Writing applies the same minimum size as the
 * parser, so a size it turns down would not have been read back either.
 */
#include "app/window_settings.hpp"

#include <charconv>
#include <string>

#include "engine/backend.hpp"
#include "engine/files.hpp"
#include "engine/log.hpp"

namespace brunt::app {
namespace {

constexpr int kLargest = 16384;
// A few lines of settings: anything larger is no window.cfg of ours.
constexpr size_t kMaxFileBytes = 64 * 1024;
// Bad lines named in the log, each cut to so many characters; the rest are counted.
constexpr int kNamedBadLines = 5;
constexpr size_t kQuotedChars = 60;

// The number must fill the whole text: "800" gives 800, while "800px", " 800", "+800" and a value
// too big for int give nothing. A minus sign does parse, so callers check the range.
std::optional<int> wholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

WindowSettings parseWindowSettings(std::string_view text, std::string_view where) {
  WindowSettings s;
  std::optional<int> width, height;
  int lineNumber = 0, badLines = 0;
  while (!text.empty()) {
    const size_t eol = text.find('\n');
    std::string_view line = text.substr(0, eol);
    // The last line may lack a newline. Without the npos case, eol + 1 would wrap to 0, nothing
    // would be removed and the loop would not end.
    text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
    ++lineNumber;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    const size_t space = line.find(' ');
    const std::string_view key = line.substr(0, space);
    // Splits at the first space only, so a second space stays in the value and makes the line bad.
    const std::optional<int> value =
        space == std::string_view::npos ? std::nullopt : wholeNumber(line.substr(space + 1));
    auto bad = [&] {
      if (++badLines > kNamedBadLines) return;
      const std::string quoted = line.size() > kQuotedChars ? std::string(line.substr(0, kQuotedChars)) + "..."
                                                            : std::string(line);
      engine::log::warn(std::string(where) + ":" + std::to_string(lineNumber) + ": left out: '" + quoted + "'");
    };
    if (!value) {
      bad();
    } else if (key == "width" && *value >= engine::kMinWindowWidth && *value <= kLargest) {
      // A repeated key overwrites the earlier value; a bad repeat leaves it alone.
      width = *value;
    } else if (key == "height" && *value >= engine::kMinWindowHeight && *value <= kLargest) {
      height = *value;
    } else if (key == "fullscreen" && (*value == 0 || *value == 1)) {
      s.fullscreen = *value == 1;
    } else {
      bad();
    }
  }
  // With 7 bad lines, five were named above and this reports 2 more.
  if (badLines > kNamedBadLines)
    engine::log::warn(std::string(where) + ": and " + std::to_string(badLines - kNamedBadLines) +
                      " more lines left out");
  // Half a size is dropped, but a fullscreen value read from the same text still counts.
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
  // Read as a save is: a regular file only, never more than the bound, never blocking.
  const engine::FileText read = engine::readFileBounded(file, kMaxFileBytes);
  // A missing file is normal on a first start, so nothing is logged.
  if (read.status == engine::FileText::Status::Missing) return {};
  if (read.status == engine::FileText::Status::Refused) {
    engine::log::warn("window settings " + file.string() + " cannot be read (" + read.why +
                      "); the window starts as new");
    return {};
  }
  return parseWindowSettings(read.text, file.string());
}

bool writeWindowSettings(const std::filesystem::path& dataDir, int width, int height, bool fullscreen) {
  const std::filesystem::path file = dataDir / kWindowSettingsFile;
  if (width < engine::kMinWindowWidth || height < engine::kMinWindowHeight) {
    engine::log::info("window settings: " + std::to_string(width) + "x" + std::to_string(height) +
                      " is smaller than a window of the game can be; not remembered");
    return false;
  }
  // Must stay readable by parseWindowSettings: '#' starts the skipped line, and one space
  // separates key and number.
  const std::string text = "# The Brunt: the window of the last start\nwidth " + std::to_string(width) +
                           "\nheight " + std::to_string(height) + "\nfullscreen " + (fullscreen ? "1" : "0") + "\n";
  std::string error;
  if (!engine::writeFileReplacing(file, text, error)) {
    engine::log::warn("window settings " + file.string() + " cannot be written: " + error);
    return false;
  }
  return true;
}

}  // namespace brunt::app
