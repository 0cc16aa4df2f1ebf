#pragma once
// What one newspaper sequence is made of. The story, the ending and the gallery are one
// scene over three of these: their pages, their music, the key they write and where they
// lead.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene.hpp"
#include "game/data/progress.hpp"
#include "game/game.hpp"

namespace brunt::game {

struct SequencePage {
  std::string_view picture;
  float tilt;  // degrees, clockwise
};

struct SequenceSpec {
  std::vector<SequencePage> pages;  // in the order they come; a later one covers the earlier
  float pagesAboveCentre;           // the pages' centre this far above the screen's middle
  std::string_view music;
  std::optional<StoryMark> doneMark;  // marked seen when the player leaves after the last page
  std::string_view next;     // the screen the last tap leads to
  engine::SceneParams nextParams;
};

// The scene that plays `spec`.
std::unique_ptr<engine::Scene> makeSequenceScene(std::shared_ptr<Shared> shared, SequenceSpec spec);

}  // namespace brunt::game
