#pragma once
// Everything one run works on, in one place: the visit (its listeners, the dash timer, the
// one way out), the run state, the display layers, the HUD items the rules touch, the sounds
// loaded at setup and the pooled course objects. The run scene builds one per visit (a
// retry starts from a fresh one) and hands it by reference to every function of the frame
// loop.
#include <array>
#include <span>

#include "engine/engine.hpp"
#include "game/common/scene_template.hpp"
#include "game/game.hpp"
#include "game/run/course_table.hpp"
#include "game/run/obstacles.hpp"
#include "game/run/run_state.hpp"

namespace brunt::game {

// Sounds loaded at setup. A handle of -1 plays nothing.
struct RunSounds {
  engine::SoundHandle hit01 = -1, hit02 = -1, hit03 = -1;  // ramming a nerd
  engine::SoundHandle boom = -1;       // "sound/boom_2.mp3"
  engine::SoundHandle hitCar = -1;     // "sound/hit_car01.mp3": the tutorial's box smashed
  engine::SoundHandle boomFin = -1;    // "sound/boomFin_2.mp3"
  engine::SoundHandle hitFail = -1;    // a crash
  engine::SoundHandle pancarte = -1;   // hitting a sign
  engine::SoundHandle dash = -1;
  engine::SoundHandle jump = -1;
  engine::SoundHandle swoosh = -1;     // boost
  engine::SoundHandle kekling = -1;    // big coin
  engine::SoundHandle complete = -1;   // end wall broken
  engine::SoundHandle click = -1;      // results buttons
  engine::SoundHandle missile = -1;    // rocket launch (Paris, endless)
  engine::SoundHandle wall = -1;       // the course's wall sound (one of boom / boomFin)
  engine::SoundHandle music = -1;      // the course's music stream
};

// The heads-up display, in hudLayer. Items a course does not have stay null.
struct RunHud {
  engine::Image* tntIcon = nullptr;     // only when a dynamite was bought
  engine::Image* boostIcon = nullptr;   // only when a boost was bought
  engine::Image* lifeLiquid = nullptr;  // width = life
  engine::Image* lifebar = nullptr;
  engine::Image* dashLiquid = nullptr;  // width = energy
  engine::Image* dashbar = nullptr;
  engine::Image* btJump = nullptr;
  engine::Image* btDash = nullptr;
  engine::Image* btXJump = nullptr;     // disabled marks: alpha 1 shown, 0 hidden (mirrors of the state)
  engine::Image* btXDash = nullptr;
  engine::Image* btPause = nullptr;
  engine::Image* btResume = nullptr;
  engine::Sprite* speedMeter = nullptr;  // 11 frames, from the state's meterSpeed
  engine::Image* scoreLabel = nullptr;
  engine::Text* scoreText = nullptr;
  engine::Image* currencyLabel = nullptr;
  engine::Text* moneyText = nullptr;
  engine::Sprite* midWarning = nullptr;  // alpha 0 until shown
  engine::Sprite* endWarning = nullptr;
  engine::Sprite* goalUnlock = nullptr;  // plays "goal" when a count meets its goal left
  int goalsPlayed = 0;                   // the goals met that it has played for
  engine::Image* btQuit = nullptr;
  engine::Image* track = nullptr;        // the progress track (not on the endless course)
  engine::Image* flag = nullptr;
  engine::Image* headIcon = nullptr;
  float trackLeft = 0;                   // the track's left end, content x
};

// The results newspaper, parked above the screen until the run ends.
struct ResultsPanel {
  engine::Group* group = nullptr;        // `resultsPanel`
  engine::Image* winsPage = nullptr;
  engine::Image* failsPage = nullptr;
  engine::Text* panelDistance = nullptr;
  engine::Text* panelScore = nullptr;
  engine::Text* panelMoney = nullptr;    // null on the endless course
  engine::Text* panelTotal = nullptr;    // null on the endless course
  engine::Image* btReStart = nullptr;
  engine::Image* btShop = nullptr;
  engine::Image* btNext = nullptr;
  engine::Image* btExit = nullptr;
  bool shown = false;                    // the run is over and the page comes down
  bool arrived = false;                  // the slide down is over: its buttons answer
};

// The scenery: the sky, then the pictures of each ring of the course's look, in its order.
struct SceneryRingPictures {
  const SceneryRing* look = nullptr;
  std::array<engine::Image*, kMaxRingPictures> pictures{};
  size_t count = 0;
  std::span<engine::Image* const> shown() const { return {pictures.data(), count}; }
};
struct Scenery {
  engine::Image* sky = nullptr;
  std::array<SceneryRingPictures, kMaxRings> rings{};
  size_t ringCount = 0;
};

struct RunContext : VisitValues {
  RunContext(Shared& s, engine::Group& root, const CourseTable& c)
      : VisitValues(s, root), engine(s.engine), shared(s), course(c), view(&root) {}

  engine::Engine& engine;
  Shared& shared;
  const CourseTable& course;

  Hero hero;
  RunState state;

  // Display layers, bottom to top: sky, world (backLayer, [Road 66: the hole], hero,
  // frontLayer, heroBox, explosion), resultsPanel, hudLayer, boomFlash.
  engine::Group* view = nullptr;
  engine::Group* world = nullptr;
  engine::Group* backLayer = nullptr;
  engine::Group* frontLayer = nullptr;
  engine::Group* hudLayer = nullptr;
  engine::RectShape* heroBox = nullptr;  // 50 x 100, invisible, centre x 110

  RunHud hud;
  ResultsPanel panel;
  RunSounds sounds;
  Scenery scenery;
  Pools pools;

  engine::TimerId dashTimer = 0;  // in the visit's timers; 0 when no dash runs

  // The run scene's own endings, for rules that need to finish the run themselves.
  void (*endGame)(RunContext&) = nullptr;
  void (*levelFinish)(RunContext&) = nullptr;
};

}  // namespace brunt::game
