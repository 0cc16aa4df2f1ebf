// The tutorial's lessons, panel by panel. A panel acts on every frame it spends in its
// window (a few frames each time), so every cue here sets a state rather than toggling it.
#include "game/run/tutorial_script.hpp"

#include <array>
#include <string>

#include "game/common/scene_support.hpp"
#include "game/data/player_settings.hpp"
#include "game/run/frame_loop.hpp"
#include "game/run/gameplay.hpp"
#include "game/run/hud.hpp"
#include "game/run/pool_view.hpp"
#include "game/run/run_context.hpp"

namespace brunt::game {

namespace {

constexpr double kWindowLow = 480, kWindowHigh = 500;      // reaching the middle
constexpr double kLeavingLow = -10, kLeavingHigh = 0;      // leaving on the left
constexpr double kEndLow = -110, kEndHigh = -100;          // the last panel ends the course
constexpr double kRoadLift = 65;                           // dummies and boxes stand at road - 65
constexpr double kBoxX = 1500;
constexpr std::array<double, kNerdCount> kDummyX{700, 775, 850, 925, 1000};
constexpr float kArrowHalfLength = 53;
// A board is drawn this far left of its panel's place: when the panel reaches its window
// (480 to 500, where its control appears) the board stands wholly on a 4:3 screen, left of
// the arrow that points at the track's end.
constexpr double kBoardLead = 220;
constexpr float kTrackHeight = 27;

void mirrorArrow(const RunContext& ctx, TutorialScript& t) {
  if (!t.arrow) return;
  const ArrowPose pose = arrowPose(ctx, t.arrowPlace);
  t.arrow->isVisible = t.arrowShown;
  t.arrow->x = pose.x;
  t.arrow->y = pose.y;
  t.arrow->rotation = pose.rotation;
}

void pointArrow(const RunContext& ctx, TutorialScript& t, ArrowPlace place) {
  t.arrowPlace = place;
  t.arrowShown = true;
  mirrorArrow(ctx, t);
}

void showArrow(const RunContext& ctx, TutorialScript& t, bool shown) {
  t.arrowShown = shown;
  mirrorArrow(ctx, t);
}

// The five dummies stand in a row ahead of the hero, fresh and alive.
void putDummies(RunContext& ctx) {
  for (size_t i = 0; i < kDummyX.size(); ++i) {
    Nerd& s = ctx.pools.nerds[i];
    if (s.view) s.view->setFrame(1);
    s.isAlive = true;
    s.isHit = false;
    s.rotation = 0;
    s.x = kDummyX[i];
    s.y = ctx.state.groundY - kRoadLift;
    mirror(s);
  }
}

void putBox(RunContext& ctx, int n) {
  if (n > ctx.course.cars) return;
  Car& b = ctx.pools.cars[static_cast<size_t>(n - 1)];
  b.isAlive = true;
  b.threw = false;
  b.rotation = 0;
  b.x = kBoxX;
  b.y = ctx.state.groundY - kRoadLift;
  mirror(b);
}

void reachesMiddle(RunContext& ctx, TutorialScript& t, int n) {
  switch (n) {
    case 1:  // ram the dummies: each fills the dash bar
      putDummies(ctx);
      pointArrow(ctx, t, ArrowPlace::DashBar);
      break;
    case 2:  // the dash
      showDashButton(ctx, true);
      pointArrow(ctx, t, ArrowPlace::DashButton);
      break;
    case 3:  // the jump; the dash's cross only tells that it cannot be used in the air
      showJumpButton(ctx, true);
      markDash(ctx, true);
      pointArrow(ctx, t, ArrowPlace::JumpButton);
      break;
    case 4:  // the life bar
      markDash(ctx, false);
      pointArrow(ctx, t, ArrowPlace::LifeBar);
      break;
    case 5:  // a crossed jump: only the dash is left
      lockJump(ctx, true);
      showArrow(ctx, t, true);
      break;
    case 6:  // the progress track
      lockJump(ctx, false);
      pointArrow(ctx, t, ArrowPlace::Track);
      break;
    case 7:  // the speedometer
      pointArrow(ctx, t, ArrowPlace::Speedometer);
      break;
    case 8:  // the end of the track
      pointArrow(ctx, t, ArrowPlace::TrackEnd);
      break;
    default: break;
  }
}

void leaves(RunContext& ctx, TutorialScript& t, int n) {
  switch (n) {
    case 1:
      showArrow(ctx, t, false);
      putBox(ctx, 1);
      break;
    case 2:
      showArrow(ctx, t, false);
      putBox(ctx, 2);
      break;
    case 4: putBox(ctx, 3); break;
    default: break;
  }
}

bool between(double x, double low, double high) { return x > low && x < high; }

}  // namespace

ArrowPose arrowPose(const RunContext& ctx, ArrowPlace place) {
  const engine::Screen& scr = ctx.engine.screen();
  const RunHud& h = ctx.hud;
  // The dash frame's right end: the arrow sits just beyond it, turned to point left.
  const float dashEnd = (h.dashbar ? h.dashbar->x : scr.leftEdge() + 33) + static_cast<float>(ctx.state.dashFrameWidth);
  switch (place) {
    case ArrowPlace::DashBar: return {dashEnd + kArrowHalfLength + 2, 335, 180};
    case ArrowPlace::DashButton: return {h.btDash ? h.btDash->x : scr.leftEdge() + 35, 260, 90};
    case ArrowPlace::JumpButton: return {h.btJump ? h.btJump->x : scr.rightEdge() - 35, 260, 90};
    case ArrowPlace::LifeBar: return {dashEnd + 160, 350, 180};
    case ArrowPlace::Track: return {scr.centerX(), scr.topEdge() + 5, 90};
    case ArrowPlace::Speedometer: return {scr.leftEdge() + 40, 140, -90};
    // From below, its tip under the track's right end: pointing left from beyond the end it
    // would run off a 4:3 screen and over the pause button.
    case ArrowPlace::TrackEnd:
      return {h.trackLeft + kTrackLength, (h.track ? h.track->y : scr.topEdge() + 60) + kTrackHeight + kArrowHalfLength + 2,
              -90};
  }
  return {};
}

namespace {

// The boards that name a tap: the dash's lesson and the jump's.
constexpr int kDashBoard = 2, kJumpBoard = 3;
constexpr std::array<const char*, 3> kOtherWords{"_click", "_pad", "_key"};  // by input, as below
constexpr std::array<const char*, 3> kOtherNames{"Click", "Pad", "Key"};
// Where the key's words go on the keyboard's boards, from the board's top left corner.
constexpr float kBoardW = 180, kBoardH = 100;
constexpr float kTitleLeft = 72, kTitleBase = 36, kTitleWidth = kBoardW - 88;
constexpr float kLineLeft = 74, kLineTop = 41, kLineWidth = kBoardW - 80;

std::string upperKey(std::string key) {
  for (char& c : key) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return key;
}

void addOtherWords(RunContext& ctx, Pannel& p, int n) {
  engine::Display& display = ctx.engine.display();
  for (size_t i = 0; i < kOtherWords.size(); ++i) {
    engine::Image* words = display.newImage(
        *ctx.backLayer, "tutorial/pannel_" + std::to_string(n) + kOtherWords[i] + ".png", kBoardW, kBoardH);
    words->name = p.view->name + kOtherNames[i];
    words->y = p.view->y;
    words->isVisible = false;
    p.inOtherWords[i] = words;
  }
  const bool title = n == kJumpBoard;
  engine::Text* t = title ? display.newText(*ctx.backLayer, "", 0, 0, "Umbrage", 21, 0, 0)
                          : display.newText(*ctx.backLayer, "", 0, 0, "FrancoisOne", 9.5f, kLineWidth, 36);
  t->color = title ? engine::Color{0.13f, 0.11f, 0.14f, 1} : engine::Color{0.16f, 0.15f, 0.13f, 1};
  t->name = p.view->name + "Words";
  t->anchorX = 0;
  t->anchorY = title ? 1.0f : 0.0f;
  t->isVisible = false;
  p.keyWords = t;
}

// The board's words follow the input used last; the keyboard's carry the player's key.
void showOtherWords(RunContext& ctx, Pannel& p, int n) {
  const engine::InputDevice device = ctx.engine.input().lastDevice();
  const int shown = device == engine::InputDevice::Mouse ? 0 : device == engine::InputDevice::Pad ? 1
                    : device == engine::InputDevice::Keyboard ? 2 : -1;
  const float left = p.view->x - kBoardW / 2, top = p.view->y - kBoardH / 2;
  for (size_t i = 0; i < p.inOtherWords.size(); ++i) {
    p.inOtherWords[i]->x = p.view->x;
    p.inOtherWords[i]->isVisible = static_cast<int>(i) == shown;
  }
  engine::Text& t = *p.keyWords;
  t.isVisible = device == engine::InputDevice::Keyboard;
  if (!t.isVisible) return;
  const PlayerSettings& keys = ctx.shared.settings;
  if (n == kJumpBoard) {
    t.setText("PRESS " + upperKey(keys.key(RunAction::Jump)) + " TO JUMP");
    t.x = left + kTitleLeft;
    t.y = top + kTitleBase + 4;
    // Long key names shrink to the room the board has for its title.
    const float w = t.width();
    t.xScale = t.yScale = w > kTitleWidth ? kTitleWidth / w : 1.0f;
  } else {
    t.setText("Press " + keys.key(RunAction::Dash) + " and charge: the boxes break!");
    t.x = left + kLineLeft;
    t.y = top + kLineTop;
  }
}

}  // namespace

void buildTutorialScript(RunContext& ctx, TutorialScript& t) {
  engine::Display& display = ctx.engine.display();
  for (int n = 1; n <= kPannelCount; ++n) {
    Pannel& p = t.pannels[static_cast<size_t>(n - 1)];
    p.x = kFirstPannelX + kPannelGap * (n - 1);
    p.view = display.newImage(*ctx.backLayer, "tutorial/pannel_" + std::to_string(n) + ".png", 180, 100);
    p.view->name = "pannel" + std::to_string(n);
    p.view->x = static_cast<float>(p.x - kBoardLead);
    p.view->y = static_cast<float>(kPannelY);
    if (n == kDashBoard || n == kJumpBoard) addOtherWords(ctx, p, n);
  }

  SheetChoice sheet = loadSheet(ctx.engine, "tutorial/arrow.png", 106, 71, 20, 210, 141);
  t.arrow = display.newSprite(*ctx.hudLayer, {{sheet.sheet, 1, 20}}, {{"flash", 1, 20, 1800, 0}});
  t.arrow->name = "arrow";
  t.arrow->scale(sheet.spriteScale, sheet.spriteScale);
  t.arrow->setSequence("flash");
  t.arrow->play();
  t.arrowShown = false;
  t.arrowPlace = ArrowPlace::DashBar;
  mirrorArrow(ctx, t);
}

void pannelStep(RunContext& ctx, TutorialScript& t) {
  // Slower than the road: the lessons stay on screen long enough to be read.
  const double step = ctx.state.runSpeed / kPannelDivisor;
  for (int n = 1; n <= kPannelCount; ++n) {
    Pannel& p = t.pannels[static_cast<size_t>(n - 1)];
    p.x -= step;
    if (p.view) p.view->x = static_cast<float>(p.x - kBoardLead);
    if (p.view && p.keyWords) showOtherWords(ctx, p, n);
    if (between(p.x, kWindowLow, kWindowHigh)) reachesMiddle(ctx, t, n);
    if (n < kPannelCount) {
      if (between(p.x, kLeavingLow, kLeavingHigh)) leaves(ctx, t, n);
    } else if (between(p.x, kEndLow, kEndHigh)) {
      ctx.levelFinish(ctx);
      ctx.state.runOver = true;
      return;
    }
  }
}

void tutorialFrame(RunContext& ctx, TutorialScript& t) {
  RunState& st = ctx.state;
  if (!st.isPlaying || st.runOver) return;
  st.trackDistance = st.distance;
  pannelStep(ctx, t);
  if (st.runOver) return;
  // The hero's own speed is left alone: only a dash sets it.
  updateSpeed(ctx);
  updatePlayer(ctx);
  updateBlocks(ctx);
  updateNerds(ctx);
  updateCars(ctx);
  // A smashed box's smoke goes by with the road, as in the cities, rather than hanging
  // over the hero for the rest of the lesson.
  updateFx(ctx);
  checkCollisions(ctx);
  drainLife(ctx);
  clampEnergy(ctx);
}

}  // namespace brunt::game
