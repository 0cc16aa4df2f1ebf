#pragma once
// The engine: everything a scene is handed. One tick is one frame at 30 per second.
//
// Order inside one tick:
//   1. input queued since the last tick is dispatched, event by event, in arrival order;
//   2. the clock advances one frame;
//   3. due timers fire, in due order (paused ones hold their remaining time);
//   4. per-frame listeners run in the order they were added; physics worlds step;
//   5. tweens advance and call their completion; a running scene transition advances;
//   6. sprite sequences take their frame for the new time;
//   7. the frame is recorded and, if it differs from the one on the output, drawn and
//      presented (not in the null backend). A frame that changed nothing costs no pixel.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/animation.hpp"
#include "engine/assets.hpp"
#include "engine/audio.hpp"
#include "engine/backend.hpp"
#include "engine/display_context.hpp"
#include "engine/focus.hpp"
#include "engine/input.hpp"
#include "engine/random.hpp"
#include "engine/scene.hpp"
#include "engine/screen.hpp"
#include "engine/store.hpp"
#include "engine/time.hpp"

namespace brunt::engine {

// Where the time of the last tick went, in microseconds of the steady clock.
struct TickTiming {
  int64_t tickUs = 0;     // steps 1 to 6 and the recording of the frame
  int64_t drawUs = 0;     // the renderer filling the frame
  int64_t presentUs = 0;  // handing it to the window
  bool drawn = false;
};

struct EngineConfig {
  std::filesystem::path dataDir;
  std::filesystem::path assetRoot;                   // the generated assets
  std::optional<std::filesystem::path> overrideAssets;
  // The settings folder ("settings.json" there): empty, the data folder.
  std::filesystem::path settingsDir;
  uint64_t seed = 1;
};

class Engine {
 public:
  // Without an audio object the engine makes one: the mixer when the backend wants a
  // sound device, the silent one otherwise.
  Engine(const EngineConfig& config, std::unique_ptr<Backend> backend, std::unique_ptr<Audio> audio);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Display& display() { return *display_; }
  SceneManager& scenes() { return *scenes_; }
  Timers& timers() { return timers_; }
  Tweens& tweens() { return tweens_; }
  Input& input() { return input_; }
  Focus& focus() { return *focus_; }
  Audio& audio() { return *audio_; }
  Store& store() { return store_; }
  // The player's settings, one box apart from the save (it may live in another folder),
  // loaded, kept aside when broken and saved the same way as the save.
  Box& settingsBox() { return *settings_; }
  Random& random() { return random_; }
  const Screen& screen() const { return screen_; }
  const AssetLocator& assets() const { return assets_; }
  Backend& backend() { return *backend_; }

  int64_t frame() const { return frame_; }
  int64_t timeUs() const { return nowUs_; }
  int64_t timeMs() const { return nowUs_ / 1000; }

  // Per-frame listeners, run in the order added (step 4). Removing one inside a tick is safe.
  ListenerId addFrameListener(std::function<void()> fn);
  void removeFrameListener(ListenerId id);
  // Called once per tick after the frame listeners (physics worlds hook in here).
  ListenerId addStepHook(std::function<void()> fn);
  void removeStepHook(ListenerId id);

  // One frame: steps 1 to 7. `draw` false only records the frame (fast simulation, and the
  // headless frames nobody photographs): a transition's still or a screenshot draws the
  // last recorded frame when it needs its pixels. It never waits: the program's loop calls
  // backend().waitForNextFrame() between ticks.
  void tick(bool draw = true);
  const TickTiming& lastTickTiming() const { return timing_; }
  // Re-reads the output size (after a window resize) and recomputes the screen; pinned
  // objects are placed again at once.
  void refreshScreen();

  void requestQuit() { quit_ = true; }
  bool quitRequested() const { return quit_; }
  void setStatusBarHidden(bool hidden) { statusBarHidden_ = hidden; }

 private:
  struct FrameListener {
    ListenerId id;
    std::function<void()> fn;
    bool dead;
  };
  // Held by pointer: a listener added while another runs must not move the running one.
  using ListenerList = std::vector<std::unique_ptr<FrameListener>>;
  void runListeners(ListenerList& list);
  ListenerId addTo(ListenerList& list, std::function<void()> fn);
  void removeFrom(ListenerList& list, ListenerId id);
  std::unique_ptr<Backend> backend_;
  AssetLocator assets_;
  Screen screen_;
  int64_t frame_ = 0;
  int64_t nowUs_ = 0;
  Timers timers_{nowUs_};
  Tweens tweens_{nowUs_};
  Input input_;
  std::unique_ptr<Audio> audio_;
  Store store_;
  std::unique_ptr<Box> settings_;
  Random random_;
  std::unique_ptr<Display> display_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<Focus> focus_;
  ListenerList frameListeners_, stepHooks_;
  ListenerId nextListener_ = 1;
  int running_ = 0;  // inside runListeners: removals are swept afterwards
  uint64_t switchesSeen_ = 0;
  TickTiming timing_;
  bool quit_ = false;
  bool statusBarHidden_ = false;
};

}  // namespace brunt::engine
