#pragma once
// Physics outline sets: for every body name, the convex pieces (fixtures) of its collision
// outline with their material, sensor flag and collision filter, as the outline editor
// exports them (game/minigames/outlines/physics_*.json, built into the program).
//
// A set file is a JSON object whose "data" maps a body name to the ordered list of its
// fixture records:
//   { "pe_fixture_id": "", "density": 2, "friction": 10, "bounce": 0, "isSensor": true,
//     "filter": { "categoryBits": 1, "maskBits": 65535, "groupIndex": 0 },
//     "shape": [x1, y1, x2, y2, ...] }          or "radius": r in place of "shape"
// Vertices are about the body's centre in content units, y downwards. "isSensor" and
// "filter" may be absent (a solid fixture that meets everything); "pe_fixture_id" may be
// absent (the empty text).
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics.hpp"

namespace brunt::game {

class OutlineSet {
 public:
  // The fixtures of that body in their order, ready for PhysicsWorld::addBody; empty for
  // a body the set does not have.
  const std::vector<engine::FixtureDef>& get(std::string_view body) const;
  // The pe_fixture_id of the fixture at `position` (counting from 1) of that body; nothing
  // for an unknown body or a position outside its list.
  std::optional<std::string> getFixtureId(std::string_view body, size_t position) const;
  std::vector<std::string> bodyNames() const;

 private:
  friend struct OutlineReader;
  struct Outline {
    std::vector<engine::FixtureDef> fixtures;
    std::vector<std::string> ids;
  };
  std::map<std::string, Outline, std::less<>> bodies_;
};

// What reading a set gave: the set, or a message that names the body and the fixture
// at fault ("body \"car\", fixture 2: ...").
struct OutlineResult {
  std::optional<OutlineSet> set;
  std::string error;
  bool ok() const { return set.has_value(); }
};

// Reads a set from its text. Every coordinate of every "shape" and every "radius" is
// multiplied by `scale` (a positive finite number) while the set is built. Never throws;
// any text, however broken, gives a set or an error.
OutlineResult readOutlineSet(std::string_view text, float scale = 1);

// The sets built into the game, by name: "8bitShape" (the free-fall game's cars, nerds and
// coin) and "shape" (a larger car). Each call builds a fresh set, so building twice never
// scales twice. An unknown name is an error.
OutlineResult physicsData(std::string_view setName, float scale = 1);

// The text of a built-in set, or nothing for an unknown name.
std::optional<std::string_view> outlineSetText(std::string_view setName);

}  // namespace brunt::game
