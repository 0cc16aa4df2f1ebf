/*
 * Runs the whole game without a window or sound for a test: a null backend, a null audio device
 * and a data folder of its own. boot() builds the engine and starts the game; input helpers then
 * queue events, frames() ticks the engine so that they are handled, and find(), probe(), scene()
 * and sounds() read the outcome. A press spans two frames, with its release kept in
 * pendingRelease_ between them. Log lines are collected from construction on and printed only if
 * the test fails.
 */
#include "game/support/game_fixture.hpp"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "app/probe_reader.hpp"

namespace brunt::test {

namespace fs = std::filesystem;

GameFixture::GameFixture() {
  // mkdtemp writes the unique name over the six X characters, so it needs a string it can change.
  // A separate folder for each fixture lets tests run side by side.
  std::string pattern = (fs::temp_directory_path() / "brunt-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary data folder");
  dataDir_ = pattern;
  engine::log::setSink(&GameFixture::captureLog, this);
}

GameFixture::~GameFixture() {
  // The order matters: shared_ refers to the game running on the engine, and the engine's audio
  // was built from soundAssets_, so each goes before what it depends on. The log sink points at
  // this object and is removed only after the engine, so that lines logged during shutdown still
  // arrive.
  shared_ = nullptr;
  engine_.reset();
  soundAssets_.reset();
  engine::log::setSink(nullptr, nullptr);
  // What the game said is only worth reading when something went wrong.
  if (HasFailure()) {
    std::cerr << "--- log of the failed test ---\n";
    for (const auto& line : logLines_) std::cerr << line << '\n';
  }
  // With an error code remove_all reports a file error instead of throwing it, which matters in a
  // destructor, where an escaping exception ends the program.
  std::error_code ec;
  fs::remove_all(dataDir_, ec);
}

// The sink is a plain function, so the fixture comes back through self. The level's number is the
// index into kNames: the names must keep the enum's order, and a new level needs an entry. The
// message is copied because a view need not outlive the call.
void GameFixture::captureLog(engine::LogLevel level, std::string_view message, void* self) {
  static constexpr const char* kNames[] = {"debug", "info", "warn", "error", "off"};
  auto* fixture = static_cast<GameFixture*>(self);
  fixture->logLines_.push_back(std::string(kNames[static_cast<int>(level)]) + ": " + std::string(message));
}

// The stored lines begin with their level, so a search can include it, as in "warn: " followed by
// the text.
bool GameFixture::logged(std::string_view text) const {
  for (const auto& line : logLines_)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

// Replaces the whole file: keys missing from the new JSON are gone, not merged with the old ones.
void GameFixture::writeData(const std::string& json) {
  std::ofstream out(dataFile("gameData.json"), std::ios::binary | std::ios::trunc);
  out << json;
}

// Tears down in the destructor's order but keeps the data folder and the log, so a later boot()
// finds what the last game saved. The pending release is dropped, or it would lift a finger in the
// next game.
void GameFixture::quit() {
  shared_ = nullptr;
  pendingRelease_.reset();
  engine_.reset();
  soundAssets_.reset();
}

namespace {
engine::BackendOptions sized(int width, int height) {
  engine::BackendOptions o;
  o.width = width;
  o.height = height;
  return o;
}
}  // namespace

void GameFixture::boot(std::string startScene, uint64_t seed) {
  // Booting again (a table of launches in one test) ends the game before first.
  quit();
  engine::EngineConfig config;
  config.dataDir = dataDir_;
  config.assetRoot = BRUNT_TEST_ASSET_DIR;
  config.seed = seed;
  // Kept as a member because the audio device is built from it and the engine holds that device;
  // it has to outlive both.
  soundAssets_ = std::make_unique<engine::AssetLocator>(config.assetRoot, std::nullopt);
  engine_ = std::make_unique<engine::Engine>(config, engine::makeNullBackend(sized(screen_.width, screen_.height)), engine::makeNullAudio(*soundAssets_));
  shared_ = &game::startGame(*engine_, game::BootOptions{std::move(startScene)});
}

engine::Engine& GameFixture::engine() {
  // Also thrown after quit(). A misplaced call then ends the test with a message instead of
  // following a null pointer.
  if (!engine_) throw std::logic_error("GameFixture: boot() first");
  return *engine_;
}

game::Shared& GameFixture::shared() {
  if (!shared_) throw std::logic_error("GameFixture: boot() first");
  return *shared_;
}

engine::Box& GameFixture::data() { return shared().gameData; }

void GameFixture::frames(int n) {
  for (int i = 0; i < n; ++i) {
    engine().tick(false);
    // The release is queued after the tick that handled the touch down, so the next tick handles
    // it. After press(), frames(1) leaves the finger down and frames(2) lifts it as well.
    if (pendingRelease_) {
      engine_->input().queueTouch(engine::TouchPhase::Ended, 0, pendingRelease_->x, pendingRelease_->y);
      pendingRelease_.reset();
    }
  }
}

void GameFixture::touch(engine::TouchPhase phase, int id, float x, float y) {
  engine().input().queueTouch(phase, id, x, y);
}

std::optional<engine::Vec2> GameFixture::centreOf(std::string_view name) const {
  const engine::DisplayObject* object = find(name);
  if (!object) return std::nullopt;
  const engine::Rect r = object->contentBounds();
  return engine::Vec2{(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2};
}

bool GameFixture::press(std::string_view name) {
  const auto c = centreOf(name);
  if (!c) {
    // Marks the test as failed but lets it go on, so a caller that cannot continue has to look at
    // the returned false.
    ADD_FAILURE() << "press: no object named '" << name << "' in scene '" << scene() << "'";
    return false;
  }
  // A press still held lifts first: one finger 0 at a time.
  if (pendingRelease_) touch(engine::TouchPhase::Ended, 0, pendingRelease_->x, pendingRelease_->y);
  touch(engine::TouchPhase::Began, 0, c->x, c->y);
  // Two presses with no frame between them queue down, up, down; the last release waits for the
  // next tick in frames().
  pendingRelease_ = c;
  return true;
}

// Unlike press(), down and up reach the game in the same frame, so the finger is never held across
// a tick.
bool GameFixture::tap(std::string_view name) {
  const auto c = centreOf(name);
  if (!c) {
    ADD_FAILURE() << "tap: no object named '" << name << "' in scene '" << scene() << "'";
    return false;
  }
  touch(engine::TouchPhase::Began, 0, c->x, c->y);
  touch(engine::TouchPhase::Ended, 0, c->x, c->y);
  return true;
}

void GameFixture::key(std::string_view keyName, bool ctrl) {
  engine::KeyEvent k;
  k.keyName = std::string(keyName);
  k.ctrl = ctrl;
  k.down = true;
  engine().input().queueKey(k);
  k.down = false;
  engine().input().queueKey(k);
}

namespace {
// An empty destination: it draws nothing, but a change to it shows in scene().
class StandInScene : public engine::Scene {
 public:
  void create(engine::Group&, const engine::SceneParams&) override {}
};
}  // namespace

void GameFixture::provide(std::string_view name) {
  // A scene the game has registered itself stays in place. Registration belongs to the current
  // engine, so it has to be repeated after another boot().
  if (!engine().scenes().has(name)) engine().scenes().registerScene(std::string(name), std::make_unique<StandInScene>());
}

// Compares the paths from the root to both objects and finds where they part. For root > g1 > a
// and root > g2 > b they part at g1 and g2, and the later of these two among the root's children
// is drawn on top. An object counts as above the group that holds it, but not above itself.
bool drawnAbove(const engine::DisplayObject& a, const engine::DisplayObject& b) {
  auto chain = [](const engine::DisplayObject& o) {
    std::vector<const engine::DisplayObject*> up{&o};
    while (up.back()->parent()) up.push_back(up.back()->parent());
    return std::vector<const engine::DisplayObject*>(up.rbegin(), up.rend());  // root first
  };
  const auto ca = chain(a), cb = chain(b);
  // Objects under different roots share no drawing order, so neither is above the other. Past this
  // check the paths agree in at least one step, so ca[i - 1] below exists, and having children it
  // is a Group.
  if (ca.front() != cb.front()) return false;
  size_t i = 0;
  while (i < ca.size() && i < cb.size() && ca[i] == cb[i]) ++i;
  if (i == ca.size()) return false;  // b is a's child or a itself: a is drawn first
  if (i == cb.size()) return true;   // a lies inside b, drawn after b's own picture
  const auto& siblings = static_cast<const engine::Group*>(ca[i - 1])->children();
  for (const auto& child : siblings) {
    if (child.get() == ca[i]) return false;
    if (child.get() == cb[i]) return true;
  }
  return false;
}

engine::DisplayObject* GameFixture::find(std::string_view name) const {
  return engine_ ? engine_->scenes().findInCurrent(name) : nullptr;
}

std::optional<engine::ProbeValue> GameFixture::probe(std::string_view name) const {
  if (!engine_) return std::nullopt;
  if (engine::Scene* current = engine_->scenes().current()) {
    // The scene's own probes come first and are returned as they are, even when they hold
    // monostate: the name is known but has no value now. From the general reader below, monostate
    // becomes nullopt. Callers can thus tell an absent value from an unknown name.
    if (auto own = current->probes().get(name)) return own;
  }
  probeFrame_ = engine_->frame();
  engine::ProbeValue v = app::ProbeReader(*engine_, probeFrame_).read(name);
  if (std::holds_alternative<std::monostate>(v)) return std::nullopt;
  return v;
}

std::string GameFixture::scene() const { return engine_ ? engine_->scenes().currentName() : std::string(); }

std::vector<std::string> GameFixture::sounds() const {
  return engine_ ? engine_->audio().soundsThisFrame() : std::vector<std::string>{};
}

}  // namespace brunt::test
