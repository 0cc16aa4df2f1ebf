// A new BruntFall game: the world, the hero, the three pools of falling things, the two
// pickups, the ground and every picture and control, back to front. All bodies follow
// their pictures, so moving a body by position moves what the player sees.
#include <string>

#include "engine/log.hpp"
#include "game/common/goal_unlock.hpp"
#include "game/data/progress.hpp"
#include "game/common/scene_support.hpp"
#include "game/minigames/bruntfall_game.hpp"
#include "game/minigames/outline_set.hpp"

namespace brunt::game {

namespace {

constexpr const char* kDir = "minigame/bruntfall/";
constexpr float kGroundTop = 331;
constexpr float kGroundPictureTop = 329;
// The words over the dim: "PAUSED" above the resume button; at the end, from the top, a new
// best, the score, "GAME OVER" (at 170), the two buttons (at 215) and the best.
constexpr float kPausedY = 140;
constexpr float kNewBestY = 80, kFinalScoreY = 126, kBestY = 252;
const TextStyle kWordsText{"PixelSix", 32, {1, 1, 1, 1}};
const TextStyle kFinalText{"PixelSix", 28, {1, 0.83f, 0.36f, 1}};
const TextStyle kBestText{"PixelSix", 22, {1, 1, 1, 1}};
const TextStyle kNewBestText{"PixelSix", 26, {1, 0.35f, 0.6f, 1}};

std::string asset(const char* file) { return std::string(kDir) + file; }

engine::Image* image(FallGame& g, const std::string& path, float w, float h, float x, float y, const char* name,
                     engine::Pin pin = {}) {
  return g.place.image(name, path, w, h, {.x = x, .y = y, .pin = pin});
}

engine::Body* staticBody(FallGame& g, engine::DisplayObject* view, const char* bodyName,
                         std::vector<engine::FixtureDef> fixtures) {
  engine::BodyDef d;
  d.type = engine::BodyType::Static;
  d.name = bodyName;
  d.fixtures = std::move(fixtures);
  return g.world->addBody(d, view);
}

// The outline of a body from the set, or (a set without it) a sensor box of the picture,
// so a broken set still gives a playable game.
std::vector<engine::FixtureDef> outline(const OutlineSet* set, const char* body, float w, float h) {
  if (set && !set->get(body).empty()) return set->get(body);
  engine::log::error(std::string("bruntfall: no outline \"") + body + "\"; using a box of its picture");
  return {engine::FixtureDef::sensorBox(w, h)};
}

void addObstacle(FallGame& g, ObstaclePool& pool, std::string name, engine::DisplayObject* view,
                 std::vector<engine::FixtureDef> fixtures) {
  // Every obstacle starts waiting at (0, -500), not alive.
  view->x = 0;
  view->y = -500;
  Obstacle o;
  o.name = std::move(name);
  o.view = view;
  o.body = staticBody(g, view, "obstacle", std::move(fixtures));
  pool.items.push_back(std::move(o));
}

void buildHero(FallGame& g) {
  SheetChoice sheet = loadSheet(g.engine, asset("spriteBrunt8bit3.png"), static_cast<int>(kHeroFrameW), 79, 6);
  g.heroSheet = sheet.sheet;
  g.spriteScale = sheet.spriteScale;
  // The jump pose is held on its first frame: the sequence never plays on.
  g.player = g.engine.display().newSprite(g.view, {{sheet.sheet, 1, 6}},
                                          {{"idle", 1, 1, 200, 0}, {"walk", 2, 4, 300, 0}, {"jump", 6, 1, 500, 1}});
  g.player->name = "player";
  g.player->scale(sheet.spriteScale, sheet.spriteScale);
  g.player->x = 256;
  g.player->y = 192;
  g.player->setSequence("idle");
  g.player->play();

  engine::BodyDef d;
  d.type = engine::BodyType::Dynamic;
  d.name = "player";
  d.fixedRotation = true;
  // A sleeping hero would not notice the obstacles that are moved onto him.
  d.allowSleep = false;
  engine::FixtureDef box = engine::FixtureDef::box(40, 80);
  box.density = 0.015f;
  box.friction = 10;
  box.bounce = 0;
  d.fixtures = {box};
  g.playerBody = g.world->addBody(d, g.player);
}

// Back to front: the cars, the screens, the nerds.
void buildPools(FallGame& g, const OutlineSet* outlines) {
  auto& display = g.engine.display();
  g.carPool = {{}, 0, 550, {0, -250}};
  for (int i = 1; i <= 2; ++i) {
    engine::Image* v = display.newImage(g.view, asset("car.png"), 200, 111);
    v->name = "car" + std::to_string(i);
    v->rotation = 90;  // falls on end
    addObstacle(g, g.carPool, v->name, v, outline(outlines, "car", 200, 111));
  }
  g.screenPool = {{}, 6, 425, {0, -500}};
  for (int i = 1; i <= 3; ++i) {
    engine::Image* v = display.newImage(g.view, asset("screen.png"), 40, 42);
    v->name = "screen" + std::to_string(i);
    addObstacle(g, g.screenPool, v->name, v, {engine::FixtureDef::sensorBox(40, 42)});
  }
  g.nerdPool = {{}, 10, 425, {0, -500}};
  for (int i = 1; i <= 2; ++i) {
    engine::Image* v = display.newImage(g.view, asset(i == 1 ? "nerd_1.png" : "nerd_2.png"), 60, 86);
    v->name = "nerd" + std::to_string(i);
    addObstacle(g, g.nerdPool, v->name, v, outline(outlines, "nerd_1", 60, 86));
  }
}

void buildPickups(FallGame& g, const OutlineSet* outlines) {
  const std::string sheet = asset("coinSheet.png");
  engine::Sprite* coin = g.place.sprite("coin", {sheet, 30, 37, 4, "idle", 1800, 0}, {.x = kParkedX, .y = kPickupY});
  coin->play();
  g.coin.name = "coin";
  g.coin.view = coin;
  g.coin.body = staticBody(g, coin, "Coin", outline(outlines, "heartUpgrade", 30, 37));

  engine::Image* heart = image(g, asset("heartUpgrade.png"), 30, 24, kParkedX, kPickupY, "heart");
  g.heart.name = "heart";
  g.heart.view = heart;
  g.heart.body = staticBody(g, heart, "Heart", {engine::FixtureDef::sensorBox(30, 24)});
}

}  // namespace

void buildFallGame(FallGame& g, const OutlineSet* outlines) {
  auto& display = g.engine.display();
  const auto& screen = g.engine.screen();
  g.world = std::make_unique<engine::PhysicsWorld>(g.engine, engine::Vec2{0, 20});
  g.scoreAchievement = Progress{g.shared.gameData}.won(Achievement::BruntsRising);

  // The ground the hero stands on: an invisible body with its top edge at 331.
  engine::Image* groundBody = image(g, asset("ground.png"), 512, 56, 256, kGroundTop + 28, "ground");
  groundBody->isVisible = false;
  engine::FixtureDef groundBox = engine::FixtureDef::box(512, 56);
  groundBox.friction = 10;
  groundBox.bounce = 0;
  g.ground = staticBody(g, groundBody, "ground", {groundBox});

  image(g, asset("background.png"), 512, 384, 256, 192, "background");
  // The wall stands on the ground, across the lower part of the field.
  image(g, asset("wall.png"), 512, 172, 256, kGroundPictureTop - 86, "wall");
  image(g, asset("ground.png"), 512, 56, 256, kGroundPictureTop + 28, "groundPicture");

  buildHero(g);
  buildPools(g, outlines);
  buildPickups(g, outlines);

  image(g, asset("score.png"), 68, 12, 256, 12, "scoreLabel");
  g.scoreText = display.newText(g.view, "0", 256, 34, "PixelSix", 25);
  g.scoreText->name = "scoreText";
  g.scoreText->color = {1, 0.83f, 0.36f, 1};
  g.scoreText->align = engine::TextAlign::Center;

  // The cabinet's sides, just outside the field (seen on wide screens).
  image(g, asset("arcadeBorder.png"), 128, 384, -64, 192, "borderLeft");
  engine::Image* borderRight = image(g, asset("arcadeBorder.png"), 128, 384, engine::kContentWidth + 64, 192,
                                     "borderRight");
  borderRight->xScale = -1;

  std::vector<std::string> gauge;
  for (const char* f : {"life_04.png", "life_03.png", "life_02.png", "life_01.png"})
    gauge.push_back(frameFile(g.engine, asset(f)));
  g.lifeGauge = display.newFrameList(g.view, gauge, 92, 26);
  g.lifeGauge->name = "lifeGauge";
  g.lifeGauge->x = 10 + 46;
  g.lifeGauge->y = 10 + 13;
  g.lifeGauge->setFrame(1);

  // The jump arrow points up; the two walking arrows sit in the screen's bottom-left corner.
  g.up = image(g, asset("leftx.png"), 70, 50, engine::kContentWidth - 33, engine::kContentHeight - 43, "up");
  g.up->rotation = 90;
  // The walking arrows and the pause keep to their corners when the window changes.
  using engine::HEdge;
  using engine::VEdge;
  g.left = image(g, asset("leftx.png"), 70, 50, screen.leftEdge() + 42, screen.bottomEdge() - 32, "left",
                 {HEdge::Left, 42, VEdge::Bottom, -32});
  g.right = image(g, asset("leftx.png"), 70, 50, g.left->x + 78, g.left->y, "right",
                  {HEdge::Left, 42 + 78, VEdge::Bottom, -32});
  g.right->xScale = -1;

  // The pause and the end dim everything behind their words and buttons, the cabinet's
  // sides included, as far as any screen shows.
  g.dim = g.place.rect("dim", engine::kWidestContent, engine::kContentHeight, {0, 0, 0, 1},
                       {.x = engine::kContentWidth / 2, .y = engine::kContentHeight / 2});
  g.dim->alpha = 0;
  g.pausedText = g.place.text("pausedText", "PAUSED", kWordsText, {.x = 256, .y = kPausedY});
  g.btResume = image(g, asset("bt_resume.png"), 46, 46, engine::kContentWidth / 2, engine::kContentHeight / 2,
                     "btResume");
  g.btResume->alpha = 0;
  const engine::Pin corner{HEdge::Right, -29, VEdge::Top, 29};
  g.btPause = image(g, asset("bt_pause.png"), 46, 46, screen.rightEdge() - 29, screen.topEdge() + 29, "btPause", corner);
  g.btQuit = image(g, asset("bt_quit.png"), 45, 45, g.btPause->x, g.btPause->y, "btQuit", corner);
  g.btQuit->alpha = 0;
  g.gameOver = image(g, asset("gameover.png"), 269, 29, 256, 170, "gameOver");
  g.replay = image(g, asset("replay.png"), 123, 19, 256 + 72, 215, "replay");
  g.btQuit2 = image(g, asset("quit.png"), 85, 19, 256 - 72, 215, "btQuit_2");
  g.newBest = g.place.text("newBest", "NEW BEST!", kNewBestText, {.x = 256, .y = kNewBestY});
  g.finalScore = g.place.text("finalScore", "", kFinalText, {.x = 256, .y = kFinalScoreY});
  g.bestScore = g.place.text("bestScore", "", kBestText, {.x = 256, .y = kBestY});
  for (engine::DisplayObject* o : {g.gameOver, g.replay, g.btQuit2, static_cast<engine::DisplayObject*>(g.pausedText),
                                   static_cast<engine::DisplayObject*>(g.newBest),
                                   static_cast<engine::DisplayObject*>(g.finalScore),
                                   static_cast<engine::DisplayObject*>(g.bestScore)})
    o->alpha = 0;
  g.goalUnlock = placeGoalUnlock(g.place);

  auto& audio = g.engine.audio();
  g.sounds.music = audio.loadStream("music/retro.mp3");
  g.sounds.hit = audio.loadSound("sound/bruntfall/hit.wav");
  g.sounds.coin = audio.loadSound("sound/bruntfall/coin.wav");
  g.sounds.jump = audio.loadSound("sound/bruntfall/jump.wav");
  g.sounds.heart = audio.loadSound("sound/bruntfall/heart.wav");
  g.sounds.gameOver = audio.loadSound("sound/bruntfall/gameover.wav");

  // Contacts: the hero's own (pickups and obstacles) and the world's (the ground).
  FallGame* game = &g;
  g.playerBody->onCollision = [game](engine::Body&, engine::Body& other) { playerCollision(*game, other); };
  g.world->setContactHandler([game](engine::Body& a, engine::Body& b) { onCollision(*game, a, b); });
}

}  // namespace brunt::game
