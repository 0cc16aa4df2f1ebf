// Images and texts (rectangles need nothing beyond their header).
#include "engine/display.hpp"
#include "engine/display_context.hpp"

namespace brunt::engine {

Image::Image(Display& display, std::string path, float w, float h, std::shared_ptr<Texture> texture)
    : DisplayObject(display, ObjectKind::Image), path_(std::move(path)), w_(w), h_(h), texture_(std::move(texture)) {}

Text::Text(Display& display, std::string text, std::string font, float size, float boxWidth, float boxHeight)
    : DisplayObject(display, ObjectKind::Text),
      text_(std::move(text)),
      font_(std::move(font)),
      size_(size),
      boxW_(boxWidth),
      boxH_(boxHeight) {}

void Text::setText(std::string_view text) {
  // Equal text keeps the revision, so setting the same string every frame does not make the cache
  // stale.
  if (text == text_) return;
  text_.assign(text);
  ++revision_;
}

// Text changes show up through the revision; align and color are compared by value with what
// markCached stored.
bool Text::cacheIsStale(float displayScale) const {
  return cacheRevision_ != revision_ || cacheScale_ != displayScale || cacheAlign_ != align ||
         cacheColor_.r != color.r || cacheColor_.g != color.g || cacheColor_.b != color.b ||
         cacheColor_.a != color.a;
}

// Call it once the cache is rebuilt, with the scale used for that; calling it earlier would make
// cacheIsStale report old content as current.
void Text::markCached(float displayScale) const {
  cacheRevision_ = revision_;
  cacheScale_ = displayScale;
  cacheAlign_ = align;
  cacheColor_ = color;
}

// A box side of 0 or less means measured; each axis decides alone.
float Text::width() const { return boxW_ > 0 ? boxW_ : display().measureText(*this).x; }

float Text::height() const { return boxH_ > 0 ? boxH_ : display().measureText(*this).y; }

}  // namespace brunt::engine
