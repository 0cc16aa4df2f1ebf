// The draw pass: the stage, walked bottom to top with the full affine map of every
// nested group, turned into quads in output pixels. A running scene transition decides
// how the old screen (a still taken at the switch) and the new view are shown.
//
// The walk only records the quads; the renderer hears of them when the frame differs from
// the one on the output. Walking the tree costs next to nothing next to filling pixels in
// software, and comparing what would be drawn catches every change (a moved object, a new
// sprite frame, a tween, a transition, a new text, a resized screen) without a flag to
// forget anywhere.
#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/display_context.hpp"
#include "engine/scene.hpp"
#include "src/core/pending_picture.hpp"

namespace brunt::engine {

namespace {

constexpr Color kPlaceholderOuter{1, 0, 1, 1};  // magenta: nobody misses it
constexpr Color kPlaceholderInner{0, 0, 0, 1};

using TexturePtr = std::shared_ptr<Texture>;
const TexturePtr kNoTexture;

struct Painter {
  Renderer& renderer;
  const Display& display;
  std::vector<RecordedQuad>& out;
  float scale;
  Rect clip;  // pixels: what shows of the content

  void quad(const TexturePtr& tex, float sx, float sy, float sw, float sh, const Affine& m, float x0, float y0, float x1,
            float y1, Color tint) {
    const Vec2 corners[4] = {m.apply({x0, y0}), m.apply({x1, y0}), m.apply({x1, y1}), m.apply({x0, y1})};
    // Pooled objects wait off screen; the renderer need not hear of them.
    float xMin = corners[0].x, xMax = xMin, yMin = corners[0].y, yMax = yMin;
    for (const Vec2& c : corners) {
      xMin = std::min(xMin, c.x);
      xMax = std::max(xMax, c.x);
      yMin = std::min(yMin, c.y);
      yMax = std::max(yMax, c.y);
    }
    if (xMax < clip.xMin || yMax < clip.yMin || xMin > clip.xMax || yMin > clip.yMax) return;
    // Fully transparent quads draw nothing (the renderer skips them too).
    if (std::lround(std::clamp(tint.a, 0.0f, 1.0f) * 255.0f) == 0) return;
    out.push_back({tex, sx, sy, sw, sh, {corners[0], corners[1], corners[2], corners[3]}, tint});
  }

