#include "app/program.hpp"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "app/autoplay.hpp"
#include "app/frame_overlay.hpp"
#include "app/frame_stats.hpp"
#include "app/harness.hpp"
#include "app/process_start.hpp"
#include "app/recorder.hpp"
#include "app/input_script.hpp"
#include "app/settings_folder.hpp"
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

engine::BackendOptions backendOptions(const Options& options, const WindowSettings& last,
                                      const std::filesystem::path& assetRoot) {
  engine::BackendOptions b;
  b.width = options.width;
  b.height = options.height;
  b.fullscreen = options.fullscreen;
  if (options.headless || options.listScenes) return b;
  if (!options.sizeGiven) {
    // A size is a wish: kept when it fits the display, else the largest 4:3 that does.
    b.fitToDisplay = true;
    if (last.width && last.height) {
      b.width = *last.width;
      b.height = *last.height;
    }
    if (!options.fullscreen && last.fullscreen) b.fullscreen = *last.fullscreen;
  }
  b.icon = assetRoot / "icons" / "the-brunt-128-x2.png";
  return b;
}

std::filesystem::path defaultAssetRoot() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const std::filesystem::path installed = (self.parent_path() / BRUNT_ASSETS_FROM_PROGRAM).lexically_normal();
    if (std::filesystem::is_directory(installed / "interface", ec)) return installed;
  }
  return BRUNT_DEFAULT_ASSET_DIR;
}

std::unique_ptr<engine::Backend> chooseBackend(const Options& options) {
  return chooseBackend(options, backendOptions(options, {}, defaultAssetRoot()));
}

std::unique_ptr<engine::Backend> chooseBackend(const Options& options, const engine::BackendOptions& b) {
  // Listing the scenes runs no frame: no window for it.
  if (options.listScenes) return engine::makeNullBackend(b);
  if (!options.headless) return engine::makeWindowBackend(b);
  if (!options.screenshots.empty()) return engine::makeOffscreenBackend(b);
  return engine::makeNullBackend(b);
}

// What a run keeps beside the engine, and outlives it: the scratch data folder of
// --list-scenes, the trace file and the sound's asset locator.
struct ProgramRun::Scratch {
  ScratchFolder folder;
  std::ofstream traceFile;
  std::ofstream statsFile;
  std::unique_ptr<engine::AssetLocator> soundAssets;
};

ProgramRun::ProgramRun(const Options& options, BootFunction boot, std::ostream& out, std::ostream& err)
    : options_(options), boot_(std::move(boot)), out_(out), err_(err), scratch_(std::make_unique<Scratch>()) {}

// The recorder reads the harness, the harness calls the bot, all of them drive the engine.
ProgramRun::~ProgramRun() {
  overlay_.reset();  // its panel is on the engine's stage
  stats_.reset();
  recorder_.reset();
  harness_.reset();
  bot_.reset();
}

