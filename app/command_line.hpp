#pragma once
// The command line of the-brunt:
//
//   the-brunt [--headless] [--size WxH] [--fullscreen] [--data-dir DIR] [--assets DIR]
//             [--seed N] [--start SCENE] [--frames N] [--input FILE]
//             [--trace NAMES] [--trace-out FILE] [--screenshot N:FILE]... [--frame-stats FILE]
//             [--list-probes]
//             [--list-scenes] [--record FILE] [--autoplay] [--campaign N [--campaign-out DIR]]
//             [--log-level LEVEL] [--help] [--version]
//
// Usage errors end the program with status 2 and a message that names the option.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/log.hpp"

namespace brunt::app {

inline constexpr const char* kVersionText = "The Brunt 1.1";
inline constexpr int kUsageError = 2;

struct ScreenshotRequest {
  int64_t frame = 0;  // written after this frame
  std::filesystem::path file;
};

struct Options {
  bool headless = false;
  int width = 1024, height = 768;
  bool sizeGiven = false;  // --size: that window, whatever the last start left
  bool fullscreen = false;
  std::filesystem::path dataDir;    // progress: the save and its backup
  std::filesystem::path configDir;  // settings; empty: beside the save
  std::optional<std::filesystem::path> assets;
  std::optional<uint64_t> seed;  // none: from the clock
  std::string startScene;        // empty: the logo
  std::optional<int64_t> frames;
  std::optional<std::filesystem::path> input;
  std::vector<std::string> trace;
  std::optional<std::filesystem::path> traceOut;  // none: standard output
  std::vector<ScreenshotRequest> screenshots;
  std::optional<std::filesystem::path> frameStats;  // CSV of the frames' timing
  bool listProbes = false;
  bool listScenes = false;  // print the registered scenes and stop, before any frame
  bool autoplay = false;    // the bot plays the runs
  std::optional<std::filesystem::path> record;      // --record FILE
  std::optional<int> campaignRuns;                  // --campaign N
  std::optional<std::filesystem::path> campaignOut; // its report folder
  engine::LogLevel logLevel = engine::LogLevel::Info;
};

// What the default folders depend on, taken from the process or given by a test.
struct Environment {
  std::optional<std::string> xdgDataHome;
  std::optional<std::string> home;
  std::optional<std::string> xdgConfigHome = std::nullopt;  // last: older two-value forms still build
  static Environment fromProcess();
};

// $XDG_DATA_HOME/the-brunt, else ~/.local/share/the-brunt.
std::filesystem::path defaultDataDir(const Environment& env);
// $XDG_CONFIG_HOME/the-brunt, else ~/.config/the-brunt.
std::filesystem::path defaultConfigDir(const Environment& env);

struct ParsedCommandLine {
  std::optional<Options> options;  // set when the game should run
  int exitCode = 0;                // otherwise: 0 after --help or --version, 2 for a usage error
  std::string output;              // the help or version text, for standard output
  std::string error;               // the usage error, for standard error
};

ParsedCommandLine parseCommandLine(int argc, const char* const* argv, const Environment& env);

}  // namespace brunt::app
