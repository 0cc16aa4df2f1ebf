// BruntFall scenarios: the hero's landing, walk, wrap and jump on the physics world, the
// falling pools and their appearances, the pickups, the hits and the immunity, pause,
// the end of a game and what it stores, quit and replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/minigames/bruntfall_game.hpp"
#include "game/minigames/bruntfall_scene.hpp"
#include "game/support/game_fixture.hpp"

namespace brunt::test {
namespace {

using engine::TouchPhase;
using game::FallGame;
using game::Obstacle;

// A stand-in for the mini-game menu in a build that does not have it.
class EmptyScene : public engine::Scene {
 public:
  // Builds nothing: the quit test only needs a scene it can arrive in, since it reads the scene's
  // name and the transition, never the content.
  void create(engine::Group&, const engine::SceneParams&) override {}
};

// Tests look at the game from two sides: num() reads named probes, while game() hands out the live
// object so that a test can put it in a chosen state. The object belongs to the scene that is
// running, so a test fetches it again after each startOnGround(), which boots anew.
class FallTest : public GameFixture {
 protected:
  // Throws rather than adding a failure, because it returns a reference and has no game to return
  // when another scene is current.
  FallGame& game() {
    FallGame* g = game::fallGameOf(engine().scenes().current());
    if (!g) throw std::logic_error("not in bruntfall");
    return *g;
  }
  // Flattens a probe to a double so that flags and amounts compare alike: true is 1, false is 0. A
  // missing probe fails the test and reads -1. A text probe makes std::get throw, which is why the
  // tests read texts with std::get<std::string> themselves.
  double num(const std::string& name) {
    const auto v = probe(name);
    if (!v) {
      ADD_FAILURE() << "no probe " << name;
      return -1;
    }
    if (auto* b = std::get_if<bool>(&*v)) return *b ? 1 : 0;
    return std::get<double>(*v);
  }
  // Matches the whole path. The jump test counts on this being true only for the latest frames()
  // call; a sound that stayed listed would count as a new jump on every later frame.
  bool played(const std::string& file) {
    const auto s = sounds();
    return std::find(s.begin(), s.end(), file) != s.end();
  }
  // Boots into the game and waits until the hero has landed (and stood for a second, long
  // enough for a body that may sleep to fall asleep).
  void startOnGround(uint64_t seed = 7) {
    boot("bruntfall", seed);
    // At 30 frames a second this allows four seconds for the landing, but stops on the first frame
    // that grants a jump.
    for (int i = 0; i < 120 && num("jumps") != 1; ++i) frames(1);
    ASSERT_EQ(num("jumps"), 1) << "landed";
    frames(30);
    // The wait may have let something appear, so the field is cleared last; a test then begins
    // with only the hero in play.
    quiet();
  }
  // Nothing falls or hangs, and no appearance is pending.
  void quiet() {
    // Clears the present moment only: the game goes on choosing new events, so a test that needs
    // an empty field for longer calls this again every frame.
    FallGame& g = game();
    // The list holds pointers because an initializer list copies its elements; without them the
    // loop would park copies and leave the game's own pools falling.
    for (game::ObstaclePool* p : {&g.screenPool, &g.carPool, &g.nerdPool})
      for (Obstacle& o : p->items) {
        o.isAlive = false;
        // A mark left over from a contact would still be acted on by the next tick, which is when
        // a hit obstacle is retired.
        o.isHit = false;
        o.body->setTransform(0, -500, o.body->rotation());
      }
    for (game::Pickup* p : {&g.coin, &g.heart}) {
      p->isAlive = false;
      p->body->setPosition(game::kParkedX, game::kPickupY);
    }
    // A pending event outlives the objects, so without this the next tick could bring one of them
    // straight back.
    g.fallEvent = game::kNoEvent;
  }
  // An obstacle alive just above the hero, so that this tick's fall brings it onto him.
  void dropOnHero(Obstacle& o) {
    const engine::Vec2 hero = game().playerBody->position();
    // The hero's box reaches 40 above his centre, so an obstacle centred 60 above him starts 20
    // over the top of the box. Setting isAlive directly skips the event that normally starts a
    // fall.
    o.body->setTransform(hero.x, hero.y - 60, o.body->rotation());
    o.isAlive = true;
  }
  void hangOverHero(game::Pickup& p) {
    // Only x follows the hero; the height stays that of a real pickup, 200. Standing, his centre
    // is near 291 and his box top near 251, so he has to jump to reach it.
    p.body->setPosition(game().playerBody->position().x, game::kPickupY);
    p.isAlive = true;
  }
  // Sends the start of a touch and no end, so the finger stays down over later frames until lift()
  // is called with the same id. Different ids let a test keep one finger on a button while another
  // taps.
  void hold(const char* name, int id) {
    const auto c = centreOf(name);
    ASSERT_TRUE(c) << name;
    touch(TouchPhase::Began, id, c->x, c->y);
  }
  void lift(const char* name, int id) {
    const auto c = centreOf(name);
    ASSERT_TRUE(c) << name;
    touch(TouchPhase::Ended, id, c->x, c->y);
  }
  // Queues a single edge, down or up, so a key can be held for as many frames as a test wants. It
  // takes effect with the next frames() call.
  void keyEvent(const char* name, bool down) {
    engine::KeyEvent k;
    k.keyName = name;
    k.down = down;
    engine().input().queueKey(k);
  }
  void registerMenuStandIn() {
    if (!engine().scenes().has("minigame"))
      engine().scenes().registerScene("minigame", std::make_unique<EmptyScene>());
  }
};

TEST_F(FallTest, TheHeroStartsInTheAirAndCannotJumpUntilHeHasLanded) {
  boot("bruntfall");
  EXPECT_EQ(num("jumps"), 0);
  EXPECT_FLOAT_EQ(static_cast<float>(num("@player.y")), 192);
  press("up");  // delivered before the world's first step: he hangs there with no speed yet
  frames(1);
  EXPECT_FALSE(played("sound/bruntfall/jump.wav"));
  // y grows downwards here: a positive vy is a fall, a negative one a rise.
  EXPECT_GT(num("player.vy"), 0) << "falling";
  int landedAt = -1;
  // Pressing before every frame covers the whole descent. landedAt keeps -1 if he never lands
  // within two seconds, which the assertion after the loop catches.
  for (int i = 0; i < 60 && landedAt < 0; ++i) {
    press("up");  // every press on the way down is refused
    frames(1);
    EXPECT_FALSE(played("sound/bruntfall/jump.wav")) << "frame " << i;
    if (num("jumps") == 1) landedAt = i;
  }
  ASSERT_GE(landedAt, 0);
  // The ground's top edge is at 331 and half his box is 40, so his centre comes to rest at 291,
  // give or take a unit for the solver.
  EXPECT_NEAR(num("@player.y"), 331 - 40, 1.0) << "his box stands on the ground's top edge";
  EXPECT_EQ(num("player.vy"), 0);
  press("up");
  frames(1);
  EXPECT_TRUE(played("sound/bruntfall/jump.wav"));
  // The probe holds the jumps he has left, 1 on the ground and 0 in the air, not how many he has
  // made.
  EXPECT_EQ(num("jumps"), 0);
  EXPECT_LT(num("player.vy"), 0);
}

// The physics units: the jump clears the pickups, there is no jump in mid-air, and a finger
// held and moved on the button jumps again each time he is back at rest.
TEST_F(FallTest, TheJumpClearsThePickupsAndAHeldFingerJumpsAgainOnlyAtRest) {
  startOnGround();
  const double standing = num("@player.y");
  hold("up", 1);
  std::vector<int> jumpFrames;
  double peak = standing;
  const auto c = centreOf("up");
  // Five seconds of play, enough for the three or more jumps asked for below, at 30 frames or more
  // apiece.
  for (int i = 0; i < 150; ++i) {
    frames(1);
    if (played("sound/bruntfall/jump.wav")) jumpFrames.push_back(i);
    // The smallest y is the highest point, hence min.
    peak = std::min(peak, num("@player.y"));
    // Sent after each frame so that the next one finds a fresh touch on the button; it is this
    // movement that asks for the following jump.
    touch(TouchPhase::Moved, 1, c->x, c->y);
  }
  ASSERT_GE(jumpFrames.size(), 3u);
  for (size_t i = 1; i < jumpFrames.size(); ++i)
    EXPECT_GE(jumpFrames[i] - jumpFrames[i - 1], 30) << "no jump before he is back down";
  // Standing, the box top is near 291 - 40 = 251. To get above 180 he must rise more than 71, and
  // to stay below 40 less than 211.
  const double boxTop = peak - 40;
  EXPECT_LT(boxTop, 180) << "the top of his box at the peak of a jump: " << boxTop;
  EXPECT_GT(boxTop, 40) << "and he stays on the screen";
  RecordProperty("jumpPeakBoxTop", std::to_string(boxTop));
  EXPECT_EQ(num("moveStep"), 0) << "the jump button keeps its touches";
}

TEST_F(FallTest, WalkingIsSevenUnitsAFrameAlsoInTheAirAndWrapsAtTheEdges) {
  struct Case {
    const char* button;
    float from, to;
  } cases[] = {{"right", 480, 30}, {"left", 35, 482}, {"right", 200, 207}, {"left", 200, 193}};
  // From 480 a step right makes 487, past the limit, and he comes out at 30; from 35 a step left
  // makes 28 and he comes out at 482. From 200 there is no wrap, just 207 or 193.
  for (const auto& c : cases) {
    startOnGround();
    FallGame& g = game();
    hold(c.button, 1);
    frames(1);
    EXPECT_EQ(num("moveStep"), c.button[0] == 'r' ? 7 : -7);
    EXPECT_EQ(g.player->sequence(), "walk");
    // Facing left is the same picture mirrored by a negative x scale, so the size has to be kept
    // while the sign changes.
    EXPECT_EQ(g.player->xScale, (c.button[0] == 'r' ? 1.0f : -1.0f) * g.spriteScale) << "faces the way he walks";
    // He is placed once the walk is already under way, so the next frame adds exactly one step to
    // the known x.
    g.playerBody->setPosition(c.from, g.playerBody->position().y);
    frames(1);
    EXPECT_FLOAT_EQ(static_cast<float>(num("@player.x")), c.to) << c.button << " from " << c.from;
    lift(c.button, 1);
    frames(1);
    EXPECT_EQ(num("moveStep"), 0);
    EXPECT_EQ(g.player->sequence(), "idle");
  }
  // In the air.
  startOnGround();
  hold("right", 1);
  press("up");
  // Three frames to be clearly off the ground before measuring; the five after that must cover 5 x
  // 7 = 35, the same pace as on foot.
  frames(3);
  const double x0 = num("@player.x");
  frames(5);
  EXPECT_LT(num("player.vy"), 0) << "still going up";
  EXPECT_FLOAT_EQ(static_cast<float>(num("@player.x") - x0), 35);
}

TEST_F(FallTest, AReleaseAnywhereStopsTheWalkButAJumpDoesNot) {
  startOnGround();
  hold("left", 1);
  frames(1);
  press("up");
  frames(3);
  EXPECT_EQ(num("moveStep"), -7) << "the jump's release went to the jump button";
  // A second finger, away from the walk button, while the first still holds "left": its release
  // alone ends the walk.
  touch(TouchPhase::Began, 2, 256, 120);
  touch(TouchPhase::Ended, 2, 256, 120);
  frames(1);
  EXPECT_EQ(num("moveStep"), 0);
}

TEST_F(FallTest, AHitCostsALifeAndASecondObstacleWithinTheSecondFallsOn) {
  startOnGround();  // he has stood still for a second: the hits below reach a hero at rest
  FallGame& g = game();
  Obstacle& first = g.carPool.items[0];
  dropOnHero(first);
  frames(1);
  EXPECT_EQ(num("player.life"), 2);
  EXPECT_TRUE(played("sound/bruntfall/hit.wav"));
  EXPECT_EQ(num("car1.isHit"), 1) << "marked in the contact";
  // The contact only marks the obstacle. Moving it waits for the following tick, so a test needs
  // two frames to see a hit through: one for the life, one for the retirement.
  EXPECT_GT(first.body->position().y, 0) << "and still where it hit until the next tick";
  EXPECT_FLOAT_EQ(g.player->alpha, 0.7f);
  frames(1);
  EXPECT_EQ(num("car1.isHit"), 0);
  EXPECT_EQ(num("car1.isAlive"), 0);
  // A hit obstacle is parked at x = -500, unlike one that fell out of the field, which waits at x
  // = 0.
  EXPECT_FLOAT_EQ(first.body->position().x, -500);
  EXPECT_FLOAT_EQ(first.body->position().y, -500);

  Obstacle& second = g.screenPool.items[1];
  dropOnHero(second);
  frames(3);
  EXPECT_EQ(num("player.life"), 2) << "immune";
  EXPECT_EQ(num("screen2.isAlive"), 1) << "it falls on";
  EXPECT_EQ(num("screen2.isHit"), 0);
  const float y = second.body->position().y;
  frames(2);
  // An obstacle falls 7 to 16 units a tick, so two ticks give at least 14; 12 leaves some room.
  EXPECT_GT(second.body->position().y, y + 12);
  // Since the hit 1 + 3 + 2 = 6 frames have run, so 24 more complete the 30 that make up the
  // second.
  frames(30 - 6);  // 1000 ms after the hit
  EXPECT_FLOAT_EQ(g.player->alpha, 1.0f);
  EXPECT_EQ(num("@lifeGauge.frame"), 2);
  dropOnHero(g.nerdPool.items[0]);
  frames(1);
  EXPECT_EQ(num("player.life"), 1) << "hurt again once the second is over";
  // The gauge is read one frame after the life. Its frame is 4 less the lives left: 2 for two
  // lives, 3 for one, 4 for none.
  frames(1);
  EXPECT_EQ(num("@lifeGauge.frame"), 3);
}

TEST_F(FallTest, CoinsAndHeartsScoreAndHealWhetherOrNotHeIsImmune) {
  struct Case {
    bool heart;
    int life;
    bool immune;
    int score, lifeAfter;
    const char* sound;
  } cases[] = {
      {false, 3, false, 1000, 3, "sound/bruntfall/coin.wav"},
      {false, 2, true, 1000, 2, "sound/bruntfall/coin.wav"},
      {true, 3, false, 3000, 3, "sound/bruntfall/heart.wav"},
      {true, 2, false, 500, 3, "sound/bruntfall/heart.wav"},
      {true, 1, true, 500, 2, "sound/bruntfall/heart.wav"},
  };
  // A coin is worth 1000 whatever his state. A heart gives a life and 500 points when he has fewer
  // than three, and 3000 points instead when he is already full.
  for (const auto& c : cases) {
    startOnGround();
    FallGame& g = game();
    g.life = c.life;
    if (c.immune) {
      // Set by hand so that he is immune without losing a life, which would upset the life the
      // case starts with.
      g.immune = true;  // as a hit left him
      g.player->alpha = 0.7f;
    }
    game::Pickup& p = c.heart ? g.heart : g.coin;
    hangOverHero(p);
    press("up");  // he jumps into it
    bool heard = false;
    // Stops on the very frame of the contact, because taken is cleared again by the next tick. The
    // sound is gathered along the way for the same reason.
    for (int i = 0; i < 25 && !p.taken; ++i) {
      frames(1);
      heard = heard || played(c.sound);
    }
    ASSERT_TRUE(p.taken) << "reached by the jump";
    EXPECT_TRUE(heard);
    EXPECT_EQ(num("player.score"), c.score);
    EXPECT_EQ(num("player.life"), c.lifeAfter);
    frames(1);
    EXPECT_FALSE(p.isAlive) << "retired on the next tick";
    EXPECT_FALSE(p.taken);
    EXPECT_FLOAT_EQ(p.body->position().x, -500);
    EXPECT_FLOAT_EQ(p.body->position().y, 200);
    // Long enough for him to fall back through the place where the pickup hung; a retired pickup
    // must not pay again.
    frames(40);
    EXPECT_EQ(num("player.score"), c.score) << "taken once";
  }
}

TEST_F(FallTest, AppearancesComeFromThePendingEventAndWaitForAFreeObject) {
  startOnGround();
  FallGame& g = game();
  // A coin or heart event while that pickup is up is dropped; it does not move.
  for (game::Pickup* p : {&g.coin, &g.heart}) {
    quiet();
    // 77 is a marker: if the event hung the pickup afresh, its x would be chosen anew and most
    // likely differ.
    p->body->setPosition(77, game::kPickupY);
    p->isAlive = true;
    g.fallEvent = p == &g.coin ? game::kCoinEvent : game::kHeartEvent;
    frames(1);
    // Checks only that this event has been used up, not what is pending now.
    EXPECT_NE(g.fallEvent, p == &g.coin ? game::kCoinEvent : game::kHeartEvent);
    EXPECT_FLOAT_EQ(p->body->position().x, 77);
  }
  // A pickup that is not up hangs at y = 200, x within 1..412.
  quiet();
  g.fallEvent = game::kHeartEvent;
  frames(1);
  EXPECT_TRUE(g.heart.isAlive);
  EXPECT_GE(g.heart.body->position().x, 1);
  EXPECT_LE(g.heart.body->position().x, 412);
  EXPECT_FLOAT_EQ(g.heart.body->position().y, 200);

  // Three screens falling (far above, so none leaves soon): a screen event waits, and while
  // it waits nothing else appears.
  quiet();
  for (Obstacle& s : g.screenPool.items) {
    // At 16 units a tick at most, 150 ticks add 2400, so from -3000 they are still at -600 or
    // higher when the loop ends.
    s.body->setPosition(100, -3000);
    s.isAlive = true;
  }
  g.fallEvent = game::kScreenEvent;
  for (int i = 0; i < 150; ++i) {
    frames(1);
    ASSERT_EQ(g.fallEvent, game::kScreenEvent) << "frame " << i;
  }
  for (Obstacle* o : {&g.carPool.items[0], &g.carPool.items[1], &g.nerdPool.items[0], &g.nerdPool.items[1]})
    EXPECT_FALSE(o->isAlive) << o->name;
  EXPECT_FALSE(g.coin.isAlive);
  EXPECT_FALSE(g.heart.isAlive);
  // The second screen leaves the field: it is the one that falls next.
  g.screenPool.items[1].body->setPosition(100, 420);
  // The first tick retires the screen; the event, still waiting, can claim it only on the next
  // one. Hence two separate frames.
  frames(1);
  EXPECT_FALSE(g.screenPool.items[1].isAlive);
  EXPECT_FLOAT_EQ(g.screenPool.items[1].body->position().y, -500) << "waits at (0, -500)";
  frames(1);
  EXPECT_TRUE(g.screenPool.items[1].isAlive) << "the first free screen";
  // A chosen obstacle already falls in the tick that frees it, so it is found between -493 and
  // -484 and not at -500.
  EXPECT_GE(g.screenPool.items[1].body->position().y, -500 + 7) << "falls from where it waited";
  EXPECT_LE(g.screenPool.items[1].body->position().y, -500 + 16);
}

TEST_F(FallTest, ACarThatLeftFallsNextFromMinus250AndOneThatHitFromMinus500) {
  startOnGround();
  FallGame& g = game();
  Obstacle& car = g.carPool.items[0];
  // Just inside the bottom limit for cars: a single tick of falling takes it out.
  car.body->setTransform(100, 549, 90);
  car.isAlive = true;
  frames(1);
  EXPECT_FALSE(car.isAlive);
  EXPECT_FLOAT_EQ(car.body->position().y, -250);
  g.fallEvent = game::kCarEvent;
  frames(1);
  ASSERT_TRUE(car.isAlive) << "the first free car in creation order";
  EXPECT_FALSE(g.carPool.items[1].isAlive);
  // One tick from -250 gives -243 to -234, which cannot be mistaken for a start at -500.
  EXPECT_GE(car.body->position().y, -250 + 7);
  EXPECT_LE(car.body->position().y, -250 + 16);
  EXPECT_FLOAT_EQ(car.body->rotation(), 90) << "on end, no spin";

  quiet();
  dropOnHero(car);
  // The first frame makes the contact, the second parks the car; only then is it free for the
  // event set below.
  frames(2);
  ASSERT_EQ(num("player.life"), 2);
  g.fallEvent = game::kCarEvent;
  frames(1);
  ASSERT_TRUE(car.isAlive);
  EXPECT_GE(car.body->position().y, -500 + 7);
  EXPECT_LE(car.body->position().y, -500 + 16);
}

TEST_F(FallTest, ScreensAndNerdsSpinAsTheyFall) {
  startOnGround();
  FallGame& g = game();
  Obstacle& screen = g.screenPool.items[0];
  Obstacle& nerd = g.nerdPool.items[0];
  // High above the field, so that in three ticks neither can touch the hero or leave, either of
  // which would end the fall.
  screen.body->setTransform(50, -300, 0);
  nerd.body->setTransform(450, -300, 0);
  screen.isAlive = nerd.isAlive = true;
  frames(3);
  // Three ticks at 6 degrees make 18 for the screen; the nerd turns 10 a tick and reaches 30. The
  // distance fallen is 3 x 7 = 21 to 3 x 16 = 48.
  EXPECT_NEAR(screen.body->rotation(), 18, 1e-3);
  EXPECT_NEAR(nerd.body->rotation(), 30, 1e-3);
  EXPECT_NEAR(num("@screen1.rotation"), 18, 1e-3) << "the picture turns with its body";
  const float y = screen.body->position().y;
  EXPECT_GE(y, -300 + 21);
  EXPECT_LE(y, -300 + 48);
}

TEST_F(FallTest, LosingTheLastLifeEndsTheGameAndWritesTheBestOnlyWhenGreater) {
  struct Case {
    double stored;
    int score;
    double after;
  } cases[] = {{1000, 3000, 3000}, {5000, 3000, 5000}, {3000, 3000, 3000}};
  // A higher score replaces the stored one, a lower one leaves it alone, and an equal one leaves
  // 3000 as it was.
  for (const auto& c : cases) {
    writeData("{\"fallScore\": " + std::to_string(c.stored) + "}");
    startOnGround();
    FallGame& g = game();
    g.life = 1;
    g.score = c.score;
    dropOnHero(g.nerdPool.items[1]);
    frames(1);
    ASSERT_EQ(num("player.life"), 0);
    // The life runs out in the contact, but the game ends on the next tick, so everything about
    // the end is read after this frame.
    frames(1);
    EXPECT_EQ(num("isRunning"), 0);
    EXPECT_TRUE(played("sound/bruntfall/gameover.wav"));
    EXPECT_EQ(num("@lifeGauge.frame"), 4);
    for (const char* shown : {"gameOver", "replay", "btQuit_2"}) EXPECT_EQ(num(std::string("@") + shown + ".alpha"), 1);
    EXPECT_EQ(num("@btPause.alpha"), 0);
    EXPECT_EQ(data().number("fallScore"), c.after) << c.stored << " vs " << c.score;
    const int64_t steps = g.world->stepCount();
    const double x = num("@player.x");
    hold("right", 1);
    // Two seconds: longer than the immunity the last hit started, so its timer has run out by the
    // time the alpha is checked, and a held walk button has had every chance to move him.
    frames(60);
    EXPECT_EQ(g.world->stepCount(), steps) << "the world is paused";
    EXPECT_EQ(num("@player.x"), x);
    EXPECT_EQ(std::get<std::string>(probe("@scoreText.text").value()), std::to_string(c.score)) << "the score stays";
    EXPECT_FLOAT_EQ(g.player->alpha, 0.7f) << "the immunity timer fired after the end and changed nothing";
    press("btPause");  // hidden: it takes no touches
    frames(1);
    EXPECT_EQ(num("@btResume.alpha"), 0);
  }
}

TEST_F(FallTest, TheGoalPlaysOnceAt25000AndTheFlagIsStoredOnlyAtTheEnd) {
  startOnGround();
  FallGame& g = game();
  // One point short, to pin the threshold to exactly 25000.
  g.score = 24999;
  frames(1);
  EXPECT_EQ(num("scoreAchievement"), 0);
  g.score = 25000;
  frames(1);
  EXPECT_EQ(num("scoreAchievement"), 1);
  EXPECT_TRUE(g.goalUnlock->isPlaying());
  // Lets the animation run out, so that a second start at 40000 would show up as playing again.
  frames(40);
  EXPECT_FALSE(g.goalUnlock->isPlaying());
  g.score = 40000;
  frames(5);
  EXPECT_FALSE(g.goalUnlock->isPlaying()) << "once a game";
  EXPECT_EQ(data().number("bruntRising"), 0) << "not before the end";
  // Ends the game on the next tick without needing a hit; the flag and the score are both stored
  // then.
  g.life = 0;
  frames(1);
  EXPECT_EQ(data().number("bruntRising"), 1);
  EXPECT_EQ(data().number("fallScore"), 40000);

  // Earned in an earlier game: the animation never plays.
  startOnGround();
  // The data written by the first game is still there, so the new one starts with the goal already
  // counted as reached.
  ASSERT_EQ(num("scoreAchievement"), 1);
  game().score = 30000;
  frames(2);
  EXPECT_FALSE(game().goalUnlock->isPlaying());
}

// The immunity is game time: a pause within the second holds what is left of it.
TEST_F(FallTest, PauseHoldsTheWorldAndTheImmunityAndResumeFadesTheMusicIn) {
  startOnGround();
  FallGame& g = game();
  // He has to be walking when the pause comes, so that both his position and his animation have
  // something to hold.
  hold("right", 2);
  frames(1);
  dropOnHero(g.screenPool.items[0]);
  frames(1);
  ASSERT_EQ(num("player.life"), 2);
  // 14 frames are about 467 ms, which leaves roughly half of the immunity to survive the pause.
  frames(14);  // about 500 ms of immunity gone
  ASSERT_TRUE(probe("music"));
  EXPECT_EQ(std::get<std::string>(*probe("music")), "music/retro.mp3:playing");
  press("btPause");
  frames(1);
  EXPECT_EQ(std::get<std::string>(*probe("music")), "music/retro.mp3:paused");
  EXPECT_EQ(num("isRunning"), 0);
  EXPECT_EQ(num("@btResume.alpha"), 1);
  EXPECT_EQ(num("@btQuit.alpha"), 1);
  EXPECT_FALSE(g.player->isPlaying());
  const int64_t steps = g.world->stepCount();
  const double x = num("@player.x");
  frames(90);
  EXPECT_EQ(g.world->stepCount(), steps);
  EXPECT_EQ(num("@player.x"), x) << "the walk stops with the game";
  EXPECT_FLOAT_EQ(g.player->alpha, 0.7f) << "still immune after three paused seconds";
  press("up");
  frames(2);
  EXPECT_FALSE(played("sound/bruntfall/jump.wav"));
  EXPECT_EQ(scene(), "bruntfall") << "the touch that paused did not quit";

  // Empties the log so that the entry found below can only come from the resume.
  engine().audio().clearLog();
  press("btResume");
  frames(1);
  const auto audio = engine().audio().log();
  EXPECT_NE(std::find(audio.begin(), audio.end(), "resume 1 fade=2000"), audio.end());
  EXPECT_EQ(num("isRunning"), 1);
  EXPECT_EQ(num("@btResume.alpha"), 0);
  EXPECT_EQ(num("@btQuit.alpha"), 0);
  EXPECT_TRUE(g.player->isPlaying()) << "the walk animation plays on";
  EXPECT_GT(g.world->stepCount(), steps);
  EXPECT_FLOAT_EQ(g.player->alpha, 0.7f);
  // With the 14 frames before the pause and the one after the resume this makes 31 running frames,
  // just past the 30 that the immunity lasts. At 15 he was still faded.
  frames(16);
  EXPECT_FLOAT_EQ(g.player->alpha, 1.0f) << "the rest of the second ran after the resume";
}

TEST_F(FallTest, TheKeysWalkJumpAndPause) {
  struct Case {
    const char* key;
    int step;
  } cases[] = {{"Left", -7}, {"A", -7}, {"Right", 7}, {"D", 7}};
  startOnGround();
  for (const auto& c : cases) {
    const double x = num("@player.x");
    keyEvent(c.key, true);
    frames(2);
    EXPECT_EQ(num("moveStep"), c.step) << c.key;
    // Two frames give two full steps, 14 units, so the key already moves him in the first frame it
    // is down.
    EXPECT_FLOAT_EQ(static_cast<float>(num("@player.x") - x), 2.0f * static_cast<float>(c.step)) << c.key;
    keyEvent(c.key, false);
    frames(1);
    EXPECT_EQ(num("moveStep"), 0) << c.key;
  }
  for (const char* jump : {"Space", "Up"}) {
    // Brings him back to rest after the walk or the previous jump; in the air the key would be
    // refused.
    frames(40);
    ASSERT_EQ(num("player.vy"), 0);
    key(jump);
    frames(1);
    EXPECT_TRUE(played("sound/bruntfall/jump.wav")) << jump;
  }
  for (const char* toggle : {"Escape", "P"}) {
    key(toggle);
    frames(1);
    EXPECT_EQ(num("isRunning"), 0) << toggle;
    key(toggle);
    frames(1);
    EXPECT_EQ(num("isRunning"), 1) << toggle;
  }
  engine().input().queueSystem(engine::SystemEvent::FocusLost);
  frames(1);
  EXPECT_EQ(num("isRunning"), 0) << "leaving the window pauses";
  EXPECT_EQ(num("@btResume.alpha"), 1);
}

TEST_F(FallTest, QuittingStoresNothingAndReplayBuildsANewGame) {
  startOnGround();
  registerMenuStandIn();
  // The time stamp shows more than the values do: it would also change if quitting rewrote the
  // file with the same contents.
  const auto before = std::filesystem::last_write_time(dataFile("gameData.json"));
  FallGame& g = game();
  // Above both the stored best and the goal, so a quit that saved anything would be seen in either
  // value.
  g.score = 30000;
  frames(1);
  ASSERT_EQ(num("scoreAchievement"), 1);
  press("btPause");
  frames(2);
  press("btQuit");
  frames(1);
  EXPECT_EQ(scene(), "minigame");
  EXPECT_EQ(engine().scenes().transitionState().effect, engine::Effect::Fade);
  EXPECT_EQ(data().number("fallScore"), 0);
  EXPECT_EQ(data().number("bruntRising"), 0);
  EXPECT_EQ(std::filesystem::last_write_time(dataFile("gameData.json")), before);

  startOnGround();
  game().life = 0;
  frames(1);
  press("replay");
  frames(1);
  EXPECT_EQ(scene(), "restart");
  // The replay passes through the "restart" scene, which needs some frames before it hands back to
  // a newly built game.
  frames(60);
  ASSERT_EQ(scene(), "bruntfall");
  EXPECT_EQ(num("player.life"), 3);
  EXPECT_EQ(num("player.score"), 0);
  EXPECT_EQ(num("isRunning"), 1);
  EXPECT_EQ(num("@gameOver.alpha"), 0);
}

// Pools only: a game that plays for a while makes no body and no picture.
// What the pause and the end put over the world, on every screen shape: a dim over all of
// what shows, the world's every falling thing, pickup, the hero and the cabinet's sides
// behind it, and the words and buttons over it, on the screen and clear of each other.
class FallLayoutTest : public FallTest {
 protected:
  void expectDimmedWorld() {
    const engine::DisplayObject* dim = find("dim");
    ASSERT_NE(dim, nullptr);
    EXPECT_GT(dim->alpha, 0.4f);
    // inside() takes the inner area first: here the dim has to contain all that is visible,
    // whereas the words below have to lie within it.
    EXPECT_TRUE(inside(engine().screen().visibleArea(), dim->contentBounds()));
    FallGame& g = game();
    // Gathers everything that belongs to the world, whether in play or parked, as a pool object
    // can be frozen anywhere when the dim comes up.
    std::vector<const engine::DisplayObject*> world{g.player, g.coin.view, g.heart.view, find("borderLeft"),
                                                    find("borderRight"), find("wall")};
    for (game::ObstaclePool* pool : {&g.screenPool, &g.carPool, &g.nerdPool})
      for (const Obstacle& o : pool->items) world.push_back(o.view);
    for (const engine::DisplayObject* o : world) EXPECT_TRUE(drawnAbove(*dim, *o)) << o->name;
  }
  // Each name is compared with those before it, so every pair is tested once: six names make 15
  // pairs. The order of the names does not matter.
  void expectClearWords(std::initializer_list<const char*> names) {
    const engine::DisplayObject* dim = find("dim");
    std::vector<const engine::DisplayObject*> words;
    for (const char* n : names) {
      const engine::DisplayObject* o = find(n);
      ASSERT_NE(o, nullptr) << n;
      EXPECT_EQ(o->alpha, 1) << n;
      EXPECT_TRUE(drawnAbove(*o, *dim)) << n;
      EXPECT_TRUE(inside(o->contentBounds(), engine().screen().visibleArea())) << n;
      for (const engine::DisplayObject* before : words)
        EXPECT_FALSE(o->contentBounds().intersects(before->contentBounds())) << n << " over " << before->name;
      words.push_back(o);
    }
  }
  void end(int score) {
    FallGame& g = game();
    g.life = 1;
    g.score = score;
    // Something frozen right over the words, as a game over usually leaves it.
    g.carPool.items[0].body->setTransform(256, 190, 90);
    g.carPool.items[0].isAlive = true;
    dropOnHero(g.nerdPool.items[1]);
    // One frame for the contact that takes the last life, one for the end that follows from it.
    frames(2);
    ASSERT_TRUE(g.isOver);
  }
};

TEST_F(FallLayoutTest, TheEndReadsOverTheDimmedWorldOnEveryScreen) {
  for (const ScreenShape& shape : kScreenShapes) {
    SCOPED_TRACE(shape.name);
    screenSize(shape.width, shape.height);
    // A best of 1000 against a score of 3000 makes "newBest" show, so the fullest set of words is
    // the one checked for overlaps.
    writeData(R"({"fallScore": 1000})");
    startOnGround();
    end(3000);
    expectDimmedWorld();
    expectClearWords({"newBest", "finalScore", "gameOver", "btQuit_2", "replay", "bestScore"});
  }
}

TEST_F(FallLayoutTest, ThePauseDimsTheWorldUnderPausedOnEveryScreen) {
  for (const ScreenShape& shape : kScreenShapes) {
    SCOPED_TRACE(shape.name);
    screenSize(shape.width, shape.height);
    startOnGround();
    key("P");
    frames(1);
    ASSERT_EQ(num("isRunning"), 0);
    expectDimmedWorld();
    expectClearWords({"pausedText", "btResume", "btQuit"});
    // The same key resumes, and the dim and the word must both be gone again, or play would go on
    // behind them.
    key("P");
    frames(1);
    EXPECT_EQ(num("@dim.alpha"), 0);
    EXPECT_EQ(num("@pausedText.alpha"), 0);
  }
}

// The end says the score and the best, and "NEW BEST!" only when the score beat it.
TEST_F(FallTest, TheEndShowsTheScoreTheBestAndANewBest) {
  // The stored best may carry a fraction, which is cut off when shown: 12.7 reads "BEST 12". The
  // best shown already includes the game just ended, as 1000 against 3000 reads "BEST 3000".
  const struct {
    double stored;
    int score;
    const char* best;
    bool newBest;
  } cases[] = {{1000, 3000, "BEST 3000", true}, {5000, 3000, "BEST 5000", false},
               {3000, 3000, "BEST 3000", false}, {12.7, 0, "BEST 12", false}};
  for (const auto& c : cases) {
    writeData("{\"fallScore\": " + std::to_string(c.stored) + "}");
    startOnGround();
    FallGame& g = game();
    EXPECT_EQ(num("@finalScore.alpha"), 0);
    EXPECT_EQ(num("@newBest.alpha"), 0);
    g.life = 1;
    g.score = c.score;
    dropOnHero(g.nerdPool.items[1]);
    frames(2);
    ASSERT_TRUE(g.isOver);
    EXPECT_EQ(std::get<std::string>(*probe("@finalScore.text")), "SCORE " + std::to_string(c.score));
    EXPECT_EQ(std::get<std::string>(*probe("@bestScore.text")), c.best) << c.stored;
    EXPECT_EQ(num("@newBest.alpha"), c.newBest ? 1 : 0) << c.stored << " vs " << c.score;
  }
}

// Walking on and on past either edge, all of the hero stays inside the field: he wraps
// before the cabinet's sides could cover any of him.
TEST_F(FallTest, TheHeroWrapsWhereAllOfHimShows) {
  for (const char* button : {"right", "left"}) {
    screenSize(kScreenShapes[2].width, kScreenShapes[2].height);
    startOnGround();
    FallGame& g = game();
    hold(button, 1);
    double lastX = num("@player.x");
    int wraps = 0;
    // A crossing runs from about 30 to 487, some 66 frames at 7 a frame, so 160 frames hold at
    // least two wraps.
    for (int i = 0; i < 160; ++i) {
      // Lives and field are reset every frame, as a game that ended would stop the walk and leave
      // too few wraps to check.
      g.life = 3;
      quiet();
      frames(1);
      const engine::Rect r = g.player->contentBounds();
      EXPECT_GE(r.xMin, -0.01f) << button << " frame " << i;
      EXPECT_LE(r.xMax, engine::kContentWidth + 0.01f) << button << " frame " << i;
      const double x = num("@player.x");
      // A walking step changes x by 7 and a wrap by about 450, so 100 tells them apart clearly.
      if (std::fabs(x - lastX) > 100) ++wraps;
      lastX = x;
    }
    EXPECT_GE(wraps, 2) << button;
  }
}

TEST_F(FallTest, NothingIsCreatedWhileTheGameRuns) {
  startOnGround(11);
  FallGame& g = game();
  const size_t bodies = g.world->bodyCount();
  const size_t pictures = g.view.numChildren();
  EXPECT_EQ(bodies, 1u + 1u + 3u + 2u + 2u + 2u) << "ground, hero, three pools, two pickups";
  hold("right", 1);
  int appeared = 0;
  // Up to 20 seconds, with hits, pickups and appearances left to happen as they would in play.
  for (int i = 0; i < 600 && g.isRunning; ++i) {
    g.life = 3;  // keep playing
    frames(1);
    // Adds one for each screen alive in each frame, so it is not a number of appearances; it only
    // proves that the pools were in use.
    for (const Obstacle& o : g.screenPool.items) appeared += o.isAlive;
  }
  EXPECT_GT(appeared, 0) << "things did fall";
  EXPECT_EQ(g.world->bodyCount(), bodies);
  EXPECT_EQ(g.view.numChildren(), pictures);
}

}  // namespace
}  // namespace brunt::test
