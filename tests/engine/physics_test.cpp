// The physics world in content units: landing on the ground, sensors, contacts with a body
// at rest, pause and stop, collision filters, polygon fixtures, impulses and the scale that
// makes the free-fall game's numbers work.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/physics.hpp"

using namespace brunt::engine;

namespace {

// The free-fall field: gravity 20 downwards, a ground whose top edge is at y = 331.
constexpr float kGroundTop = 331;

// Fixture with a static ground and three records: contacts told to the world's handler as "a+b",
// contacts told to a dropped body as "self>other", and the log lines written meanwhile. Tests that
// need another ground or filter build a world of their own beside it.
struct World : ::testing::Test {
  World() {
    // The sink is a plain function with a user pointer, so the lambda captures nothing and gets
    // the fixture through self.
    log::setSink([](LogLevel, std::string_view m, void* self) { static_cast<World*>(self)->lines.emplace_back(m); },
                 this);
    BodyDef g;
    g.type = BodyType::Static;
    g.x = 256;
    // The position is the centre of the box: half of 56 below kGroundTop puts the upper edge at
    // 331.
    g.y = kGroundTop + 28;
    g.name = "ground";
    FixtureDef f = FixtureDef::box(512, 56);
    f.friction = 10;
    g.fixtures = {f};
    ground = world.addBody(g);
    world.setContactHandler([this](Body& a, Body& b) { worldContacts.push_back(a.name + "+" + b.name); });
  }
  // The sink holds a pointer to this fixture. It is taken away before the members are destroyed,
  // so nothing logged while the world goes down can reach lines after it is gone.
  ~World() override { log::setSink(nullptr, nullptr); }

