#include "app/autoplay.hpp"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <variant>

#include "game/run/course_table.hpp"

namespace brunt::app {
namespace {

using bot::Kind;

// The bot's fingers: apart from the mouse (touch 0) and from each other, so that a jump, a
// dash and a slide can be down together as with three fingers.
constexpr int kJumpFinger = 21;
constexpr int kDashFinger = 22;
constexpr int kSlideFinger = 23;
constexpr int kTapFinger = 24;

struct Watched {
  std::string_view name;
  Kind kind;
};

// What the runs show by name: the nerds (the tutorial's dummies), the cars (its boxes), the
// sign's board, the hole, the rocket, the walls and the big coin.
constexpr int kMemoryFrames = 90;

constexpr std::array<Watched, kWatchedCount> kWatched{{
    {"spike1", Kind::Nerd},   {"spike2", Kind::Nerd}, {"spike3", Kind::Nerd},       {"spike4", Kind::Nerd},
    {"spike5", Kind::Nerd},   {"car1", Kind::Car},    {"car2", Kind::Car},          {"car3", Kind::Car},
    {"panneau1", Kind::Sign}, {"pit1", Kind::Hole},   {"rocket", Kind::Rocket},     {"middleWall", Kind::MidWall},
    {"endWall", Kind::EndWall}, {"bigCoin", Kind::Coin},
}};

// What a player learns of each course, from its table: whether its holes are real, the
// speeds its walls ask (no end wall: none is ever fast enough) and from how far the middle
// wall reaches. The tutorial has boxes and dummies only.
bot::CourseRules rulesFor(std::string_view scene) {
  for (const game::CourseTable* c : game::kCourses)
    if (c->sceneName == scene)
      return {c->holeKills, c->midWallSpeed, c->hasEndWall ? c->endWallSpeed : 1e9, c->midWallZoneStart};
  bot::CourseRules tutorial;
  tutorial.holesKill = game::kTutorial.holeKills;
  return tutorial;
}

std::optional<double> number(const engine::Scene& scene, std::string_view name) {
  return probeNumber(const_cast<engine::Scene&>(scene).probes().get(name));
}

std::string text(const engine::Scene& scene, std::string_view name) {
  const auto v = const_cast<engine::Scene&>(scene).probes().get(name);
  const std::string* s = v ? std::get_if<std::string>(&*v) : nullptr;
  return s ? *s : std::string();
}

bool shown(const engine::DisplayObject* o) {
  for (const engine::DisplayObject* p = o; p; p = p->parent())
    if (!p->isVisible || p->alpha <= 0.001f) return false;
  return o != nullptr;
}

engine::Vec2 centre(const engine::DisplayObject& o) {
  const engine::Rect r = o.contentBounds();
  return {(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2};
}

}  // namespace

std::optional<double> probeNumber(const std::optional<engine::ProbeValue>& value) {
  if (!value) return std::nullopt;
  if (const double* d = std::get_if<double>(&*value)) return *d;
  if (const bool* b = std::get_if<bool>(&*value)) return *b ? 1.0 : 0.0;
  return std::nullopt;
}

bool AutoPlayer::playsScene(const std::string& scene) {
  if (scene == game::kTutorial.sceneName) return true;
  for (const game::CourseTable* c : game::kCourses)
    if (c->sceneName == scene) return true;
  return false;
}

bool AutoPlayer::readSeen(bot::Seen& seen) {
  auto& scenes = engine_.scenes();
  const engine::Scene* scene = scenes.current();
  if (!scene || scenes.inTransition()) return false;
  const auto playing = number(*scene, "isPlaying");
  const auto dead = number(*scene, "isDead");
  if (!playing || *playing == 0 || (dead && *dead != 0)) return false;
  const engine::DisplayObject* hero = scenes.findInCurrent("hero");
  if (!hero) return false;

  seen.runSpeed = number(*scene, "runSpeed").value_or(0);
  seen.maxSpeed = number(*scene, "maxSpeed").value_or(80);
  seen.energy = number(*scene, "hero.energy").value_or(0);
  seen.heroY = number(*scene, "hero.y").value_or(hero->y);
  seen.hasBoost = number(*scene, "hasBoost").value_or(0) != 0;
  seen.hasDynamite = number(*scene, "hasDynamite").value_or(0) != 0;
  const std::string state = text(*scene, "hero.etat");
  seen.normal = state == "normal";
  seen.onGround = std::abs(seen.heroY - 300) < 0.01;
  seen.wasOnGround = wasOnGround_;
  seen.jumpLocked = shown(scenes.findInCurrent("btXJump"));
  seen.dashFramesLeft = state == "ram" ? dashLeft_ : 0;
  seen.dashSpeed = dashSpeed_;
  seen.accel = accel_;
  seen.wallAhead = shown(scenes.findInCurrent("midWarning")) || shown(scenes.findInCurrent("endWarning"));
  // The progress track shows where the walls stand: the last 300 m before one, the bot keeps
  // a dash for it.
  const double distance = number(*scene, "distance").value_or(0);
  const double midPoint = number(*scene, "midPoint").value_or(1e9);
  const double courseLength = number(*scene, "courseLength").value_or(1e9);
  constexpr double kKeepDashFor = 300;
  if (midPoint - distance < kKeepDashFor || (distance > midPoint && courseLength - distance < kKeepDashFor))
    seen.wallAhead = true;

  // World units from the screen: the hero stands at x 100 and at his own y.
  const engine::Vec2 heroAt = centre(*hero);
  const double dx = 100 - heroAt.x, dy = seen.heroY - heroAt.y;
  const engine::Screen& screen = engine_.screen();
  for (const Watched& w : kWatched) {
    const engine::DisplayObject* o = scenes.findInCurrent(w.name);
    if (!shown(o)) continue;
    const engine::Rect r = o->contentBounds();
    // Only what is on the screen: a player does not see what waits beyond its edges. What
    // the camera has lifted out of sight above or below, while the hero flies, a player
    // remembers where it was going: the bot keeps what it saw in the last three seconds.
    if (r.xMin > screen.rightEdge() || r.xMax < screen.leftEdge()) continue;
    const size_t slot = static_cast<size_t>(&w - kWatched.data());
    const bool inSight = r.yMin <= screen.bottomEdge() && r.yMax >= screen.topEdge();
    if (inSight) lastSeen_[slot] = frame_;
    if (!inSight && (lastSeen_[slot] < 0 || frame_ - lastSeen_[slot] > kMemoryFrames)) continue;
    const engine::Vec2 c = centre(*o);
    bot::Thing t{w.kind, c.x + dx, c.y + dy};
    // A rammed nerd flies off and a thrown car goes up: neither stands in the way.
    if (w.kind == Kind::Nerd && t.y < 250) continue;
    if (w.kind == Kind::Car && t.y < 300) continue;
    if (w.kind == Kind::MidWall || w.kind == Kind::EndWall) seen.wallAhead = true;
    seen.things.push_back(t);
  }
  return true;
}

void AutoPlayer::press(const char* objectName, int finger) {
  const engine::DisplayObject* o = engine_.scenes().findInCurrent(objectName);
  if (!o) return;
  const engine::Vec2 c = centre(*o);
  engine_.input().queueTouch(engine::TouchPhase::Began, finger, c.x, c.y);
  releases_.push_back({finger, c.x, c.y});
}

void AutoPlayer::beforeFrame() {
  auto& input = engine_.input();
  // Fingers put down before the last frame come up now, as the harness's presses do.
  for (const Release& r : releases_) input.queueTouch(engine::TouchPhase::Ended, r.finger, r.x, r.y);
  releases_.clear();

  auto& scenes = engine_.scenes();
  if (scenes.completedSwitches() != visit_ || scenes.currentName() != scene_) {
    visit_ = scenes.completedSwitches();
    scene_ = scenes.currentName();
    dashLeft_ = 0;
    lastSeen_.fill(-1);
    accel_ = 0;
    wasOnGround_ = true;
    stunned_ = false;
  }
  if (!playsScene(scene_)) return;
  ++frame_;

  bot::Seen seen;
  if (!readSeen(seen)) return;
  // The bot's memory of its lift and its dash, frame by frame: the frame that ran took
  // 1.3 off the lift, as the game does.
  if (accel_ > 0) accel_ -= 1.3;
  seen.accel = accel_;
  const std::string state = text(*scenes.current(), "hero.etat");
  if (state == "stun") stunned_ = true;
  if (stunned_ && state == "normal") {
    stunned_ = false;
    accel_ = 0;  // getting up clears what was left of a jump
    seen.accel = 0;
  }
  if (dashLeft_ > 0) --dashLeft_;
  wasOnGround_ = seen.onGround;

  const bot::Decision d = bot::decide(rulesFor(scene_), seen);
  if (std::getenv("BRUNT_BOT_DEBUG")) {
    std::fprintf(stderr, "t=%lld %s v=%.1f e=%.0f y=%.1f g=%d lock=%d acc=%.1f dash=%d move=%d |", (long long)engine_.timeMs(), state.c_str(), seen.runSpeed, seen.energy, seen.heroY, seen.onGround, seen.jumpLocked, seen.accel, seen.dashFramesLeft, (int)d.move);
    for (auto& t : seen.things) std::fprintf(stderr, " k%d(%.0f,%.0f)", (int)t.kind, t.x, t.y);
    std::fprintf(stderr, "\n");
  }
  switch (d.move) {
    case bot::Move::None:
      break;
    case bot::Move::Jump:
      press("btJump", kJumpFinger);
      accel_ += 40;
      ++counts_.jumps;
      break;
    case bot::Move::BoostDash:
      // A slide from left to right for the boost, then the dash, before the same frame.
      input.queueTouch(engine::TouchPhase::Began, kSlideFinger, 150, 150);
      input.queueTouch(engine::TouchPhase::Moved, kSlideFinger, 300, 150);
      input.queueTouch(engine::TouchPhase::Ended, kSlideFinger, 300, 150);
      ++counts_.boosts;
      seen.runSpeed += 50;
      [[fallthrough]];
    case bot::Move::Dash:
      press("btDash", kDashFinger);
      dashLeft_ = bot::kDashFrames;
      dashSpeed_ = seen.runSpeed + 10;
      ++counts_.dashes;
      break;
    case bot::Move::Dynamite: {
      if (d.target < 0) break;
      // The car's roof, well above the buttons: the dynamite only takes touches that start
      // above y 320 on the screen.
      const bot::Thing& car = seen.things[static_cast<size_t>(d.target)];
      const engine::DisplayObject* hero = scenes.findInCurrent("hero");
      const engine::Vec2 heroAt = centre(*hero);
      const float x = static_cast<float>(car.x - 100 + heroAt.x);
      const float y = static_cast<float>(car.y - 30 - seen.heroY + heroAt.y);
      input.queueTouch(engine::TouchPhase::Began, kTapFinger, x, y);
      input.queueTouch(engine::TouchPhase::Ended, kTapFinger, x, y);
      ++counts_.dynamites;
      break;
    }
  }
}

}  // namespace brunt::app
