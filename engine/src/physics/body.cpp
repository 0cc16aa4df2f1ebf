// A body of the world, seen in content units.
#include <box2d/box2d.h>

#include <cmath>
#include <numbers>

#include "engine/physics.hpp"
#include "src/physics/fixture_shapes.hpp"

namespace brunt::engine {

namespace {
constexpr float kDegPerRad = 180.0f / std::numbers::pi_v<float>;
// Slower than this (units per second) is at rest: the solver leaves crumbs behind.
constexpr float kRestSpeed = 0.001f;

float snap(float v) { return std::fabs(v) < kRestSpeed ? 0.0f : v; }
}  // namespace

Vec2 Body::position() const { return physics::toUnits(body_->GetPosition()); }

// y grows downwards in both spaces, so the solver's counter-clockwise angle is clockwise
// on the screen.
float Body::rotation() const { return body_->GetAngle() * kDegPerRad; }

void Body::setTransform(float x, float y, float rotationDeg) {
  body_->SetTransform(physics::toMetres(x, y), rotationDeg / kDegPerRad);
  syncObject();
}

Vec2 Body::linearVelocity() const {
  const Vec2 v = physics::toUnits(body_->GetLinearVelocity());
  return {snap(v.x), snap(v.y)};
}

void Body::setLinearVelocity(float vx, float vy) { body_->SetLinearVelocity(physics::toMetres(vx, vy)); }

void Body::applyLinearImpulse(float ix, float iy, float atX, float atY) {
  body_->ApplyLinearImpulse({ix, iy}, physics::toMetres(atX, atY), true);
}

void Body::applyLinearImpulse(float ix, float iy) { body_->ApplyLinearImpulseToCenter({ix, iy}, true); }

float Body::mass() const { return body_->GetMass(); }

bool Body::isAwake() const { return body_->IsAwake(); }

void Body::syncObject() {
  if (!following_) return;
  auto object = object_.lock();
  if (!object) return;
  const Vec2 p = position();
  const Vec2 local = object->parent() ? object->parent()->contentToLocal(p) : p;
  object->x = local.x;
  object->y = local.y;
  object->rotation = rotation();
}

}  // namespace brunt::engine
