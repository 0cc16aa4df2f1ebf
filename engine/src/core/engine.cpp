// The engine and its tick. The order inside one tick is the contract every scene relies on:
//   1. queued input is dispatched, event by event, in arrival order;
//   2. the clock advances one frame;
//   3. due timers fire, in due order;
//   4. per-frame listeners run in the order they were added, then the step hooks (physics);
//   5. tweens advance and call their completion; a running scene transition advances;
//   6. sprite sequences take their frame for the new time;
//   7. the frame is recorded, and drawn and presented if it differs from the one shown.
#include "engine/engine.hpp"

#include <algorithm>
#include <chrono>
#include <system_error>

#include "engine/log.hpp"

namespace brunt::engine {

Engine::Engine(const EngineConfig& config, std::unique_ptr<Backend> backend, std::unique_ptr<Audio> audio)
    : backend_(std::move(backend)),
      assets_(config.assetRoot, config.overrideAssets),
      screen_(computeScreen(backend_->pixelWidth(), backend_->pixelHeight())),
      audio_(std::move(audio)),
      store_(config.dataDir),
      random_(config.seed) {
  if (!audio_) audio_ = backend_->wantsAudioDevice() ? makeMixerAudio(assets_) : makeNullAudio(assets_);
  display_ = std::make_unique<Display>(backend_->renderer(), assets_, screen_, nowUs_, tweens_);
  scenes_ = std::make_unique<SceneManager>(display_->stage(), nowUs_);
  scenes_->setRenderer(&backend_->renderer());
  scenes_->setStillSource([this] { return display_->stillOfLastFrame(); });
  focus_ = std::make_unique<Focus>(input_, *scenes_, screen_);
  input_.setLastDevice(backend_->initialDevice());
  {
    std::filesystem::path dir = config.settingsDir.empty() ? config.dataDir : config.settingsDir;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    settings_ = std::make_unique<Box>("settings", dir / "settings.json");
    settings_->load();
  }
  input_.setUnclaimedKeyHandler([this](const KeyEvent& key) { return focus_->onKey(key); });
  input_.setPointerHook([this] { focus_->onPointer(); });
  frameListeners_.reserve(32);
  stepHooks_.reserve(8);
}

Engine::~Engine() {
  // Scenes (and the views they built) go before the display, the display before the
  // tweens and timers its objects cancel on removal.
  input_.setUnclaimedKeyHandler(nullptr);
  input_.setPointerHook(nullptr);
  focus_.reset();
  scenes_.reset();
  display_.reset();
}

ListenerId Engine::addTo(ListenerList& list, std::function<void()> fn) {
  auto l = std::make_unique<FrameListener>();
  l->id = nextListener_++;
  l->fn = std::move(fn);
  l->dead = false;
  list.push_back(std::move(l));
  return list.back()->id;
}

void Engine::removeFrom(ListenerList& list, ListenerId id) {
  for (auto& l : list) {
    if (l->id == id) l->dead = true;
  }
  if (running_ == 0) std::erase_if(list, [](const std::unique_ptr<FrameListener>& l) { return l->dead; });
}

ListenerId Engine::addFrameListener(std::function<void()> fn) { return addTo(frameListeners_, std::move(fn)); }
void Engine::removeFrameListener(ListenerId id) { removeFrom(frameListeners_, id); }
ListenerId Engine::addStepHook(std::function<void()> fn) { return addTo(stepHooks_, std::move(fn)); }
void Engine::removeStepHook(ListenerId id) { removeFrom(stepHooks_, id); }

void Engine::runListeners(ListenerList& list) {
  ++running_;
  // Listeners added during this pass run from the next frame on.
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    FrameListener* l = list[i].get();
    if (!l->dead && l->fn) l->fn();
  }
  --running_;
  if (running_ == 0) std::erase_if(list, [](const std::unique_ptr<FrameListener>& l) { return l->dead; });
}

void Engine::tick(bool draw) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  audio_->beginFrame();
  backend_->pumpEvents(input_, screen_);
  if (backend_->takeOutputLost()) display_->outputLost();
  if (backend_->pixelWidth() != screen_.pixelWidth || backend_->pixelHeight() != screen_.pixelHeight)
    refreshScreen();

  input_.dispatchQueued(display_->stage());                   // 1
  if (input_.quitRequested()) quit_ = true;
  ++frame_;                                                    // 2
  nowUs_ = frameToMicros(frame_);
  timers_.fireDue();                                           // 3
  runListeners(frameListeners_);                               // 4
  runListeners(stepHooks_);
  tweens_.advance();                                           // 5
  scenes_->advance();
  {
    // The cursor follows what the scene says once its listeners ran (a run that just
    // started playing, a pause just shown): hidden while still only in a playing scene.
    const Scene* scene = scenes_->inTransition() ? nullptr : scenes_->current();
    backend_->setCursorHiding(scene != nullptr && scene->hidesCursor());
  }
  if (scenes_->completedSwitches() != switchesSeen_) {
    // The scene left is gone: the pictures only it used can go too.
    switchesSeen_ = scenes_->completedSwitches();
    display_->releaseUnused();
  }
  display_->updateSprites(nowUs_);                             // 6
  timing_ = {};
  if (backend_->renderer().drawsPixels()) {                     // 7
    display_->record(scenes_.get(), focus_->highlight());
    if (draw && display_->present()) {
      const FrameCost& cost = display_->lastFrameCost();
      timing_.drawn = true;
      timing_.drawUs = cost.drawUs;
      timing_.presentUs = cost.presentUs;
    }
  }
  const int64_t total = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
  timing_.tickUs = std::max<int64_t>(0, total - timing_.drawUs - timing_.presentUs);
}

void Engine::refreshScreen() {
  screen_ = computeScreen(backend_->pixelWidth(), backend_->pixelHeight());
  display_->placePinned();
  log::debug("screen " + std::to_string(screen_.pixelWidth) + "x" + std::to_string(screen_.pixelHeight));
}

}  // namespace brunt::engine
