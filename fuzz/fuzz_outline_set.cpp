// Any bytes as a physics outline set: read into a set or refused with a message, never a
// crash; every fixture of a set read is one the physics world takes (its own check finds no
// problem, every number is finite), and reading at half the scale halves every point and
// radius.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/minigames/outline_set.hpp"

#include "fuzz/fuzz_check.hpp"

using namespace brunt;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const game::OutlineResult plain = game::readOutlineSet(text);
  const game::OutlineResult half = game::readOutlineSet(text, 0.5f);
  // A set is good or bad at both scales alike, but for the physics world's own rules on a
  // polygon, whose tolerances are absolute (a sliver with room at one scale has none at half).
  check(plain.ok() || !plain.error.empty());
  check(half.ok() || !half.error.empty());
  if (plain.ok() != half.ok()) {
    const std::string& why = plain.ok() ? half.error : plain.error;
    check(why.find("polygon") != std::string::npos);
  }
  if (!plain.ok() || !half.ok()) return 0;
  for (const auto& body : plain.set->bodyNames()) {
    const auto& fixtures = plain.set->get(body);
    const auto& halved = half.set->get(body);
    check(fixtures.size() == halved.size());
    for (size_t i = 0; i < fixtures.size(); ++i) {
      const engine::FixtureDef& f = fixtures[i];
      check(engine::fixtureProblem(f).empty());
      check(std::isfinite(f.density) && std::isfinite(f.friction) && std::isfinite(f.bounce));
      check(std::isfinite(f.radius) && std::fabs(halved[i].radius - f.radius / 2) <= 1e-3f * (1 + std::fabs(f.radius)));
      check(f.vertices.size() == halved[i].vertices.size());
      for (size_t p = 0; p < f.vertices.size(); ++p) {
        const engine::Vec2 v = f.vertices[p], h = halved[i].vertices[p];
        check(std::isfinite(v.x) && std::isfinite(v.y));
        check(std::fabs(h.x - v.x / 2) <= 1e-3f * (1 + std::fabs(v.x)) && std::fabs(h.y - v.y / 2) <= 1e-3f * (1 + std::fabs(v.y)));
      }
    }
  }
  return 0;
}
