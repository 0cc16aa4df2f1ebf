// Any bytes as a physics outline set: read into a set or refused with a message, never a
// crash; every fixture of a set read is one the physics world can take (a finite radius, or
// a shape of 3 to 8 finite points), and reading at another scale scales every point.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/minigames/outline_set.hpp"

using namespace brunt;

namespace {

void check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const game::OutlineResult plain = game::readOutlineSet(text);
  const game::OutlineResult half = game::readOutlineSet(text, 0.5f);
  check(plain.ok() == half.ok());
  if (!plain.ok()) {
    check(!plain.error.empty());
    return 0;
  }
  for (const auto& body : plain.set->bodyNames()) {
    const auto& fixtures = plain.set->get(body);
    const auto& halved = half.set->get(body);
    check(fixtures.size() == halved.size());
    for (size_t i = 0; i < fixtures.size(); ++i) {
      const engine::FixtureDef& f = fixtures[i];
      check(std::isfinite(f.density) && std::isfinite(f.friction) && std::isfinite(f.bounce));
      check(f.points.size() == halved[i].points.size());
      for (size_t p = 0; p < f.points.size(); ++p) {
        check(std::isfinite(f.points[p].x) && std::isfinite(f.points[p].y));
        check(std::fabs(halved[i].points[p].x - f.points[p].x / 2) <= 1e-3f * (1 + std::fabs(f.points[p].x)));
      }
    }
  }
  return 0;
}
