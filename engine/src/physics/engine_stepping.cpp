// A world that steps with the engine's ticks.
#include "engine/engine.hpp"
#include "engine/physics.hpp"

namespace brunt::engine {

PhysicsWorld::PhysicsWorld(Engine& engine, Vec2 gravity) : PhysicsWorld(gravity) {
  const ListenerId hook = engine.addStepHook([this] { step(); });
  unhook_ = [&engine, hook] { engine.removeStepHook(hook); };
}

}  // namespace brunt::engine
