/*
 * Creates display objects in the builder's parent group and sets their names and places. Images,
 * texts, rectangles and sprites all finish in placed(), which also sets the anchor and any pin; a
 * group gets only its name and position. The sheet form of sprite() lets loadSheet pick the
 * resolution, then makes up for the frame size in the scale.
 */
#include "game/common/scene_builder.hpp"

#include <string>

#include "game/common/scene_support.hpp"

namespace brunt::game {

namespace {

template <class T>
T* placed(T* object, std::string_view name, At at) {
  object->name = std::string(name);
  object->anchorX = at.anchorX;
  object->anchorY = at.anchorY;
  object->x = at.x;
  object->y = at.y;
  // Pinned last, and only when an axis names an edge, so that the plain x and y above cannot
  // overwrite what the pin sets.
  if (at.pin.fromX != engine::HEdge::None || at.pin.fromY != engine::VEdge::None) object->display().pin(*object, at.pin);
  return object;
}

}  // namespace

engine::Group* SceneBuilder::group(std::string_view name, float x, float y) {
  engine::Group* g = engine_.display().newGroup(parent_);
  g->name = std::string(name);
  g->x = x;
  g->y = y;
  return g;
}

engine::Image* SceneBuilder::image(std::string_view name, std::string_view file, float w, float h, At at) {
  return placed(engine_.display().newImage(parent_, file, w, h), name, at);
}

engine::Text* SceneBuilder::text(std::string_view name, std::string_view content, const TextStyle& style, At at) {
  engine::Text* t = engine_.display().newText(parent_, content, at.x, at.y, style.font, style.size);
  t->color = style.color;
  return placed(t, name, at);
}

engine::RectShape* SceneBuilder::rect(std::string_view name, float w, float h, engine::Color fill, At at) {
  engine::RectShape* r = engine_.display().newRect(parent_, at.x, at.y, w, h);
  r->fill = fill;
  return placed(r, name, at);
}

// The scale is used as given: a caller that took double-resolution sheets must already have their
// half scale in it, as placeInputPrompt does.
engine::Sprite* SceneBuilder::sprite(std::string_view name, engine::FrameSet frames,
                                     std::vector<engine::Sequence> sequences, float scale, At at) {
  // Copied before the vector is moved into newSprite, since the name could not be read from it
  // afterwards. With no sequences, none is selected.
  const std::string first = sequences.empty() ? std::string() : sequences.front().name;
  engine::Sprite* s = engine_.display().newSprite(parent_, std::move(frames), std::move(sequences));
  s->xScale = s->yScale = scale;
  if (!first.empty()) s->setSequence(first);
  return placed(s, name, at);
}

engine::Sprite* SceneBuilder::sprite(std::string_view name, const SheetSprite& sheet, At at, float scale) {
  // Only x2FrameW is tested, so a sheet that sets it must set x2FrameH as well.
  const SheetChoice choice =
      sheet.x2FrameW > 0 ? loadSheet(engine_, sheet.path, sheet.frameW, sheet.frameH, sheet.frames, sheet.x2FrameW,
                                     sheet.x2FrameH)
                         : loadSheet(engine_, sheet.path, sheet.frameW, sheet.frameH, sheet.frames);
  engine::Sprite* s = engine_.display().newSprite(
      parent_, {{choice.sheet, 1, sheet.frames}},
      {engine::Sequence{std::string(sheet.sequence), 1, sheet.frames, sheet.timeMs, sheet.loops}});
  // The two factors multiply: a double-resolution sheet asked for at scale 2 is drawn at 0.5 * 2 =
  // 1.
  s->xScale = s->yScale = choice.spriteScale * scale;
  s->setSequence(sheet.sequence);
  return placed(s, name, at);
}

}  // namespace brunt::game
