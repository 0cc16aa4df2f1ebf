#pragma once
// The program around the game: picks the backend and the sound device, builds the engine,
// boots the game and runs the loop (paced at 30 frames a second with a window, as fast as
// it goes headless). The boot is handed in, so the tests can run the whole program on
// scenes of their own.
#include <chrono>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "app/command_line.hpp"
#include "app/frame_stats.hpp"
#include "app/window_settings.hpp"
#include "engine/engine.hpp"

namespace brunt::app {

class AutoPlayer;
class FrameOverlay;
class Harness;
class Recorder;

// Registers the scenes and switches to the first one (the game's startGame).
using BootFunction = std::function<void(engine::Engine& engine, const std::string& startScene)>;

// Status: 0 done, 1 a failure of the platform (no window, an unwritable screenshot or
// trace), 2 bad input (usage, input script, unknown start scene).
int runProgram(const Options& options, const BootFunction& boot, std::ostream& out, std::ostream& err);

// The same program in three steps, for a platform that calls the frames itself (the
// browser's main loop): runProgram is start, step until it says stop, finish.
class ProgramRun {
 public:
  ProgramRun(const Options& options, BootFunction boot, std::ostream& out, std::ostream& err);
  ~ProgramRun();
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  // Everything before the first frame. A status when the program ends there (an error, or
  // 0 after --list-scenes); nothing when the frames should follow.
  std::optional<int> start();
  // One frame; false once there is no next one (the last frame, a quit, a bad script line).
  bool step();
  // After the last frame: flushes the trace, lists the probes; the status.
  int finish();
  // Whether the frames keep 30 a second by the clock (a window) or run as fast as they go.
  bool paced() const { return !options_.headless; }
  engine::Engine& engine() { return *engine_; }

 private:
  struct Scratch;
  Options options_;
  BootFunction boot_;
  std::ostream& out_;
  std::ostream& err_;
  std::unique_ptr<Scratch> scratch_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<AutoPlayer> bot_;  // --autoplay
  std::unique_ptr<Harness> harness_;
  std::unique_ptr<Recorder> recorder_;  // --record
  std::ostream* traceOut_ = nullptr;
  std::unique_ptr<FrameStats> stats_;  // --frame-stats, or the window's F3 panel
  std::unique_ptr<FrameOverlay> overlay_;
  // The last frame's row waits for the time until the next step (its wait).
  std::optional<FrameRow> pendingRow_;
  std::chrono::steady_clock::time_point lastStepEnd_;
  void noteFrame(int64_t waitUs);
  int64_t frame_ = 0;
  std::optional<int> failed_;  // a status that ends the frames early
  std::filesystem::path configDir_;  // where window.cfg goes
  std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

// The backend the options ask for: a window, or headless the offscreen renderer when a
// screenshot is wanted and the null one otherwise (and for listing the scenes).
std::unique_ptr<engine::Backend> chooseBackend(const Options& options, const engine::BackendOptions& backend);
std::unique_ptr<engine::Backend> chooseBackend(const Options& options);

// The window to open: --size as asked; else the last window (window.cfg), made to fit the
// display; else the largest 4:3 size up to 1024 x 768 that fits it. Fullscreen by
// --fullscreen or as the last window was, unless --size asks for a window. Headless
// outputs are --size or 1024 x 768. The icon comes from the asset folder.
engine::BackendOptions backendOptions(const Options& options, const WindowSettings& last,
                                      const std::filesystem::path& assetRoot);

// The generated assets: beside the program as installed (PREFIX/bin/the-brunt finds
// PREFIX/share/the-brunt, the packages' /usr/games/the-brunt finds
// /usr/share/games/the-brunt: the install layout the build was configured with), else the
// build's own folder.
std::filesystem::path defaultAssetRoot();

}  // namespace brunt::app
