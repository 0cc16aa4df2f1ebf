#pragma once
// Duru'r'Azir, the whack-a-mole game of the fair: 30 seconds, nine holes, one nerd up at a
// time; hits in a row are worth 100, 200, 300, ... until a nerd gets away.
//
// Everything of one game lives in a Visit, made afresh when the scene is created: its
// state, its nine nerds, its texts and buttons, and its two timers in the visit's group,
// so pausing stops the game clock and the pops as one.
#include <array>
#include <memory>
#include <string_view>

#include "engine/engine.hpp"
#include "game/common/scene_template.hpp"
#include "game/game.hpp"

namespace brunt::game {

enum class WackState { Playing, Paused, Over };
std::string_view toString(WackState state);

inline constexpr int kWackNerds = 9;

struct WackGame {
  int timeLeft = 30;         // seconds on the game clock
  int spawnInterval = 550;   // ms between pops; 400 in the last 15 seconds
  int combo = 1;             // multiplier of the next hit
  int score = 0;
  int currentNerd = 0;       // 1..9, the nerd that popped last; 0 before the first pop
  bool nerdUp = false;       // that nerd is out of his hole and not hit yet
  bool hitsEnabled = true;   // false while paused
  bool scoreAchievement = false;  // the 50 000 goal is earned (or was before this game)
  WackState state = WackState::Playing;
  engine::TimerId countdownTimer = 0, spawnTimer = 0;
};

struct WackVisit : VisitValues {
  using VisitValues::VisitValues;
  WackGame game;
  std::array<engine::Image*, kWackNerds> worm{};
  std::array<float, kWackNerds> feetY{};  // the bottom of each nerd: its hole
  engine::Sprite* paff = nullptr;
  engine::RectShape* dim = nullptr;  // over the lawn while paused or over
  engine::Sprite* goalUnlock = nullptr;
  engine::Text *timeText = nullptr, *scoreText = nullptr, *finalScore = nullptr;
  engine::Image *btPause = nullptr, *btQuit = nullptr, *btResume = nullptr;
  engine::Image *replay = nullptr, *btQuit2 = nullptr, *gameOver = nullptr;
  engine::ListenerId popOut = 0;
  engine::ListenerId focusLost = 0;  // the window's focus, an engine-wide listener
  engine::SoundHandle music = engine::kNoSound, hit = engine::kNoSound;
};

class WacknerdScene : public SceneTemplate<WackVisit> {
 public:
  using SceneTemplate::SceneTemplate;

  void create(engine::Group& view, const engine::SceneParams& params) override;
  void entered() override;
  void exited() override;

 private:

  // wacknerd_scene.cpp: the screen, from back to front, and the probes.
  void build(engine::Group& view);
  void addProbes();
  // wacknerd_rules.cpp: the game.
  void decreaseTime();
  void showWorm();
  void popOut();
  void wormHit(int nerd);
  void update();
  void alert();
  engine::Image* current() const;
  // wacknerd_controls.cpp: the buttons and keys of the three states.
  void attachControls();
  void detachControls();
  void pause();
  void resume();
  void quit();
  void reStart();
  void stopEverySound();
  void showDim(bool on);

};

}  // namespace brunt::game
