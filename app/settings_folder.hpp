#pragma once
// Where a player's files live. Progress (the save and its backup) stays in the data folder,
// $XDG_DATA_HOME/the-brunt; settings (window.cfg, the controller mappings) go to the config
// folder, $XDG_CONFIG_HOME/the-brunt, so either can be reset without touching the other.
// Both are the player's alone: made with mode 0700.
//
// Earlier versions kept window.cfg beside the save. A start finds such a file there and
// moves it once into the config folder; when the config folder already has its own, the
// old one stays where it is (said in the log) and nothing is overwritten.
#include <filesystem>
#include <string>
#include <system_error>

namespace brunt::app {

// The settings files that once sat beside the save.
inline constexpr const char* kControllerMappingsFile = "gamecontrollerdb.txt";

// Makes the folder and every missing parent; each folder made here gets mode 0700, folders
// already there keep theirs. False, with the reason in `ec`, when it cannot.
bool makePrivateFolder(const std::filesystem::path& folder, std::error_code& ec);

// Moves window.cfg and the controller mappings from the data folder to the config folder
// when they are only in the former. Nothing to do when both folders are the same.
void moveOldSettings(const std::filesystem::path& dataDir, const std::filesystem::path& configDir);

}  // namespace brunt::app
