#pragma once
// The window's size and fullscreen state, remembered for the next start in a small text
// file of the settings folder ("window.cfg", see app/settings_folder.hpp):
//
//   # The Brunt: the window of the last start
//   width 1024
//   height 768
//   fullscreen 0
//
// A file that cannot be read (not a regular file, larger than 64 KB), or a line that makes no
// sense, is said in the log (the first few bad lines, cut short, then their count) and left
// out: the game then starts as on a first run. A size below the smallest window
// (engine::kMinWindowWidth x kMinWindowHeight) is neither written nor read back.
// --size and --fullscreen win over it.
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
// Writes a new temporary file renamed into place, so a crash never leaves half a file and no
// link in the folder is written through. False, said in the log, when it cannot, or when
// the size is below the smallest window (the last good size stays).
bool writeWindowSettings(const std::filesystem::path& dataDir, int width, int height, bool fullscreen);

}  // namespace brunt::app