  // Adds a box centred at (x, y) that falls under the world's gravity and records its own
  // contacts. The handler captures the fixture, and a test may replace it through the returned
  // pointer.
  Body* dropBox(std::string name, float x, float y, float w, float h, bool allowSleep = true) {
    BodyDef d;
    d.x = x;
    d.y = y;
    d.name = std::move(name);
    d.allowSleep = allowSleep;
    d.fixtures = {FixtureDef::box(w, h)};
    Body* b = world.addBody(d);
    b->onCollision = [this](Body& self, Body& other) { bodyContacts.push_back(self.name + ">" + other.name); };
    return b;
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) world.step();
  }
  // Matches any part of a line, so tests name only the telling words of a message.
  bool logged(const std::string& text) const {
    for (const auto& l : lines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }

  PhysicsWorld world{Vec2{0, 20}};
  Body* ground = nullptr;
  std::vector<std::string> worldContacts, bodyContacts, lines;
};

TEST_F(World, AFallingBoxLandsOnTheGroundAndReportsOneBeginContact) {
  Body* box = dropBox("box", 256, 100, 40, 40);
  int landedAt = -1;
  for (int i = 1; i <= 90; ++i) {
    world.step();
    // Keeps the first step with a contact. The loop runs on to 90 steps, so a box reported again
    // while it rests would show up as a second entry.
    if (landedAt < 0 && !worldContacts.empty()) landedAt = i;
  }
  EXPECT_EQ(worldContacts, (std::vector<std::string>{"ground+box"}));
  EXPECT_EQ(bodyContacts, (std::vector<std::string>{"box>ground"})) << "the ground has no handler of its own";
  // 211 units (7 m) at 20 m/s² take about 0.84 s, 25 ticks.
  EXPECT_NEAR(landedAt, 25, 2);
  // At rest on the ground (the solver keeps a skin of about a third of a unit).
  EXPECT_NEAR(box->position().y, kGroundTop - 20, 1.0f);
  EXPECT_EQ(box->linearVelocity().y, 0.0f);
}

TEST_F(World, ReportsComeAfterTheStepSoHandlersMayChangeTheWorld) {
  Body* box = dropBox("box", 256, 100, 40, 40);
  Body* added = nullptr;
  box->onCollision = [&](Body& self, Body&) {
    // The box is put back in the air below and may land again within the 60 steps; only the first
    // contact may add a body.
    if (added) return;
    added = world.addBody(BodyDef{});  // the solver refuses this while it runs
    self.setPosition(100, 100);
  };
  steps(60);
  ASSERT_NE(added, nullptr);
  // The ground, the box and the added body.
  EXPECT_EQ(world.bodyCount(), 3u);
  EXPECT_EQ(world.find(added->id()), added);
}

TEST_F(World, ASensorReportsAndPushesNothing) {
  BodyDef s;
  s.type = BodyType::Static;
  s.x = 256;
  s.y = 200;
  s.name = "heart";
  s.fixtures = {FixtureDef::sensorBox(30, 24)};
  world.addBody(s);
  Body* box = dropBox("box", 256, 100, 40, 40);
  // Enough steps to pass the sensor at y 200 but too few for the ground, which takes about 25 from
  // this height; so the sensor is the only contact in the list.
  steps(22);
  EXPECT_EQ(bodyContacts, (std::vector<std::string>{"box>heart"}));
  EXPECT_GT(box->position().y, 230) << "it fell on through the sensor";
}

TEST_F(World, AStaticBodyMovedOntoABodyAtRestReportsOnlyWhenItMayNotSleep) {
  struct Case {
    bool allowSleep;
    size_t contacts;
  } cases[] = {{false, 1}, {true, 0}};
  for (const auto& c : cases) {
    // A fresh world for each case, so that no state of the previous hero carries over.
    PhysicsWorld w{Vec2{0, 20}};
    BodyDef g;
    g.type = BodyType::Static;
    g.x = 256;
    g.y = kGroundTop + 28;
    g.fixtures = {FixtureDef::box(512, 56)};
    w.addBody(g);
    BodyDef h;
    h.x = 256;
    // Half of the 80 units of height above the ground's edge: the hero starts standing and has
    // nothing to fall.
    h.y = kGroundTop - 40;
    h.allowSleep = c.allowSleep;
    h.fixedRotation = true;
    h.fixtures = {FixtureDef::box(40, 80)};
    Body* hero = w.addBody(h);
    for (int i = 0; i < 90; ++i) w.step();  // long enough to fall asleep when allowed
    // The case means something only if the hero really sleeps, or really stays awake, before the
    // obstacle arrives.
    ASSERT_EQ(hero->isAwake(), !c.allowSleep);

    BodyDef o;
    o.type = BodyType::Static;
    o.x = 256;
    // Parked far above the hero, to be moved into place below.
    o.y = -500;
    o.fixtures = {FixtureDef::sensorBox(40, 42)};
    Body* screen = w.addBody(o);
    size_t contacts = 0;
    // The comparison adds 1 for the obstacle and 0 for the ground.
    hero->onCollision = [&](Body&, Body& other) { contacts += &other == screen; };
    // Falling by position, as the free-fall game moves its obstacles.
    for (float y = 150; y < 320; y += 10) {
      // The hero's top is near y 251 and the obstacle reaches 21 below its centre, so they overlap
      // from about y 240 on. The remaining positions up to 310 keep overlapping and must not count
      // as new contacts.
      screen->setPosition(256, y);
      w.step();
    }
    EXPECT_EQ(contacts, c.contacts) << "allowSleep " << c.allowSleep;
  }
}

TEST_F(World, PauseHoldsEveryBodyAndStopEndsTheSimulation) {
  Body* box = dropBox("box", 256, 100, 40, 40);
  // Five steps leave the box in the air, so a change of position afterwards can be told from
  // resting.
  steps(5);
  const Vec2 at = box->position();
  const int64_t stepped = world.stepCount();
  world.pause();
  EXPECT_FALSE(world.isRunning());
  // Long enough for the box to have landed had the world been running, which gives the empty
  // contact list its meaning.
  steps(30);
  EXPECT_EQ(box->position().y, at.y);
  EXPECT_EQ(world.stepCount(), stepped);
  EXPECT_TRUE(worldContacts.empty()) << "nothing reported while paused";
  world.resume();
  steps(5);
  EXPECT_GT(box->position().y, at.y);

  world.stop();
  const float stoppedAt = box->position().y;
  world.resume();
  // Two seconds of steps would bring the box to the ground if the world ran again.
  steps(60);
  EXPECT_TRUE(world.isStopped());
  EXPECT_EQ(box->position().y, stoppedAt) << "resume does not restart a stopped world";
  EXPECT_TRUE(worldContacts.empty());
}

TEST_F(World, CollisionFiltersDecideWhoMeets) {
  struct Case {
    const char* what;
    // The fields are category, mask and group. In the second case the box's mask 0xFFFD lacks bit
    // 0x0002, the ground's category, so 0xFFFD & 0x0002 is 0 and they pass through each other. A
    // shared group other than 0 decides before the masks: negative never meets, positive always
    // does.
    CollisionFilter box, ground;
    bool meet;
  } cases[] = {
      {"defaults", {}, {}, true},
      {"the ground not in the box's mask", {0x0002, 0xFFFD, 0}, {0x0002, 0xFFFF, 0}, false},
      {"the box not in the ground's mask", {0x0004, 0xFFFF, 0}, {0x0001, 0xFFFB, 0}, false},
      {"same negative group", {0x0001, 0xFFFF, -3}, {0x0001, 0xFFFF, -3}, false},
      {"same positive group beats the masks", {0x0002, 0x0000, 5}, {0x0004, 0x0000, 5}, true},
  };
  for (const auto& c : cases) {
    PhysicsWorld w{Vec2{0, 20}};
    BodyDef g;
    g.type = BodyType::Static;
    g.x = 256;
    g.y = kGroundTop + 28;
    FixtureDef gf = FixtureDef::box(512, 56);
    gf.filter = c.ground;
    g.fixtures = {gf};
    w.addBody(g);
    BodyDef b;
    b.x = 256;
    b.y = 100;
    FixtureDef bf = FixtureDef::box(40, 40);
    bf.filter = c.box;
    b.fixtures = {bf};
    Body* box = w.addBody(b);
    int contacts = 0;
    box->onCollision = [&](Body&, Body&) { ++contacts; };
    for (int i = 0; i < 60; ++i) w.step();
    EXPECT_EQ(contacts, c.meet ? 1 : 0) << c.what;
    // After 60 steps a box that meets the ground lies above its edge, and one that does not has
    // fallen far below it.
    EXPECT_EQ(box->position().y < kGroundTop, c.meet) << c.what;
  }
}

TEST_F(World, PolygonFixturesMustBeConvexWithThreeToEightVertices) {
  struct Case {
    const char* what;
    std::vector<Vec2> vertices;
    const char* error;  // nullptr: accepted
  } cases[] = {
      {"a triangle, clockwise on screen", {{-15, -15}, {15, -15}, {0, 15}}, nullptr},
      {"the same, the other way round", {{0, 15}, {15, -15}, {-15, -15}}, nullptr},
      {"an octagon", {{-5, -12}, {5, -12}, {12, -5}, {12, 5}, {5, 12}, {-5, 12}, {-12, 5}, {-12, -5}}, nullptr},
      {"two vertices", {{0, 0}, {10, 0}}, "3 to 8 vertices"},
      {"nine vertices",
       {{-5, -12}, {5, -12}, {12, -5}, {12, 5}, {5, 12}, {-5, 12}, {-12, 5}, {-12, -5}, {-8, -10}},
       "3 to 8 vertices"},
      {"a dart", {{0, -20}, {20, 20}, {0, 5}, {-20, 20}}, "not convex"},
      {"all on one line", {{0, 0}, {10, 0}, {20, 0}}, "no area"},
  };
  for (const auto& c : cases) {
    // Messages of the case before must not satisfy this one.
    lines.clear();
    BodyDef d;
    d.name = c.what;
    // The good box goes along with every polygon: a count of 2 means the polygon was taken, 1 that
    // it alone was refused and the body kept its other fixture.
    d.fixtures = {FixtureDef::polygon(c.vertices), FixtureDef::box(10, 10)};
    Body* b = world.addBody(d);
    EXPECT_EQ(b->fixtureCount(), c.error ? 1u : 2u) << c.what;
    // The same rule asked without a body: an empty text means the fixture is acceptable.
    const std::string problem = fixtureProblem(FixtureDef::polygon(c.vertices));
    if (c.error) {
      EXPECT_TRUE(logged(c.error)) << c.what;
      EXPECT_NE(problem.find(c.error), std::string::npos) << "checked before any body is made: " << c.what;
    } else {
      EXPECT_EQ(problem, "") << c.what;
    }
  }
  lines.clear();
  BodyDef bad;
  bad.fixtures = {FixtureDef::box(0, 10), FixtureDef::circle(-1)};
  // The body is still made when all its fixtures are refused; it just has none.
  EXPECT_EQ(world.addBody(bad)->fixtureCount(), 0u);
  EXPECT_TRUE(logged("positive width"));
  EXPECT_TRUE(logged("positive radius"));
}

TEST_F(World, APolygonBodyRestsOnItsLowestVertex) {
  // A triangle pointing up, 30 wide at its base 15 below the origin.
  BodyDef d;
  d.x = 100;
  d.y = 200;
  // Without rotation the base stays level, and the origin comes to rest 15 above the ground.
  d.fixedRotation = true;
  d.fixtures = {FixtureDef::polygon({{-15, 15}, {0, -15}, {15, 15}})};
  Body* b = world.addBody(d);
  steps(60);
  EXPECT_NEAR(b->position().y, kGroundTop - 15, 1.0f);
}

TEST_F(World, TheHerosJumpReachesThePickups) {
  // The free-fall hero: a 40 x 80 box, density 0.015, friction 10, no rotation; his jump
  // is an impulse of 0.6 upwards and must lift him by more than 40 units.
  BodyDef h;
  h.x = 256;
  h.y = 192;
  h.fixedRotation = true;
  // Kept awake, as in the test with the moving obstacle, so the zero velocity checked below is not
  // the result of sleep.
  h.allowSleep = false;
  FixtureDef f = FixtureDef::box(40, 80);
  f.density = 0.015f;
  f.friction = 10;
  h.fixtures = {f};
  Body* hero = world.addBody(h);
  steps(60);
  ASSERT_EQ(hero->linearVelocity().y, 0.0f) << "at rest reads exactly 0";
  const float standing = hero->position().y;
  EXPECT_NEAR(standing, kGroundTop - 40, 1.0f);
  // Applied at the body's own position. At 30 units to the metre the box has 3.56 square metres,
  // so its mass is 3.56 * 0.015 = 0.053 kg and 0.6 gives 11.25 m/s. Under gravity 20 that rises
  // 11.25² / 40 = 3.16 m, about 95 units, between the two limits checked below.
  hero->applyLinearImpulse(0, -0.6f, hero->position().x, hero->position().y);
  float top = standing;
  for (int i = 0; i < 60; ++i) {
    world.step();
    // y grows downwards, so the highest point is the smallest y.
    top = std::min(top, hero->position().y);
  }
  EXPECT_GT(standing - top, 40);
  EXPECT_LT(standing - top, 200) << "and stays on the screen";
  EXPECT_NEAR(hero->position().y, standing, 1.0f) << "back on the ground";
}

TEST_F(World, ImpulseAndVelocityAreInTheirUnits) {
  // Without gravity the velocity and the way travelled come from the calls below alone.
  world.setGravity(0, 0);
  BodyDef d;
  d.fixtures = {FixtureDef::box(30, 30)};  // one square metre
  d.fixtures[0].density = 2;
  Body* b = world.addBody(d);
  EXPECT_FLOAT_EQ(b->mass(), 2);
  b->applyLinearImpulse(1, -4);  // N·s on 2 kg: 0.5 and -2 m/s
  // 0.5 m/s at 30 units to the metre is 15 units a second, and -2 m/s is -60.
  EXPECT_FLOAT_EQ(b->linearVelocity().x, 15);
  EXPECT_FLOAT_EQ(b->linearVelocity().y, -60);
  b->setLinearVelocity(30, 0);
  // 30 steps make one second.
  steps(30);
  EXPECT_NEAR(b->position().x, 30, 0.01f) << "30 units a second for one second";
  // The angle is in degrees, as the rotation read back shows.
  b->setTransform(10, 20, 90);
  EXPECT_FLOAT_EQ(b->position().x, 10);
  EXPECT_FLOAT_EQ(b->position().y, 20);
  EXPECT_FLOAT_EQ(b->rotation(), 90);
}

TEST_F(World, ABodyRemovedDuringTheReportsIsGoneAfterThem) {
  Body* a = dropBox("a", 200, 100, 40, 40);
  Body* b = dropBox("b", 200, 200, 40, 40);
  // Taken now, because b must not be used as a pointer once it has been removed.
  const uint64_t bId = b->id();
  int worldReports = 0;
  world.setContactHandler([&](Body&, Body&) { ++worldReports; });
  // Whoever is told first removes the other: the rest of that report is skipped.
  a->onCollision = [&](Body& self, Body& other) {
    if (other.name == "b") world.removeBody(&other);
    (void)self;
  };
  b->onCollision = [&](Body& self, Body& other) {
    // Here b removes itself, while the handler of a removes b as the other body; so b is the one
    // to go whichever of them is told first.
    if (other.name == "a") world.removeBody(&self);
  };
  steps(30);
  EXPECT_EQ(world.find(bId), nullptr);
  EXPECT_EQ(world.bodyCount(), 2u);  // the ground and a
  EXPECT_EQ(worldReports, 1) << "only a's landing on the ground reached the world";
}

// With the engine: one step a tick, the followed picture moves with its body, and a body
// whose picture is gone leaves the world.
TEST(PhysicsWithEngine, StepsOnEveryTickAndMovesTheObjectsItFollows) {
  EngineConfig config;
  // A data folder of its own: one user at a time, and other test runs may share /tmp.
  std::string pattern = (std::filesystem::temp_directory_path() / "brunt-physics-XXXXXX").string();
  // mkdtemp replaces the X's in the string itself, so pattern holds the real folder name
  // afterwards.
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  config.dataDir = pattern;
  config.assetRoot = "/nonexistent";
  Engine engine(config, makeNullBackend({}), nullptr);
  auto& display = engine.display();
  Group* view = display.newGroup(display.stage());
  view->x = 10;  // the picture's parent is offset: positions go through it
  Image* crate = display.newImage(*view, "crate.png", 40, 40);
  // 246 inside a parent shifted by 10 is 256 in content units, the middle of the ground.
  crate->x = 246;
  crate->y = 90;
  // Held by pointer so that the test can destroy the world while the engine lives on.
  auto world = std::make_unique<PhysicsWorld>(engine, Vec2{0, 20});
  BodyDef ground;
  ground.type = BodyType::Static;
  ground.x = 256;
  ground.y = kGroundTop + 28;
  ground.fixtures = {FixtureDef::box(512, 56)};
  world->addBody(ground);
  BodyDef d;
  d.fixtures = {FixtureDef::box(40, 40)};
  // The definition carries no position; the crate passed along supplies it and is then moved with
  // the body.
  Body* body = world->addBody(d, crate);
  EXPECT_FLOAT_EQ(body->position().x, 256) << "taken from the picture, in content units";
  EXPECT_FLOAT_EQ(body->position().y, 90);

  // Two seconds, well past the landing after about 25 steps.
  for (int i = 0; i < 60; ++i) engine.tick(false);
  EXPECT_EQ(world->stepCount(), 60);
  EXPECT_NEAR(crate->y, kGroundTop - 20, 1.0f);
  EXPECT_FLOAT_EQ(crate->y, body->position().y);
  // The body is in content units and the picture in its parent's, so the offset of 10 has to be
  // added back.
  EXPECT_FLOAT_EQ(crate->x + view->x, body->position().x);

  body->setPosition(100, 50);  // moved by position: the picture goes along at once
  // 100 in content units less the parent's 10.
  EXPECT_FLOAT_EQ(crate->x, 90);
  EXPECT_FLOAT_EQ(crate->y, 50);

  world->pause();
  for (int i = 0; i < 10; ++i) engine.tick(false);
  // The ten ticks went by without a step, and the picture stayed where it was put.
  EXPECT_EQ(world->stepCount(), 60);
  EXPECT_FLOAT_EQ(crate->y, 50);
  world->resume();

  crate->removeSelf();
  engine.tick(false);
  EXPECT_EQ(world->bodyCount(), 1u) << "only the ground is left";
  // Destroyed before the engine; the tick after it would reach into freed memory if the engine
  // still called the world.
  world.reset();
  engine.tick(false);  // the world is off the engine's ticks
  std::error_code ec;
  // With an error code the removal does not throw, so a failed clean-up does not fail the test.
  std::filesystem::remove_all(config.dataDir, ec);
}

}  // namespace
