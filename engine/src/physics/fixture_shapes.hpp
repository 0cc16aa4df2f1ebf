#pragma once
// Turns the game's fixture descriptions (content units, y down) into the solver's
// fixtures, refusing the shapes it cannot simulate.
#include <box2d/box2d.h>

#include <string>

#include "engine/physics.hpp"

namespace brunt::engine::physics {

inline b2Vec2 toMetres(float x, float y) { return {x / kUnitsPerMetre, y / kUnitsPerMetre}; }
inline Vec2 toUnits(const b2Vec2& v) { return {v.x * kUnitsPerMetre, v.y * kUnitsPerMetre}; }

// Whether the fixture can be built; false (and `why`) when not.
bool checkSize(const FixtureDef& def, std::string& why);
// Adds the fixture to the body; false (and `why`) when the shape cannot be built.
bool addFixture(b2Body& body, const FixtureDef& def, std::string& why);

}  // namespace brunt::engine::physics
