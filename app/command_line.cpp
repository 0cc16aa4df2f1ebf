/*
 * Turns the argument list into either a complete Options or a text and exit code to leave with.
 * CLI11 splits the arguments and stores most values as plain strings; a second pass converts and
 * checks them one option at a time, and the first bad one throws UsageError. Some checks read what
 * earlier ones stored, such as the frame limit, so their order matters.
 */
#include "app/command_line.hpp"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace brunt::app {
namespace {

// Caught at the end of parseCommandLine, so a helper below that is called outside that try block
// would let it escape.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The whole text must be one number that fits Int: from_chars skips no spaces and takes no plus
// sign, and "12x" fails because parsing stops before the end. A minus sign is read only when Int
// is signed, so callers with signed types check the lower bound themselves.
template <typename Int>
std::optional<Int> wholeNumber(std::string_view text) {
  Int value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Splits at the first x, so "1024x768x2" leaves "768x2" as the height and is refused. Both sides
// are checked before anything is stored.
void parseSize(const std::string& text, Options& options) {
  const auto x = text.find('x');
  const auto w = x == std::string::npos ? std::nullopt : wholeNumber<int>(std::string_view(text).substr(0, x));
  const auto h = x == std::string::npos ? std::nullopt : wholeNumber<int>(std::string_view(text).substr(x + 1));
  if (!w || !h) throw UsageError("--size: expected WIDTHxHEIGHT such as 1024x768, got '" + text + "'");
  constexpr int kLargest = 16384;
  if (*w < 1 || *h < 1 || *w > kLargest || *h > kLargest)
    throw UsageError("--size: " + text + " is out of range (each side 1 to " + std::to_string(kLargest) + ")");
  options.width = *w;
  options.height = *h;
  // Tells --size 1024x768 apart from the default width and height, which hold the same numbers.
  options.sizeGiven = true;
}

// Returns at least one name, in the order given and with duplicates kept. Spaces around a name are
// dropped, so "a, b" gives "a" and "b", while "a,,b" and "a," throw for the empty piece.
std::vector<std::string> parseTraceNames(const std::string& text) {
  std::vector<std::string> names;
  std::string_view rest(text);
  while (true) {
    const auto comma = rest.find(',');
    std::string_view name = rest.substr(0, comma);
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    if (name.empty()) throw UsageError("--trace: empty probe name in '" + text + "'");
    names.emplace_back(name);
    // Must leave before the next line: npos + 1 wraps to 0, so nothing would be removed and the
    // last name would be added again without end.
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return names;
}

// Cuts at the first colon, so the file name may itself contain colons: "5:a:b.png" is frame 5 and
// file "a:b.png".
ScreenshotRequest parseScreenshot(const std::string& text) {
  const auto colon = text.find(':');
  const auto frame = colon == std::string::npos ? std::nullopt : wholeNumber<int64_t>(std::string_view(text).substr(0, colon));
  // Without a colon the frame is empty, and the test ends there before colon + 1 could wrap to 0.
  if (!frame || colon + 1 >= text.size())
    throw UsageError("--screenshot: expected FRAME:FILE such as 120:frame120.png, got '" + text + "'");
  if (*frame < 1) throw UsageError("--screenshot: frame must be 1 or more in '" + text + "'");
  return {*frame, std::filesystem::path(text.substr(colon + 1))};
}

}  // namespace

Environment Environment::fromProcess() {
  Environment env;
  if (const char* v = std::getenv("XDG_DATA_HOME")) env.xdgDataHome = v;
  if (const char* v = std::getenv("HOME")) env.home = v;
  if (const char* v = std::getenv("XDG_CONFIG_HOME")) env.xdgConfigHome = v;
  return env;
}

namespace {

// An XDG folder counts only when it is absolute, as the base directory rules say.
std::filesystem::path xdgFolder(const std::optional<std::string>& xdg, const Environment& env,
                                const std::filesystem::path& underHome) {
  // Tries the XDG folder, then the home folder, then one relative to the working directory. With
  // XDG_DATA_HOME=data and HOME=/home/me the relative value is passed over and the data folder is
  // /home/me/.local/share/the-brunt.
  if (xdg && !xdg->empty() && std::filesystem::path(*xdg).is_absolute())
    return std::filesystem::path(*xdg) / "the-brunt";
  if (env.home && !env.home->empty()) return std::filesystem::path(*env.home) / underHome / "the-brunt";
  return std::filesystem::path(".the-brunt");
}

}  // namespace

std::filesystem::path defaultDataDir(const Environment& env) {
  return xdgFolder(env.xdgDataHome, env, std::filesystem::path(".local") / "share");
}

std::filesystem::path defaultConfigDir(const Environment& env) { return xdgFolder(env.xdgConfigHome, env, ".config"); }

// CLI11's parse fills the strings, then the rest of the try block checks and converts them.
// result.options is set as the last step, so a caller sees options exactly when every check
// passed.
ParsedCommandLine parseCommandLine(int argc, const char* const* argv, const Environment& env) {
  ParsedCommandLine result;
  CLI::App cli{"The Brunt: a landscape auto-runner.", "the-brunt"};
  cli.set_version_flag("--version", kVersionText, "Print the version and exit");

  Options options;
  // CLI11 keeps references to these and writes them during parse, so they have to stay alive until
  // then. Numbers arrive as text, which leaves their format and error wording to the checks below.
  std::string size, dataDir, assets, seed, frames, input, trace, traceOut, frameStats, logLevel, campaignRuns,
      campaignOut, record;
  std::vector<std::string> screenshots;
  cli.add_flag("--headless", options.headless, "No window and no audio device (needs --frames)");
  cli.add_option("--size", size, "Window or offscreen size; default the last window, or the largest 4:3 up to 1024x768 that fits the display")->type_name("WxH");
  cli.add_flag("--fullscreen", options.fullscreen, "Start in fullscreen (F11 toggles it)");
  cli.add_option("--data-dir", dataDir,
                 "Folder of the saved game, default $XDG_DATA_HOME/the-brunt (~/.local/share/the-brunt); when "
                 "given, the settings (window.cfg, gamecontrollerdb.txt) go there too instead of "
                 "$XDG_CONFIG_HOME/the-brunt (~/.config/the-brunt)")
      ->type_name("DIR");
  cli.add_option("--assets", assets, "Folder of replacement art and sound, searched first")->type_name("DIR");
  cli.add_option("--seed", seed, "Seed of all random numbers, default from the clock")->type_name("N");
  cli.add_option("--start", options.startScene, "Start in this scene instead of the logo")->type_name("SCENE");
  cli.add_option("--frames", frames, "Stop after this frame")->type_name("N");
  cli.add_option("--input", input, "Script of touches and keys, one 'FRAME ACTION ARGS' a line")->type_name("FILE");
  cli.add_option("--trace", trace, "Comma-separated probes sampled after every frame")->type_name("NAMES");
  cli.add_option("--trace-out", traceOut, "CSV file of the trace, default standard output")->type_name("FILE");
  cli.add_option("--frame-stats", frameStats,
                 "CSV of every frame's timing (tick, draw, present, wait, drawn) and a summary at exit")
      ->type_name("FILE");
  // Each use takes one value and repeated uses add up: --screenshot 1:a.png --screenshot 5:b.png
  // leaves two entries.
  cli.add_option("--screenshot", screenshots, "Write a PNG of the screen after frame N (repeatable)")
      ->type_name("N:FILE")
      ->expected(1)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  cli.add_flag("--list-probes", options.listProbes, "After the last frame, print the probes the scene offers");
  cli.add_flag("--list-scenes", options.listScenes, "Print the names of the scenes, one a line, and exit");
  cli.add_option("--record", record, "Write what the player does as an input script that replays the game")
      ->type_name("FILE");
  cli.add_flag("--autoplay", options.autoplay, "A bot plays the runs (jump, dash, boost, dynamite)");
  cli.add_option("--campaign", campaignRuns, "Play the whole game headless from the save, at most N runs, and report it")
      ->type_name("N");
  cli.add_option("--campaign-out", campaignOut, "Folder of the campaign's report, default ./campaign")->type_name("DIR");
  cli.add_option("--log-level", logLevel, "debug, info, warn, error or off (default info)")->type_name("LEVEL");

  try {
    cli.parse(argc, argv);
    // count tells whether an option was given at all, so an empty value is caught as an error
    // rather than taken for an absent option.
    if (cli.count("--size")) parseSize(size, options);
    options.dataDir = cli.count("--data-dir") ? std::filesystem::path(dataDir) : defaultDataDir(env);
    // Reads options.dataDir, so it has to follow the line that sets it.
    options.configDir = cli.count("--data-dir") ? options.dataDir : defaultConfigDir(env);
    if (cli.count("--data-dir") && dataDir.empty()) throw UsageError("--data-dir: empty folder name");
    if (cli.count("--assets")) {
      // The error_code form returns false on a failed lookup instead of throwing filesystem_error,
      // which no catch here handles.
      std::error_code ec;
      if (assets.empty() || !std::filesystem::is_directory(assets, ec))
        throw UsageError("--assets: '" + assets + "' is not a folder");
      options.assets = std::filesystem::path(assets);
    }
    if (cli.count("--seed")) {
      const auto n = wholeNumber<uint64_t>(seed);
      if (!n) throw UsageError("--seed: expected a whole number 0 or more, got '" + seed + "'");
      options.seed = *n;
    }
    if (cli.count("--start") && options.startScene.empty()) throw UsageError("--start: empty scene name");
    if (cli.count("--frames")) {
      const auto n = wholeNumber<int64_t>(frames);
      if (!n || *n < 0) throw UsageError("--frames: expected a whole number 0 or more, got '" + frames + "'");
      // Zero is stored too, and an optional holding 0 still counts as given in the later tests.
      options.frames = *n;
    }
    if (cli.count("--record")) {
      if (record.empty()) throw UsageError("--record: empty file name");
      options.record = std::filesystem::path(record);
    }
    if (cli.count("--campaign")) {
      const auto n = wholeNumber<int64_t>(campaignRuns);
      if (!n || *n < 1 || *n > 100000)
        throw UsageError("--campaign: expected a number of runs from 1 to 100000, got '" + campaignRuns + "'");
      options.campaignRuns = static_cast<int>(*n);
      // The campaign plays headless on its own clock: no window, and --frames only caps it.
      options.headless = true;
      options.autoplay = true;
    }
    if (cli.count("--campaign-out")) {
      if (!cli.count("--campaign")) throw UsageError("--campaign-out needs --campaign N");
      if (campaignOut.empty()) throw UsageError("--campaign-out: empty folder name");
      options.campaignOut = std::filesystem::path(campaignOut);
    }
    // Has to come after --frames and --campaign are stored. It tests for presence, so --headless
    // --frames 0 passes.
    if (options.headless && !options.frames && !options.listScenes && !options.campaignRuns)
      throw UsageError("--headless needs --frames N (when to stop)");
    if (cli.count("--input")) {
      std::error_code ec;
      if (input.empty() || !std::filesystem::is_regular_file(input, ec))
        throw UsageError("--input: cannot read '" + input + "'");
      options.input = std::filesystem::path(input);
    }
    if (cli.count("--trace")) options.trace = parseTraceNames(trace);
    if (cli.count("--trace-out")) {
      if (traceOut.empty()) throw UsageError("--trace-out: empty file name");
      if (!cli.count("--trace")) throw UsageError("--trace-out needs --trace NAMES");
      options.traceOut = std::filesystem::path(traceOut);
    }
    if (cli.count("--frame-stats")) {
      if (frameStats.empty()) throw UsageError("--frame-stats: empty file name");
      options.frameStats = std::filesystem::path(frameStats);
    }
    for (const auto& s : screenshots) {
      ScreenshotRequest r = parseScreenshot(s);
      // Needs --frames stored first. With --frames 100, "100:a.png" is accepted and "101:a.png"
      // refused; without --frames there is no upper limit.
      if (options.frames && r.frame > *options.frames)
        throw UsageError("--screenshot: frame " + std::to_string(r.frame) + " comes after the last frame (" +
                         std::to_string(*options.frames) + ")");
      options.screenshots.push_back(std::move(r));
    }
    // When the option is absent the && skips parseLevel, and the level keeps its default.
    if (cli.count("--log-level") && !engine::log::parseLevel(logLevel, options.logLevel))
      throw UsageError("--log-level: unknown level '" + logLevel + "' (debug, info, warn, error or off)");
  } catch (const CLI::CallForHelp&) {
    // Help and version requests derive from CLI::ParseError, so their handlers must stand before
    // that one; otherwise --help would end as a usage error with status 2. The exit code keeps its
    // 0 here.
    result.output = cli.help();
    return result;
  } catch (const CLI::CallForVersion&) {
    result.output = std::string(kVersionText) + "\n";
    return result;
  } catch (const CLI::ParseError& e) {
    result.exitCode = kUsageError;
    result.error = std::string("the-brunt: ") + e.what() + "\nRun with --help for the options.\n";
    return result;
  } catch (const UsageError& e) {
    result.exitCode = kUsageError;
    result.error = std::string("the-brunt: ") + e.what() + "\nRun with --help for the options.\n";
    return result;
  }
  result.options = std::move(options);
  return result;
}

}  // namespace brunt::app
