#pragma once
// `--autoplay`: the bot at the controls of the runs.
//
// Before every frame it looks at the run on the screen (the named objects of the scene, the
// bars and the speed the HUD shows) and presses the same controls a player has, between
// frames as a player's finger would: the jump and dash buttons, a finger slide for the
// boost, a tap on a car for the dynamite. Outside the runs it does nothing.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/bot_model.hpp"
#include "engine/engine.hpp"

namespace brunt::app {

inline constexpr size_t kWatchedCount = 14;  // the named obstacles the bot watches

// A scene's probe as a number (a boolean as 0 or 1); nothing for a text or when absent.
std::optional<double> probeNumber(const std::optional<engine::ProbeValue>& value);

class AutoPlayer {
 public:
  explicit AutoPlayer(engine::Engine& engine) : engine_(engine) {}

  // Looks and presses; call it before the frame runs, after the script's events.
  void beforeFrame();

  // What the bot has done in this program, for the campaign's report.
  struct Counts {
    int64_t jumps = 0, dashes = 0, boosts = 0, dynamites = 0;
  };
  const Counts& counts() const { return counts_; }

  // Whether the current scene is one the bot plays.
  static bool playsScene(const std::string& scene);

 private:
  bool readSeen(bot::Seen& seen);
  void press(const char* objectName, int finger);
  engine::Engine& engine_;
  Counts counts_;
  // The bot's memory of its own moves.
  std::string scene_;
  uint64_t visit_ = 0;
  int dashLeft_ = 0;
  double dashSpeed_ = 0;
  double accel_ = 0;
  bool wasOnGround_ = true;
  bool stunned_ = false;
  int64_t frame_ = 0;                          // frames the bot has looked at
  std::array<int64_t, kWatchedCount> lastSeen_{};  // when each watched object was last in sight
  struct Release {
    int finger;
    float x, y;
  };
  std::vector<Release> releases_;  // fingers to lift before the next frame
};

}  // namespace brunt::app
