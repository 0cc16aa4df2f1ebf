#include "game/common/newspaper_page.hpp"

namespace brunt::game {

engine::Image* newNewspaperPage(engine::Display& display, engine::Group& parent, std::string_view picture,
                                std::string name, float x, float y, float tilt) {
  engine::Image* page = display.newImage(parent, picture, kPageWidth, kPageHeight);
  page->name = std::move(name);
  page->x = x;
  page->y = y;
  page->rotation = tilt;
  return page;
}

void slamPage(engine::Engine& engine, engine::Image& page, engine::SoundHandle punch, std::function<void()> landed) {
  auto& tweens = engine.tweens();
  tweens.cancelAll(page);
  tweens.to(page, {.xScale = 1, .yScale = 1, .alpha = 1}, kSlamMs, std::move(landed));
  engine.audio().play(punch);
}

}  // namespace brunt::game
