#pragma once
// A rigid-body world in content units: x right, y down, rotation in degrees clockwise,
// just like the display. Underneath, 30 content units make one metre of the simulation
// (kUnitsPerMetre); gravity, density, friction, bounce and impulses are given in the
// simulation's own units (m/s², kg/m², N·s), positions, sizes, vertices and velocities in
// content units (velocities per second).
//
// The world steps once per engine tick by 1/30 s, after the frame listeners. Contacts that
// began during a step are reported after it, never from inside the solver, so a handler
// may move, add or remove bodies freely. Reports go first to the two bodies' own handlers
// (the first body, then the second), then to the world's handler.
//
// A body can follow a display object: after every step the object's x, y and rotation
// are set from the body (the body's origin is the object's anchor point). A body that is
// moved by position (setTransform) moves its object with it. When the object is gone the
// body is removed before the next step.
//
// A body at rest falls asleep and stops reporting contacts with bodies moved onto it;
// bodies that must report contacts at rest are made with allowSleep = false.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/display.hpp"
#include "engine/geometry.hpp"

class b2Body;
class b2World;

namespace brunt::engine {

class Engine;

inline constexpr float kUnitsPerMetre = 30;
inline constexpr float kPhysicsStep = 1.0f / 30;

// Which fixtures meet: two fixtures collide when each one's category is in the other's
// mask, unless they share a group index (positive: always collide, negative: never).
struct CollisionFilter {
  uint16_t categoryBits = 0x0001;
  uint16_t maskBits = 0xFFFF;
  int16_t groupIndex = 0;
};

enum class FixtureShape { Box, Polygon, Circle };

struct FixtureDef {
  FixtureShape shape = FixtureShape::Box;
  float width = 0, height = 0;   // Box: centred on the body origin plus (offsetX, offsetY)
  float offsetX = 0, offsetY = 0;  // Box and Circle
  std::vector<Vec2> vertices;      // Polygon: convex, 3 to 8 vertices about the body origin
  float radius = 0;                // Circle
  float density = 1, friction = 0.3f, bounce = 0;
  bool isSensor = false;           // reports contacts, pushes nothing
  CollisionFilter filter;

  static FixtureDef box(float w, float h) {
    FixtureDef f;
    f.width = w;
    f.height = h;
    return f;
  }
  static FixtureDef sensorBox(float w, float h) {
    FixtureDef f = box(w, h);
    f.isSensor = true;
    return f;
  }
  static FixtureDef polygon(std::vector<Vec2> points) {
    FixtureDef f;
    f.shape = FixtureShape::Polygon;
    f.vertices = std::move(points);
    return f;
  }
  static FixtureDef circle(float r) {
    FixtureDef f;
    f.shape = FixtureShape::Circle;
    f.radius = r;
    return f;
  }
};

// Why the world would leave this fixture out of a body (a polygon that is not convex, has
// fewer than 3 or more than 8 vertices, or no area; a box or circle without size), or the
// empty text when it can be built. Lets data that describes fixtures be checked on load.
std::string fixtureProblem(const FixtureDef& def);

// Static bodies never move by themselves (the game moves them by position); dynamic ones
// fall, bounce and are pushed.
enum class BodyType { Static, Dynamic };

struct BodyDef {
  BodyType type = BodyType::Dynamic;
  float x = 0, y = 0;    // content units; a followed object's position is taken instead
  float rotation = 0;    // degrees clockwise; likewise
  bool fixedRotation = false;
  bool allowSleep = true;
  std::vector<FixtureDef> fixtures;
  std::string name;
};

class Body;
// `self` is the body whose handler runs, `other` the one it touched.
using BodyContactHandler = std::function<void(Body& self, Body& other)>;
using WorldContactHandler = std::function<void(Body& a, Body& b)>;

class Body {
 public:
  Body(const Body&) = delete;
  Body& operator=(const Body&) = delete;

  uint64_t id() const { return id_; }
  BodyType type() const { return type_; }
  std::string name;
  // Called when a contact of this body with another begins (after the step).
  BodyContactHandler onCollision;

  Vec2 position() const;
  float rotation() const;  // degrees clockwise
  // Moves the body (and its object) at once; velocities are kept.
  void setTransform(float x, float y, float rotationDeg);
  void setPosition(float x, float y) { setTransform(x, y, rotation()); }
  // Content units per second. Components below 0.001 units/s read as exactly 0, so a
  // body at rest on the ground reports a vertical velocity of 0.
  Vec2 linearVelocity() const;
  void setLinearVelocity(float vx, float vy);
  // An impulse in N·s at a point (content coordinates), or at the centre of mass.
  void applyLinearImpulse(float ix, float iy, float atX, float atY);
  void applyLinearImpulse(float ix, float iy);
  float mass() const;  // kg
  bool isAwake() const;
  size_t fixtureCount() const { return fixtures_; }
  // The display object the body moves, or null.
  DisplayObject* object() const { return object_.lock().get(); }

 private:
  friend class PhysicsWorld;
  Body(uint64_t id, BodyType type, b2Body* body) : id_(id), type_(type), body_(body) {}
  void syncObject();
  uint64_t id_;
  BodyType type_;
  b2Body* body_;
  std::weak_ptr<DisplayObject> object_;
  bool following_ = false;
  size_t fixtures_ = 0;
  bool dead_ = false;
};

class PhysicsWorld {
 public:
  // A world that steps with the engine's ticks, running from the start.
  PhysicsWorld(Engine& engine, Vec2 gravity);
  // A world stepped by calling step() (tools and tests).
  explicit PhysicsWorld(Vec2 gravity);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void setGravity(float gx, float gy);  // m/s²
  Vec2 gravity() const;

  // Adds a body with its fixtures. Fixtures that cannot be built (a polygon that is not
  // convex, has fewer than 3 or more than 8 vertices, or no area; a box or circle without
  // size) are left out with an error in the log. With `follow`, the body takes the
  // object's position and rotation now and moves it from then on.
  Body* addBody(const BodyDef& def, DisplayObject* follow = nullptr);
  // Removes the body; inside a contact report the removal takes effect after it.
  void removeBody(Body* body);
  Body* find(uint64_t id) const;
  size_t bodyCount() const;

  void setContactHandler(WorldContactHandler handler) { onContact_ = std::move(handler); }

  // Paused, the world keeps every body where it is and reports nothing.
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  // Ends the simulation for good: no more steps nor reports (resume does not restart it).
  // The bodies stay readable until the world is destroyed.
  void stop();
  bool isRunning() const { return !paused_ && !stopped_; }
  bool isStopped() const { return stopped_; }

  // One step of 1/30 s, then the followed objects move, then the contacts are reported.
  // Does nothing while paused or stopped.
  void step();
  int64_t stepCount() const { return steps_; }

 private:
  class ContactRecorder;
  struct Began {
    uint64_t a, b;
  };
  void deliverContacts();
  void removeNow(uint64_t id);
  void sweepOrphans();
  std::function<void()> unhook_;  // takes the world off the engine's ticks
  std::unique_ptr<b2World> world_;
  std::unique_ptr<ContactRecorder> recorder_;
  std::unordered_map<uint64_t, std::unique_ptr<Body>> bodies_;
  std::vector<uint64_t> order_;  // bodies in the order added, for deterministic syncing
  std::vector<Began> began_;
  WorldContactHandler onContact_;
  uint64_t nextId_ = 1;
  int64_t steps_ = 0;
  bool paused_ = false, stopped_ = false, delivering_ = false;
};

}  // namespace brunt::engine
