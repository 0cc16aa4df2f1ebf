#pragma once
// The scenario fixture of the game tests: a whole game booted headless (null backend, null
// sound) on a fresh data folder, driven tick by tick with queued touches.
//
//   class MapTest : public brunt::test::GameFixture {};
//   TEST_F(MapTest, NoClosesThePrompt) {
//     boot("carte");        // or boot() for the logo, as a player starts the game
//     frames(1);            // the first tick after the boot
//     tap("btNo");          // queued now, delivered at the next tick
//     frames(1);
//     EXPECT_EQ(data().number("tutorial"), 1);
//   }
//
// Touches follow the engine's rule: whatever is queued is dispatched at the start of the
// next tick, before the clock advances. press() is a finger that goes down now and lifts
// before the tick after next (exactly the harness's "press NAME").
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "game/game.hpp"

namespace brunt::test {

class GameFixture : public ::testing::Test {
 protected:
  GameFixture();
  ~GameFixture() override;

  // The data folder of this test (removed afterwards) and a file in it.
  const std::filesystem::path& dataDir() const { return dataDir_; }
  std::filesystem::path dataFile(std::string_view name) const { return dataDir_ / std::string(name); }
  // Writes "gameData.json" before the boot (any text: tests feed broken files too).
  void writeData(const std::string& json);

  // The output the next boot() opens, in pixels (1024 x 768 unless set).
  void screenSize(int width, int height) { screen_ = {width, height}; }
  // Builds the engine and runs the game's boot. An empty start scene boots to the logo.
  // Booting again ends the running game first (its box stays on the disk).
  void boot(std::string startScene = "", uint64_t seed = 7);
  // Ends the running game as a player closing it does: its box stays on the disk and the
  // data folder is free for the next launch (or a look at the file).
  void quit();

  engine::Engine& engine();
  game::Shared& shared();
  engine::Box& data();  // the box "gameData"

  // Runs n ticks without drawing. A pending press lifts before the tick after its own.
  void frames(int n);
  // Queues a raw touch in content coordinates; delivered at the next tick.
  void touch(engine::TouchPhase phase, int id, float x, float y);
  // Finger 0 down at the centre of the named object's content bounds now, up before the
  // following tick. Fails the test (and returns false) when the current scene has no such
  // object.
  bool press(std::string_view name);
  // Down and up at the object's centre, both delivered at the next tick.
  bool tap(std::string_view name);
  // A key pressed and released, delivered at the next tick ("Escape", "Space", ...).
  void key(std::string_view keyName, bool ctrl = false);
  // Registers an empty scene of that name when this build has none, standing for a screen
  // another part of the game provides.
  void provide(std::string_view name);

  // The named object in the current scene, or null.
  engine::DisplayObject* find(std::string_view name) const;
  // The centre of the named object's content bounds (nothing when absent).
  std::optional<engine::Vec2> centreOf(std::string_view name) const;
  // A probe by the harness's names: the current scene's own ("postcard66.state"), then the
  // ones always offered ("music", "data.moneyUsa", "@hero.y", ...). Nothing when there is
  // no such probe now.
  std::optional<engine::ProbeValue> probe(std::string_view name) const;
  std::string scene() const;
  // Effects started during the last tick.
  std::vector<std::string> sounds() const;

  // Everything logged since the fixture was made, and whether a line contains `text`.
  const std::vector<std::string>& logLines() const { return logLines_; }
  bool logged(std::string_view text) const;

 private:
  static void captureLog(engine::LogLevel level, std::string_view message, void* self);
  std::filesystem::path dataDir_;
  std::vector<std::string> logLines_;
  std::unique_ptr<engine::AssetLocator> soundAssets_;  // outlives the engine's sound
  std::unique_ptr<engine::Engine> engine_;
  game::Shared* shared_ = nullptr;
  std::optional<engine::Vec2> pendingRelease_;
  mutable int64_t probeFrame_ = 0;
  bool releaseAfterNextTick_ = false;
  struct {
    int width = 1024, height = 768;
  } screen_;
};

// The screen shapes the game is laid out for: 4:3 (the content exactly), 16:9, and one wider
// than the widest backdrop, whose side edges stop at it. Layout tests hold on all three.
struct ScreenShape {
  const char* name;
  int width, height;
};
inline constexpr ScreenShape kScreenShapes[] = {{"4:3", 1024, 768}, {"16:9", 1280, 720}, {"widest", 2000, 800}};

// Whether `a` is drawn after (over) `b`: the two are compared where their chains of parents
// part, by their order among that parent's children. False when they share no tree.
bool drawnAbove(const engine::DisplayObject& a, const engine::DisplayObject& b);

// Whether `inner` lies wholly inside `outer` (touching edges included), with a tolerance for
// the rounding of transformed corners.
inline bool inside(const engine::Rect& inner, const engine::Rect& outer, float slack = 0.01f) {
  return inner.xMin >= outer.xMin - slack && inner.xMax <= outer.xMax + slack && inner.yMin >= outer.yMin - slack &&
         inner.yMax <= outer.yMax + slack;
}

}  // namespace brunt::test
