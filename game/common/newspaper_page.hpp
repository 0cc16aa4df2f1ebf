#pragma once
// A newspaper front page, the game's way of telling news: the results of a run, the story
// before the first run, the ending and the gallery. A page is one picture of 350 by 293
// with a tilt; a slam brings it from wherever it is to its own size and full opacity in
// 150 ms, with the punch sound.
#include <functional>
#include <string_view>

#include "engine/engine.hpp"
#include "game/common/scene_builder.hpp"

namespace brunt::game {

constexpr float kPageWidth = 350, kPageHeight = 293;
constexpr int kSlamMs = 150;

// The page's picture, centred at `at`, tilted by `tilt` degrees clockwise.
engine::Image* placeNewspaperPage(SceneBuilder& place, std::string_view name, std::string_view picture, At at,
                                  float tilt = 0);

// Slams the page: its running slam, if any, is dropped and a new one starts from where the
// page is now, so a page slammed twice still lands exactly once. `landed` is called when
// the page is fully shown (not when a later slam or the page's removal cuts it short).
void slamPage(engine::Engine& engine, engine::Image& page, engine::SoundHandle punch,
              std::function<void()> landed = {});

}  // namespace brunt::game
