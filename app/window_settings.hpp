#pragma once
// The window's size and fullscreen state, remembered for the next start in a small text
// file of the settings folder ("window.cfg", see app/settings_folder.hpp):
//
//   # The Brunt: the window of the last start
//   width 1024
//   height 768
//   fullscreen 0
//
// A file that cannot be read, or a line that makes no sense, is said in the log and left
// out: the game then starts as on a first run. --size and --fullscreen win over it.
#include <filesystem>
#include <optional>
#include <string_view>

namespace brunt::app {

inline constexpr const char* kWindowSettingsFile = "window.cfg";

struct WindowSettings {
  std::optional<int> width, height;  // both or neither
  std::optional<bool> fullscreen;
};

// What the file says (nothing when it is missing).
WindowSettings readWindowSettings(const std::filesystem::path& dataDir);
// Parses the text of such a file; `where` names it in the log.
WindowSettings parseWindowSettings(std::string_view text, std::string_view where);
// Writes through a temporary file, so a crash never leaves half a file. False, said in the
// log, when it cannot.
bool writeWindowSettings(const std::filesystem::path& dataDir, int width, int height, bool fullscreen);

}  // namespace brunt::app
