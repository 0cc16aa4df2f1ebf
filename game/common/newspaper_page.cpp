/*
 * Places newspaper pages at one fixed size and a given tilt, then slams them to full scale and
 * opacity.
 */
#include "game/common/newspaper_page.hpp"

namespace brunt::game {

engine::Image* placeNewspaperPage(SceneBuilder& place, std::string_view name, std::string_view picture, At at,
                                  float tilt) {
  engine::Image* page = place.image(name, picture, kPageWidth, kPageHeight, at);
  page->rotation = tilt;
  return page;
}

void slamPage(engine::Engine& engine, engine::Image& page, engine::SoundHandle punch, std::function<void()> landed) {
  auto& tweens = engine.tweens();
  // Drops tweens still running on the page, which would fight this one.
  tweens.cancelAll(page);
  tweens.to(page, {.xScale = 1, .yScale = 1, .alpha = 1}, kSlamMs, std::move(landed));
  engine.audio().play(punch);
}

}  // namespace brunt::game