std::optional<int> ProgramRun::start() {
  const Options& options = options_;
  std::ostream& out = out_;
  std::ostream& err = err_;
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
      if (options.frames) refuseEventsAfter(script, *options.frames);
    } catch (const InputScriptError& e) {
      err << e.what() << '\n';
      return kUsageError;
    }
  }

  // Listing the scenes runs the boot, which saves the game data box: it does that in a
  // scratch folder, so a look at the scene list never writes to the player's save.
  std::filesystem::path dataDir = options.dataDir;
  if (options.listScenes) {
    if (!scratch_->folder.make()) {
      err << "the-brunt: --list-scenes: cannot make a scratch data folder\n";
      return 1;
    }
    dataDir = scratch_->folder.path();
  }
  std::error_code ec;
  if (!makePrivateFolder(dataDir, ec)) {
    err << "the-brunt: cannot make the data folder '" << dataDir.string() << "': " << ec.message() << '\n';
    return 1;
  }
  // Settings beside the save when no folder of their own is given (and for --list-scenes).
  const std::filesystem::path configDir =
      options.listScenes || options.configDir.empty() ? dataDir : options.configDir;
  if (!makePrivateFolder(configDir, ec)) {
    err << "the-brunt: cannot make the settings folder '" << configDir.string() << "': " << ec.message() << '\n';
    return 1;
  }
  moveOldSettings(dataDir, configDir);

  traceOut_ = &out;
  if (options.traceOut) {
    scratch_->traceFile.open(*options.traceOut, std::ios::binary | std::ios::trunc);
    if (!scratch_->traceFile) {
      err << "the-brunt: --trace-out: cannot write '" << options.traceOut->string() << "'\n";
      return 1;
    }
    traceOut_ = &scratch_->traceFile;
  }

  if (options.frameStats) {
    scratch_->statsFile.open(*options.frameStats, std::ios::binary | std::ios::trunc);
    if (!scratch_->statsFile) {
      err << "the-brunt: --frame-stats: cannot write '" << options.frameStats->string() << "'\n";
      return 1;
    }
  }

  const uint64_t seed = options.seed ? *options.seed : seedFromClock();
  engine::log::info("seed " + std::to_string(seed) + (options.seed ? "" : " (from the clock)"));

  const std::filesystem::path assetRoot = defaultAssetRoot();
  engine::log::info("assets " + assetRoot.string());
  const bool windowed = !options.headless && !options.listScenes;
  const WindowSettings lastWindow = windowed ? readWindowSettings(configDir) : WindowSettings{};
  engine::BackendOptions backendWanted = backendOptions(options, lastWindow, assetRoot);
  // More pads than SDL knows: a mapping file of SDL's format among the settings.
  if (std::error_code mapEc; windowed && std::filesystem::is_regular_file(configDir / kControllerMappingsFile, mapEc))
    backendWanted.controllerMappings = configDir / kControllerMappingsFile;
  configDir_ = configDir;
  std::unique_ptr<engine::Backend> backend;
  try {
    backend = chooseBackend(options, backendWanted);
  } catch (const std::exception& e) {
    err << "the-brunt: " << e.what() << '\n';
    return 1;
  }
  engine::log::info(std::string("backend ") + backend->name() + " " + std::to_string(backend->pixelWidth()) + "x" +
                    std::to_string(backend->pixelHeight()));

  engine::EngineConfig config;
  config.dataDir = dataDir;
  config.settingsDir = configDir;  // settings.json beside window.cfg
  config.assetRoot = assetRoot;
  config.overrideAssets = options.assets;
  config.seed = seed;
  // The sound keeps its own asset locator: it is made before the engine that owns the other.
  scratch_->soundAssets = std::make_unique<engine::AssetLocator>(config.assetRoot, config.overrideAssets);
  const engine::AssetLocator& soundAssets = *scratch_->soundAssets;
  std::unique_ptr<engine::Audio> audio =
      backend->wantsAudioDevice() ? engine::makeMixerAudio(soundAssets) : engine::makeNullAudio(soundAssets);
  // The call log is for tests; in the program every line would be a new string while a run plays.
  audio->setKeepLog(false);

  // The engine's tick pumps the window's events; closing the window or Ctrl+Q asks it to quit.
  // The store refuses to start (another copy on the folder, a save we may not read) rather
  // than risk the player's progress.
  try {
    engine_ = std::make_unique<engine::Engine>(config, std::move(backend), std::move(audio));
  } catch (const engine::StoreError& e) {
    err << "the-brunt: " << e.what() << '\n';
    return 1;
  }

  // F3 belongs to the window, not to the game: the frame figures over the picture.
  if (!options.headless) {
    overlay_ = std::make_unique<FrameOverlay>(*engine_);
    engine_->input().addKeyListener([o = overlay_.get()](const engine::KeyEvent& k) {
      if (k.keyName != "F3") return false;
      if (k.down && !k.repeat) o->toggle();
      return true;
    });
  }

  try {
    boot_(*engine_, options.startScene);
  } catch (const engine::StoreError& e) {
    err << "the-brunt: " << e.what() << '\n';
    return 1;
  }
  if (options.listScenes) {
    for (const auto& name : engine_->scenes().names()) out << name << '\n';
    out.flush();
    return 0;
  }
  if (!options.startScene.empty() && !engine_->scenes().has(options.startScene)) {
    err << "the-brunt: --start: no scene named '" << options.startScene << "'\n";
    return kUsageError;
  }

  HarnessConfig harnessConfig;
  harnessConfig.script = std::move(script);
  harnessConfig.trace = options.trace;
  harnessConfig.traceOut = traceOut_;
  harnessConfig.screenshots = options.screenshots;
  if (options.autoplay) {
    bot_ = std::make_unique<AutoPlayer>(*engine_);
    harnessConfig.beforeTick = [p = bot_.get()] { p->beforeFrame(); };
  }
  harnessConfig.drawEveryFrame = !options.headless;
  harness_ = std::make_unique<Harness>(*engine_, std::move(harnessConfig));
  if (options.frameStats || overlay_)
    stats_ = std::make_unique<FrameStats>(options.frameStats ? &scratch_->statsFile : nullptr);
  if (options.record) {
    try {
      recorder_ = std::make_unique<Recorder>(*engine_, *options.record, seed, [h = harness_.get()] { return h->frame(); });
    } catch (const std::exception& e) {
      err << "the-brunt: " << e.what() << '\n';
      return 1;
    }
  }
  return std::nullopt;
}

