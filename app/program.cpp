#include "app/program.hpp"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "app/autoplay.hpp"
#include "app/harness.hpp"
#include "app/recorder.hpp"
#include "app/input_script.hpp"
#include "engine/log.hpp"

namespace brunt::app {
namespace {

// A folder under the system's temporary folder, removed with everything in it.
class ScratchFolder {
 public:
  ScratchFolder() = default;
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    if (path_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  bool make() {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "the-brunt-XXXXXX").string();
    if (ec || mkdtemp(pattern.data()) == nullptr) return false;
    path_ = pattern;
    return true;
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

uint64_t seedFromClock() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  // Microseconds are plenty: two starts in the same microsecond are not a player's concern.
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

std::optional<std::string> readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::unique_ptr<engine::Backend> chooseBackend(const Options& options) {
  engine::BackendOptions b;
  b.width = options.width;
  b.height = options.height;
  b.fullscreen = options.fullscreen;
  // Listing the scenes runs no frame: no window for it.
  if (options.listScenes) return engine::makeNullBackend(b);
  if (!options.headless) return engine::makeWindowBackend(b);
  if (!options.screenshots.empty()) return engine::makeOffscreenBackend(b);
  return engine::makeNullBackend(b);
}

int runProgram(const Options& options, const BootFunction& boot, std::ostream& out, std::ostream& err) {
  engine::log::setLevel(options.logLevel);

  std::vector<ScriptEvent> script;
  if (options.input) {
    const auto text = readFile(*options.input);
    if (!text) {
      err << "the-brunt: --input: cannot read '" << options.input->string() << "'\n";
      return kUsageError;
    }
    try {
      script = parseInputScript(*text);
    } catch (const InputScriptError& e) {
      err << e.what() << '\n';
      return kUsageError;
    }
  }

  // Listing the scenes runs the boot, which saves the game data box: it does that in a
  // scratch folder, so a look at the scene list never writes to the player's save.
  std::filesystem::path dataDir = options.dataDir;
  ScratchFolder scratch;
  if (options.listScenes) {
    if (!scratch.make()) {
      err << "the-brunt: --list-scenes: cannot make a scratch data folder\n";
      return 1;
    }
    dataDir = scratch.path();
  }
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec || !std::filesystem::is_directory(dataDir)) {
    err << "the-brunt: cannot make the data folder '" << dataDir.string() << "': " << ec.message() << '\n';
    return 1;
  }

  std::ofstream traceFile;
  std::ostream* traceOut = &out;
  if (options.traceOut) {
    traceFile.open(*options.traceOut, std::ios::binary | std::ios::trunc);
    if (!traceFile) {
      err << "the-brunt: --trace-out: cannot write '" << options.traceOut->string() << "'\n";
      return 1;
    }
    traceOut = &traceFile;
  }

  const uint64_t seed = options.seed ? *options.seed : seedFromClock();
  engine::log::info("seed " + std::to_string(seed) + (options.seed ? "" : " (from the clock)"));

  std::unique_ptr<engine::Backend> backend;
  try {
    backend = chooseBackend(options);
  } catch (const std::exception& e) {
    err << "the-brunt: " << e.what() << '\n';
    return 1;
  }
  engine::log::info(std::string("backend ") + backend->name() + " " + std::to_string(backend->pixelWidth()) + "x" +
                    std::to_string(backend->pixelHeight()));

  engine::EngineConfig config;
  config.dataDir = dataDir;
  config.assetRoot = BRUNT_DEFAULT_ASSET_DIR;
  config.overrideAssets = options.assets;
  config.seed = seed;
  // The sound keeps its own asset locator: it is made before the engine that owns the other.
  engine::AssetLocator soundAssets(config.assetRoot, config.overrideAssets);
  std::unique_ptr<engine::Audio> audio =
      backend->wantsAudioDevice() ? engine::makeMixerAudio(soundAssets) : engine::makeNullAudio(soundAssets);
  // The call log is for tests; in the program every line would be a new string while a run plays.
  audio->setKeepLog(false);
  const bool paced = !options.headless;

  // The engine's tick pumps the window's events; closing the window or Ctrl+Q asks it to quit.
  engine::Engine engine(config, std::move(backend), std::move(audio));

  boot(engine, options.startScene);
  if (options.listScenes) {
    for (const auto& name : engine.scenes().names()) out << name << '\n';
    out.flush();
    return 0;
  }
  if (!options.startScene.empty() && !engine.scenes().has(options.startScene)) {
    err << "the-brunt: --start: no scene named '" << options.startScene << "'\n";
    return kUsageError;
  }

  HarnessConfig harnessConfig;
  harnessConfig.script = std::move(script);
  harnessConfig.trace = options.trace;
  harnessConfig.traceOut = traceOut;
  harnessConfig.screenshots = options.screenshots;
  std::unique_ptr<AutoPlayer> bot;
  if (options.autoplay) {
    bot = std::make_unique<AutoPlayer>(engine);
    harnessConfig.beforeTick = [p = bot.get()] { p->beforeFrame(); };
  }
  Harness harness(engine, std::move(harnessConfig));
  std::unique_ptr<Recorder> recorder;
  if (options.record) {
    try {
      recorder = std::make_unique<Recorder>(engine, *options.record, seed, [&harness] { return harness.frame(); });
    } catch (const std::exception& e) {
      err << "the-brunt: " << e.what() << '\n';
      return 1;
    }
  }

  try {
    for (int64_t frame = 1; !options.frames || frame <= *options.frames; ++frame) {
      harness.runFrame(frame);
      if (recorder) recorder->afterFrame();
      if (engine.quitRequested()) break;
      if (paced) engine.backend().waitForNextFrame();
    }
  } catch (const InputScriptError& e) {
    err << e.what() << '\n';
    return kUsageError;
  }
  traceOut->flush();
  if (recorder && !recorder->good()) {
    err << "the-brunt: --record: writing '" << options.record->string() << "' failed\n";
    return 1;
  }

  if (options.listProbes)
    for (const auto& name : harness.probes().offered()) out << name << '\n';
  out.flush();

  if (!harness.failedScreenshots().empty()) {
    for (const auto& f : harness.failedScreenshots()) err << "the-brunt: screenshot not written: " << f << '\n';
    return 1;
  }
  if (traceFile.is_open() && !traceFile) {
    err << "the-brunt: --trace-out: writing '" << options.traceOut->string() << "' failed\n";
    return 1;
  }
  return 0;
}

}  // namespace brunt::app
