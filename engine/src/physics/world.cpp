// The world: bodies, the step once per tick, and the contact reports after it.
#include <box2d/box2d.h>

#include <algorithm>
#include <numbers>

#include "engine/log.hpp"
#include "engine/physics.hpp"
#include "src/physics/fixture_shapes.hpp"

namespace brunt::engine {

namespace {
constexpr int32 kVelocityIterations = 8;
constexpr int32 kPositionIterations = 3;

// The id that addBody stored in the Box2D body's user data.
uint64_t idOf(b2Fixture* fixture) { return fixture->GetBody()->GetUserData().pointer; }
}  // namespace

// Notes the contacts that begin; the world reports them once the step is over.
class PhysicsWorld::ContactRecorder : public b2ContactListener {
 public:
  explicit ContactRecorder(std::vector<Began>& out) : out_(out) {}
  // Box2D calls this inside Step, when the world is locked and bodies can be neither made nor
  // destroyed. So it only notes ids, and ids rather than pointers let deliverContacts find out
  // that a body has gone since.
  void BeginContact(b2Contact* contact) override {
    out_.push_back({idOf(contact->GetFixtureA()), idOf(contact->GetFixtureB())});
  }

 private:
  std::vector<Began>& out_;
};

PhysicsWorld::PhysicsWorld(Vec2 gravity)
    : world_(std::make_unique<b2World>(b2Vec2(gravity.x, gravity.y))),
      recorder_(std::make_unique<ContactRecorder>(began_)) {
  world_->SetContactListener(recorder_.get());
}

// The hook goes first, because the engine's step callback holds a pointer to this world. The
// listener is detached before the members are destroyed, so Box2D cannot call a recorder that no
// longer exists.
PhysicsWorld::~PhysicsWorld() {
  if (unhook_) unhook_();
  world_->SetContactListener(nullptr);
}

void PhysicsWorld::setGravity(float gx, float gy) { world_->SetGravity({gx, gy}); }

Vec2 PhysicsWorld::gravity() const {
  const b2Vec2 g = world_->GetGravity();
  return {g.x, g.y};
}

// With an object to follow, its place (taken to content space through its parent) and its rotation
// replace those in the definition. A fixture that cannot be built is logged and left out, but the
// body is still made. The world owns the body; the returned pointer is valid until the body is
// removed.
Body* PhysicsWorld::addBody(const BodyDef& def, DisplayObject* follow) {
  Vec2 at{def.x, def.y};
  float rotation = def.rotation;
  if (follow) {
    at = follow->parent() ? follow->parent()->localToContent({follow->x, follow->y}) : Vec2{follow->x, follow->y};
    rotation = follow->rotation;
  }
  b2BodyDef bd;
  bd.type = def.type == BodyType::Dynamic ? b2_dynamicBody : b2_staticBody;
  bd.position = physics::toMetres(at.x, at.y);
  bd.angle = rotation * std::numbers::pi_v<float> / 180.0f;
  bd.fixedRotation = def.fixedRotation;
  bd.allowSleep = def.allowSleep;
  const uint64_t id = nextId_++;
  bd.userData.pointer = static_cast<uintptr_t>(id);
  b2Body* raw = world_->CreateBody(&bd);

  auto body = std::unique_ptr<Body>(new Body(id, def.type, raw));
  body->name = def.name;
  for (size_t i = 0; i < def.fixtures.size(); ++i) {
    std::string why;
    if (physics::addFixture(*raw, def.fixtures[i], why))
      ++body->fixtures_;
    else
      log::error("physics: body '" + def.name + "' fixture " + std::to_string(i + 1) + " left out: " + why);
  }
  if (follow) {
    body->object_ = follow->weak_from_this();
    body->following_ = true;
  }
  Body* out = body.get();
  bodies_.emplace(id, std::move(body));
  // Ids are kept in the order of creation, which is the order step() syncs the bodies in.
  order_.push_back(id);
  return out;
}

// The pointer must still be valid, as its id is read here. Comparing the address as well as the id
// leaves alone a body of another world that has the same id.
void PhysicsWorld::removeBody(Body* body) {
  if (!body) return;
  auto it = bodies_.find(body->id());
  if (it == bodies_.end() || it->second.get() != body) return;
  if (delivering_) {
    body->dead_ = true;  // its handler may be running: freed after the reports
    return;
  }
  removeNow(body->id());
}

// The solver's body is destroyed first, while the wrapper that holds its pointer still exists.
void PhysicsWorld::removeNow(uint64_t id) {
  auto it = bodies_.find(id);
  if (it == bodies_.end()) return;
  world_->DestroyBody(it->second->body_);
  bodies_.erase(it);
  order_.erase(std::remove(order_.begin(), order_.end(), id), order_.end());
}

// A body removed during the reports counts as gone at once, though it is freed only after them.
Body* PhysicsWorld::find(uint64_t id) const {
  auto it = bodies_.find(id);
  return it == bodies_.end() || it->second->dead_ ? nullptr : it->second.get();
}

size_t PhysicsWorld::bodyCount() const {
  return static_cast<size_t>(std::count_if(bodies_.begin(), bodies_.end(), [](const auto& b) { return !b.second->dead_; }));
}

// Clearing the hook after the call keeps the destructor from unhooking twice. Called from a
// contact handler, this also ends the reports still waiting.
void PhysicsWorld::stop() {
  stopped_ = true;
  began_.clear();
  if (unhook_) {
    unhook_();
    unhook_ = nullptr;
  }
}

void PhysicsWorld::sweepOrphans() {
  // Collected first, because removeNow changes order_ while this loop walks it.
  std::vector<uint64_t> gone;
  for (uint64_t id : order_) {
    const Body& b = *bodies_.at(id);
    // following_ is needed: a body made without an object has an expired pointer too, and must
    // stay.
    if (b.following_ && b.object_.expired()) gone.push_back(id);
  }
  for (uint64_t id : gone) removeNow(id);
}

// Orphans leave before the solver runs, so they cannot collide once more. Objects are synced
// before the reports, so handlers see them where this step put them.
void PhysicsWorld::step() {
  if (paused_ || stopped_) return;
  sweepOrphans();
  began_.clear();
  world_->Step(kPhysicsStep, kVelocityIterations, kPositionIterations);
  ++steps_;
  for (uint64_t id : order_) bodies_.at(id)->syncObject();
  deliverContacts();
}

void PhysicsWorld::deliverContacts() {
  if (began_.empty()) return;
  // Handlers may add bodies or contacts may be reported again on the next step: work on a copy.
  std::vector<Began> reports;
  reports.swap(began_);
  delivering_ = true;
  for (const Began& c : reports) {
    // Each contact is told to a's handler, then b's, then the world's. Both bodies are looked up
    // again every time, since the call before may have removed one: if a's handler removes b, the
    // other two calls are skipped.
    for (int side = 0; side < 3; ++side) {
      if (stopped_) break;
      Body* a = find(c.a);
      Body* b = find(c.b);
      if (!a || !b) break;
      if (side == 0 && a->onCollision) a->onCollision(*a, *b);
      if (side == 1 && b->onCollision) b->onCollision(*b, *a);
      if (side == 2 && onContact_) onContact_(*a, *b);
    }
  }
  delivering_ = false;
  std::vector<uint64_t> dead;
  for (const auto& [id, b] : bodies_)
    if (b->dead_) dead.push_back(id);
  // Sorted so that removal goes by id, whatever order the map yields.
  std::sort(dead.begin(), dead.end());
  for (uint64_t id : dead) removeNow(id);
}

}  // namespace brunt::engine