void ProgramRun::noteFrame(int64_t waitUs) {
  if (!pendingRow_) return;
  pendingRow_->waitUs = waitUs;
  if (stats_) stats_->add(*pendingRow_);
  if (stats_ && overlay_) overlay_->update(*stats_, pendingRow_->frame);
  pendingRow_.reset();
}

bool ProgramRun::step() {
  if (failed_ || (options_.frames && frame_ >= *options_.frames)) return false;
  // The time since the last step is the wait for this frame (whoever paced it: the loop
  // below, or the browser's). Headless nobody paces: the gap is the harness's own writing,
  // not a wait.
  const auto begun = std::chrono::steady_clock::now();
  if (pendingRow_)
    noteFrame(paced() ? std::chrono::duration_cast<std::chrono::microseconds>(begun - lastStepEnd_).count() : 0);
  // The terminal gone ends the game as closing its window does.
  if (hangupRequested()) engine_->requestQuit();
  if (engine_->quitRequested()) return false;
  try {
    harness_->runFrame(++frame_);
    if (recorder_) recorder_->afterFrame();
    pendingRow_ = FrameRow{frame_, engine_->lastTickTiming(), 0};
    lastStepEnd_ = std::chrono::steady_clock::now();
    if (frame_ == 1 && paced()) {
      const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started_);
      engine::log::info("first frame shown " + std::to_string(ms.count()) + " ms after the start");
    }
  } catch (const InputScriptError& e) {
    err_ << e.what() << '\n';
    failed_ = kUsageError;
    return false;
  }
  return !engine_->quitRequested() && !(options_.frames && frame_ >= *options_.frames);
}

int ProgramRun::finish() {
  if (failed_) return *failed_;
  noteFrame(0);  // the last frame waits for nothing
  traceOut_->flush();
  if (options_.frameStats) {
    engine::log::info("frame stats: " + describe(stats_->summary()));
    scratch_->statsFile.flush();
    if (!scratch_->statsFile) {
      err_ << "the-brunt: --frame-stats: writing '" << options_.frameStats->string() << "' failed\n";
      return 1;
    }
  }
  if (const auto window = engine_->backend().windowState())
    writeWindowSettings(configDir_, window->width, window->height, window->fullscreen);
  if (recorder_ && !recorder_->good()) {
    err_ << "the-brunt: --record: writing '" << options_.record->string() << "' failed\n";
    return 1;
  }

  if (options_.listProbes)
    for (const auto& name : harness_->probes().offered()) out_ << name << '\n';
  out_.flush();

  for (const auto& name : harness_->traceNeverOffered())
    err_ << "the-brunt: warning: --trace: no scene of this run offered '" << name << "' (its column is empty)\n";
  if (!harness_->failedScreenshots().empty()) {
    for (const auto& f : harness_->failedScreenshots()) err_ << "the-brunt: screenshot not written: " << f << '\n';
    return 1;
  }
  if (scratch_->traceFile.is_open() && !scratch_->traceFile) {
    err_ << "the-brunt: --trace-out: writing '" << options_.traceOut->string() << "' failed\n";
    return 1;
  }
  return 0;
}

int runProgram(const Options& options, const BootFunction& boot, std::ostream& out, std::ostream& err) {
  ProgramRun run(options, boot, out, err);
  if (const auto status = run.start()) return *status;
  while (run.step())
    if (run.paced()) run.engine().backend().waitForNextFrame();
  return run.finish();
}

}  // namespace brunt::app