  static Color faded(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

  // A missing picture: a magenta frame around a black middle, the size asked for.
  void placeholder(const Affine& m, float w, float h, float alpha) {
    quad(kNoTexture, 0, 0, 0, 0, m, 0, 0, w, h, faded(kPlaceholderOuter, alpha));
    quad(kNoTexture, 0, 0, 0, 0, m, w * 0.25f, h * 0.25f, w * 0.75f, h * 0.75f, faded(kPlaceholderInner, alpha));
  }

  void picture(const TexturePtr& tex, const Affine& m, float w, float h, float alpha) {
    if (tex == nullptr) {
      placeholder(m, w, h, alpha);
      return;
    }
    quad(tex, 0, 0, static_cast<float>(tex->width), static_cast<float>(tex->height), m, 0, 0, w, h,
         {1, 1, 1, alpha});
  }

  void rect(const RectShape& r, const Affine& m, float alpha) {
    const float w = r.width(), h = r.height();
    if (r.fill.a > 0) quad(kNoTexture, 0, 0, 0, 0, m, 0, 0, w, h, faded(r.fill, alpha));
    if (r.strokeWidth > 0 && r.stroke.a > 0) {
      // The stroke sits across the edge, half inside and half outside.
      const float s = r.strokeWidth / 2;
      const Color c = faded(r.stroke, alpha);
      quad(kNoTexture, 0, 0, 0, 0, m, -s, -s, w + s, s, c);          // top
      quad(kNoTexture, 0, 0, 0, 0, m, -s, h - s, w + s, h + s, c);   // bottom
      quad(kNoTexture, 0, 0, 0, 0, m, -s, s, s, h - s, c);           // left
      quad(kNoTexture, 0, 0, 0, 0, m, w - s, s, w + s, h - s, c);    // right
    }
  }

  void text(const Text& t, const Affine& m, float alpha) {
    // Rendered again only when the text, its look or the display scale changed.
    if (t.cacheIsStale(scale)) {
      const TextStyle style = display.styleOf(t);
      t.cache = t.text().empty() ? nullptr : renderer.renderText(t.text(), style);
      t.markCached(scale);
      t.cacheKey = t.font() + "|" + std::to_string(style.pixelSize) + "|" + t.text();
    }
    if (!t.cache) return;
    const float tw = static_cast<float>(t.cache->width) / scale, th = static_cast<float>(t.cache->height) / scale;
    float x0 = 0;
    const float room = t.width() - tw;
    if (t.boxWidth() > 0 && room > 0) {
      if (t.align == TextAlign::Center) x0 = room / 2;
      if (t.align == TextAlign::Right) x0 = room;
    }
    quad(t.cache, 0, 0, static_cast<float>(t.cache->width), static_cast<float>(t.cache->height), m, x0, 0,
         x0 + tw, th, {1, 1, 1, alpha});
  }

  void sprite(const Sprite& s, const Affine& m, float alpha) {
    int sx, sy, sw, sh;
    const ImageSheet* sheet = s.currentSheet(sx, sy, sw, sh);
    const float w = static_cast<float>(sw), h = static_cast<float>(sh);
    if (sheet == nullptr || !sheet->texture) {
      placeholder(m, w, h, alpha);
      return;
    }
    quad(sheet->texture, static_cast<float>(sx), static_cast<float>(sy), w, h, m, 0, 0, w, h, {1, 1, 1, alpha});
  }

  void object(const DisplayObject& o, const Affine& parent, float parentAlpha) {
    if (!o.isVisible || o.alpha <= 0) return;
    const float alpha = parentAlpha * std::min(1.0f, o.alpha);
    if (alpha <= 0) return;
    const Affine m = parent * o.localTransform();
    switch (o.kind()) {
      case ObjectKind::Group:
        for (const auto& c : static_cast<const Group&>(o).children()) object(*c, m, alpha);
        break;
      case ObjectKind::Image: {
        const auto& img = static_cast<const Image&>(o);
        picture(img.sharedTexture(), m, img.width(), img.height(), alpha);
        break;
      }
      case ObjectKind::Rect: rect(static_cast<const RectShape&>(o), m, alpha); break;
      case ObjectKind::Text: text(static_cast<const Text&>(o), m, alpha); break;
      case ObjectKind::Sprite: sprite(static_cast<const Sprite&>(o), m, alpha); break;
      case ObjectKind::FrameList: {
        const auto& list = static_cast<const FrameList&>(o);
        const Image* img = list.currentImage();
        picture(img != nullptr ? img->sharedTexture() : kNoTexture, m, list.width(), list.height(), alpha);
        break;
      }
    }
  }

  // The focus ring: a light band with a dark line either side, so it reads on any backdrop.
  void ring(const Rect& r, const Affine& toPixels) {
    constexpr float kGap = 2, kBand = 3, kLine = 1;
    const Color dark{0.08f, 0.05f, 0.02f, 0.9f}, light{1, 0.85f, 0.2f, 1};
    auto frame = [&](float outset, float width, Color c) {
      const float x0 = r.xMin - outset, y0 = r.yMin - outset, x1 = r.xMax + outset, y1 = r.yMax + outset;
      quad(nullptr, 0, 0, 0, 0, toPixels, x0, y0, x1, y0 + width, c);
      quad(nullptr, 0, 0, 0, 0, toPixels, x0, y1 - width, x1, y1, c);
      quad(nullptr, 0, 0, 0, 0, toPixels, x0, y0 + width, x0 + width, y1 - width, c);
      quad(nullptr, 0, 0, 0, 0, toPixels, x1 - width, y0 + width, x1, y1 - width, c);
    };
    frame(kGap + kBand + kLine, kLine, dark);
    frame(kGap + kBand, kBand, light);
    frame(kGap, kLine, dark);
  }

  void still(const TexturePtr& snap, float alpha) {
    const float w = static_cast<float>(display.screen().pixelWidth), h = static_cast<float>(display.screen().pixelHeight);
    out.push_back({snap, 0, 0, static_cast<float>(snap->width), static_cast<float>(snap->height),
                   {{0, 0}, {w, 0}, {w, h}, {0, h}}, {1, 1, 1, alpha}});
  }
};

}  // namespace

void Display::record(const SceneManager* scenes, const Rect* highlight) {
  if (!pending_.empty()) resolveReady();
  walk(scenes, highlight);
  // Objects keep their stand-in after it is resolved: every frame looks for them.
  showPending();
}

void Display::showPending() {
  std::vector<bool> lost;
  for (size_t i = 0; i < recorded_.quads.size(); ++i) {
    RecordedQuad& q = recorded_.quads[i];
    auto* picture = dynamic_cast<PendingPicture*>(q.texture.get());
    if (picture == nullptr) continue;
    // The quad holds the stand-in while it is resolved: resolving may drop the cache's.
    resolve(*picture, true);
    std::shared_ptr<Texture> made = picture->made;
    if (!made) {
      lost.resize(recorded_.quads.size());
      lost[i] = true;
    }
    q.texture = std::move(made);
  }
  if (lost.empty()) return;
  // A picture that could not be decoded shows the placeholder where it would have been.
  std::vector<RecordedQuad> quads;
  quads.reserve(recorded_.quads.size() + 4);
  for (size_t i = 0; i < recorded_.quads.size(); ++i) {
    RecordedQuad& q = recorded_.quads[i];
    if (!lost[i]) {
      quads.push_back(std::move(q));
      continue;
    }
    const Vec2* c = q.corners;
    const auto at = [c](float u, float v) {
      return Vec2{c[0].x + (c[1].x - c[0].x) * u + (c[3].x - c[0].x) * v,
                  c[0].y + (c[1].y - c[0].y) * u + (c[3].y - c[0].y) * v};
    };
    const Color outer = Painter::faded(kPlaceholderOuter, q.tint.a), inner = Painter::faded(kPlaceholderInner, q.tint.a);
    quads.push_back({nullptr, 0, 0, 0, 0, {c[0], c[1], c[2], c[3]}, outer});
    quads.push_back({nullptr, 0, 0, 0, 0, {at(0.25f, 0.25f), at(0.75f, 0.25f), at(0.75f, 0.75f), at(0.25f, 0.75f)}, inner});
  }
  recorded_.quads = std::move(quads);
}

void Display::walk(const SceneManager* scenes, const Rect* highlight) {
  const Screen& s = screen_;
  recorded_.width = s.pixelWidth;
  recorded_.height = s.pixelHeight;
  recorded_.quads.clear();
  // Content to output pixels: (p - origin) * displayScale.
  const Affine toPixels{s.displayScale, 0, 0, s.displayScale, -s.originX * s.displayScale, -s.originY * s.displayScale};
  // Only what shows of the content is drawn: the bars beyond it stay black, whatever is
  // parked there.
  const Rect area = s.visibleArea();
  const Vec2 c0 = toPixels.apply({area.xMin, area.yMin}), c1 = toPixels.apply({area.xMax, area.yMax});
  const Rect clip{std::max(0.0f, c0.x), std::max(0.0f, c0.y), std::min(static_cast<float>(s.pixelWidth), c1.x),
                  std::min(static_cast<float>(s.pixelHeight), c1.y)};
  recorded_.clip = clip;
  Painter painter{renderer_, *this, recorded_.quads, s.displayScale, clip};
  const Group& stage = *stage_;

  const SceneManager::TransitionState* t = scenes != nullptr ? &scenes->transitionState() : nullptr;
  if (t == nullptr || !t->active || !stage.isVisible || stage.alpha <= 0) {
    painter.object(stage, toPixels, 1);
    if (highlight != nullptr) painter.ring(*highlight, toPixels);
    return;
  }

  const Group* from = scenes->viewOf(t->from);
  const Group* to = scenes->viewOf(t->to);
  const std::shared_ptr<Texture> snap = scenes->snapshot();
  const float p = std::clamp(t->progress, 0.0f, 1.0f);
  const bool fade = t->effect == Effect::Fade;
  // Fade: the old screen goes to black in the first half, the new one comes up in the second.
  const float oldAlpha = fade ? std::max(0.0f, 1 - 2 * p) : 1;
  const float newAlpha = fade ? std::max(0.0f, 2 * p - 1) : 1;
  // Slides: the new view comes in over the old screen from below (up) or above (down).
  const float outputHeight = static_cast<float>(s.pixelHeight) / s.displayScale;
  float dy = 0;
  if (t->effect == Effect::SlideUp) dy = (1 - p) * outputHeight;
  if (t->effect == Effect::SlideDown) dy = -(1 - p) * outputHeight;

  if (snap && oldAlpha > 0) painter.still(snap, oldAlpha);
  const Affine stageM = toPixels * stage.localTransform();
  const float stageAlpha = std::min(1.0f, stage.alpha);
  for (const auto& c : stage.children()) {
    if (c.get() == from && from != to) {
      // Without a still, the old view itself stands in for it.
      if (!snap && oldAlpha > 0) painter.object(*c, stageM, stageAlpha * oldAlpha);
      continue;
    }
    if (c.get() == to) {
      if (newAlpha > 0) painter.object(*c, stageM * Affine{1, 0, 0, 1, 0, dy}, stageAlpha * newAlpha);
      continue;
    }
    painter.object(*c, stageM, stageAlpha);
  }
}

bool RecordedQuad::operator==(const RecordedQuad& o) const {
  if (texture != o.texture || sx != o.sx || sy != o.sy || sw != o.sw || sh != o.sh) return false;
  if (tint.r != o.tint.r || tint.g != o.tint.g || tint.b != o.tint.b || tint.a != o.tint.a) return false;
  for (int i = 0; i < 4; ++i) {
    if (corners[i].x != o.corners[i].x || corners[i].y != o.corners[i].y) return false;
  }
  return true;
}

bool Display::present(bool force) {
  lastCost_ = {};
  // The frame on the output still holds its textures, so an equal pointer is the same picture.
  const auto sameClip = [](const Rect& a, const Rect& b) {
    return a.xMin == b.xMin && a.yMin == b.yMin && a.xMax == b.xMax && a.yMax == b.yMax;
  };
  if (!force && !outputStale_ && recorded_.width == onOutput_.width && recorded_.height == onOutput_.height &&
      sameClip(recorded_.clip, onOutput_.clip) && recorded_.quads == onOutput_.quads)
    return false;
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  renderer_.beginFrame({0, 0, 0, 1});
  drawQuads(recorded_);
  const auto drawn = Clock::now();
  renderer_.endFrame();
  const auto presented = Clock::now();
  onOutput_.width = recorded_.width;
  onOutput_.height = recorded_.height;
  onOutput_.clip = recorded_.clip;
  onOutput_.quads.assign(recorded_.quads.begin(), recorded_.quads.end());
  outputStale_ = false;
  ++framesDrawn_;
  lastCost_.drawn = true;
  lastCost_.drawUs = std::chrono::duration_cast<std::chrono::microseconds>(drawn - start).count();
  lastCost_.presentUs = std::chrono::duration_cast<std::chrono::microseconds>(presented - drawn).count();
  return true;
}

void Display::draw(const SceneManager* scenes, const Rect* highlight) {
  record(scenes, highlight);
  present();
}

void Display::drawQuads(const RecordedFrame& frame) {
  // Only what shows of the content is drawn: the bars beyond it stay black.
  renderer_.clipTo(frame.clip);
  for (const RecordedQuad& q : frame.quads) renderer_.drawQuad(q.texture.get(), q.sx, q.sy, q.sw, q.sh, q.corners, q.tint);
}

std::shared_ptr<Texture> Display::drawStill() {
  if (recorded_.width <= 0 || !renderer_.beginStill({0, 0, 0, 1})) return nullptr;
  drawQuads(recorded_);
  return renderer_.endStill();
}

std::shared_ptr<Texture> Display::stillOfLastFrame() {
  // A window keeps nothing of a presented frame: the still is the frame drawn again.
  if (auto still = drawStill()) return still;
  // Headless, the frames nobody photographs are only recorded: the still needs its pixels.
  if (recorded_.width > 0) present();
  return renderer_.snapshot();
}

bool Display::writeScreenshot(const std::filesystem::path& png) {
  if (auto still = drawStill()) return renderer_.writePicture(*still, png);
  if (recorded_.width > 0) present();
  return renderer_.writeScreenshot(png);
}

}  // namespace brunt::engine
