#pragma once
// Places the named objects of a screen: an image, a text, a sprite of one sheet or a
// group, each with its name, at a place, inserted at the top of the builder's group (so
// the order of the calls is the order from back to front).
//
//   SceneBuilder place(engine, view);
//   place.image("btBack", "interface/btBack.png", 60, 61, {.x = left + 30, .y = top + 30.5f});
//   place.text("wackScore", "0 pts", {"PixelSix", 24, {1, 1, 1, 1}}, {.x = 472, .y = 110, .anchorX = 1});
#include <string_view>

#include "engine/engine.hpp"

namespace brunt::game {

// Where the object's anchor sits in its parent, and the anchor as fractions of its size.
struct At {
  float x = 0, y = 0;
  float anchorX = 0.5f, anchorY = 0.5f;
  // From a screen edge: the pinned axes are placed again on every resize (x and y stay
  // for an axis the pin leaves alone).
  engine::Pin pin{};
};

struct TextStyle {
  std::string_view font;
  float size = 0;
  engine::Color color{0, 0, 0, 1};
};

// One sheet made into a sprite with one sequence. The "-x2" sheet is taken by the
// double-resolution rule; its frames are x2FrameW x x2FrameH (0: twice the normal ones).
struct SheetSprite {
  std::string_view path;
  int frameW = 0, frameH = 0, frames = 1;
  std::string_view sequence;
  int timeMs = 1000;
  int loops = 1;  // 0: forever
  int x2FrameW = 0, x2FrameH = 0;
};

class SceneBuilder {
 public:
  SceneBuilder(engine::Engine& engine, engine::Group& parent) : engine_(engine), parent_(parent) {}
  // The same builder placing into another group.
  SceneBuilder into(engine::Group& parent) const { return SceneBuilder(engine_, parent); }

  engine::Group* group(std::string_view name, float x = 0, float y = 0);
  engine::Image* image(std::string_view name, std::string_view file, float w, float h, At at);
  engine::Text* text(std::string_view name, std::string_view content, const TextStyle& style, At at);
  engine::RectShape* rect(std::string_view name, float w, float h, engine::Color fill, At at);
  // The sprite shows the first frame of its sequence, not playing. `scale` is its size
  // in content units against the normal sheet's frames (the "-x2" sheet's half scale is
  // applied on top of it).
  engine::Sprite* sprite(std::string_view name, const SheetSprite& sheet, At at, float scale = 1);
  // A sprite of several sheets and sequences, at `scale` (the first sequence shown).
  engine::Sprite* sprite(std::string_view name, engine::FrameSet frames, std::vector<engine::Sequence> sequences,
                         float scale, At at);

 private:
  engine::Engine& engine_;
  engine::Group& parent_;
};

}  // namespace brunt::game
