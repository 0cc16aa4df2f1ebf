#include "backends/sdl_renderer.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "backends/sdl_renderer_blit.hpp"
#include "engine/log.hpp"
#include "src/core/picture_fault.hpp"

namespace brunt::engine::backends {
namespace {

// Clamping comes first, so a value out of range cannot wrap around in the byte. Rounding is to the
// nearest: 0.5 gives 127.5, hence 128.
Uint8 toByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// One corner of a quad with its place in the texture.
struct Corner {
  float x, y, u, v;
};

// Keeps the part of the convex polygon `in` on one side of a line x = limit (axis 0) or
// y = limit (axis 1): below it when `keepBelow`, above it otherwise.
int clipSide(const Corner* in, int n, Corner* out, int axis, float limit, bool keepBelow) {
  // Walks the edges a to b, the last one leading back to the first corner. A corner inside is
  // kept, and an edge that changes sides adds its crossing point. `out` needs room for n + 1
  // corners and must not be the same array as `in`.
  int m = 0;
  for (int i = 0; i < n; ++i) {
    const Corner& a = in[i];
    const Corner& b = in[(i + 1) % n];
    float da = (axis == 0 ? a.x : a.y) - limit, db = (axis == 0 ? b.x : b.y) - limit;
    // With the signs flipped, a distance of zero or less means inside for both directions, so a
    // corner exactly on the line is kept.
    if (!keepBelow) {
      da = -da;
      db = -db;
    }
    const bool aIn = da <= 0, bIn = db <= 0;
    if (aIn) out[m++] = a;
    if (aIn != bIn) {
      // One distance is above zero and the other is not, so the divisor cannot be zero. Cutting an
      // edge from x = -10 to x = 30 at 0, keeping above: da = 10, db = -30, t = 0.25, x = 0. The
      // cut coordinate is then set to the limit itself, so rounding cannot leave it beside the
      // line.
      const float t = da / (da - db);
      Corner c{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t};
      (axis == 0 ? c.x : c.y) = limit;
      out[m++] = c;
    }
  }
  return m;
}

// Two adjoining edges are enough, since the corners form a parallelogram; the second case is a
// quarter turn. The comparison is exact: a quad that is off by a rounding error counts as turned.
bool axisAligned(const Vec2 (&c)[4]) {
  return (c[0].y == c[1].y && c[1].x == c[2].x) || (c[0].x == c[1].x && c[1].y == c[2].y);
}

bool inside(const Vec2 (&c)[4], float w, float h) {
  for (const Vec2& p : c)
    if (p.x < 0 || p.y < 0 || p.x > w || p.y > h) return false;
  return true;
}

// No pixel of the surface is see-through (a colour key always is).
bool isOpaque(SDL_Surface* s) {
  if (SDL_HasColorKey(s) == SDL_TRUE) return false;
  const SDL_PixelFormat* f = s->format;
  if (f->Amask == 0 && f->palette == nullptr) return true;
  if (f->BytesPerPixel == 4 && f->Amask != 0) {
    // The usual case (a PNG with an alpha channel): read in place.
    for (int y = 0; y < s->h; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
      for (int x = 0; x < s->w; ++x)
        if ((row[x] & f->Amask) != f->Amask) return false;
    }
    return true;
  }
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return false;
  const bool opaque = isOpaque(argb);
  SDL_FreeSurface(argb);
  return opaque;
}

// A picture decoded and already in the layout its texture keeps (see SdlRenderer::pictureFormat).
struct DecodedSurface : DecodedPicture {
  SDL_Surface* surface = nullptr;
  bool opaque = false;
  std::filesystem::path file;
  ~DecodedSurface() override { SDL_FreeSurface(surface); }
};

}  // namespace

namespace {

size_t bytesOf(const SdlTexture::Stretched& s) { return s.texture ? static_cast<size_t>(s.w) * s.h * 4 : 0; }

}  // namespace

SdlTexture::~SdlTexture() {
  const auto book = owner.lock();
  if (!book) return;
  for (const Stretched& s : stretched) {
    book->bytes -= bytesOf(s);
    if (s.texture) SDL_DestroyTexture(s.texture);
  }
  std::erase(book->holders, this);
  std::erase(book->live, this);
  if (texture) SDL_DestroyTexture(texture);
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Mode mode, SDL_Surface* surface)
    : renderer_(renderer), mode_(mode), surface_(surface) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  IMG_Init(IMG_INIT_PNG);
  SDL_RendererInfo info;
  const bool software = SDL_GetRendererInfo(renderer_, &info) == 0 && std::string_view(info.name) == "software";
  stretchOnce_ = mode_ == Mode::Window && software;
  software_ = software;
  // A graphics card takes the pictures in any layout (and the browser has no decode thread
  // to spend on a conversion): they stay as decoded.
  if (!software) {
    opaqueFormat_ = blendFormat_ = SDL_PIXELFORMAT_UNKNOWN;
    return;
  }
  // The frame's own layout: an X display of 24 bits gives XRGB, some give XBGR. Pictures
  // with see-through pixels take the same order with alpha (what SDL blends with SIMD),
  // opaque ones the frame's layout itself (copied row by row).
  Uint32 frame = SDL_PIXELFORMAT_RGB888;
  if (surface_)
    frame = surface_->format->format;
  else if (SDL_Window* window = SDL_RenderGetWindow(renderer_))
    frame = SDL_GetWindowPixelFormat(window);
  if (frame == SDL_PIXELFORMAT_BGR888 || frame == SDL_PIXELFORMAT_ABGR8888) {
    opaqueFormat_ = SDL_PIXELFORMAT_BGR888;
    blendFormat_ = SDL_PIXELFORMAT_ABGR8888;
  }
}

SdlRenderer::~SdlRenderer() {
  if (still_) SDL_DestroyTexture(still_);
}

std::shared_ptr<Texture> SdlRenderer::wrap(SDL_Texture* texture, bool opaque) {
  auto t = std::make_shared<SdlTexture>();
  t->texture = texture;
  t->opaque = opaque;
  t->owner = book_;
  SDL_QueryTexture(texture, nullptr, nullptr, &t->width, &t->height);
  book_->live.push_back(t.get());
  return t;
}

void SdlRenderer::forgetTextures() {
  for (SdlTexture* t : book_->live) {
    t->texture = nullptr;
    t->pixels = nullptr;  // they were the texture's
    t->stretched.clear();
  }
  book_->holders.clear();
  book_->bytes = 0;
  still_ = nullptr;
}

int SdlRenderer::remakeTextures(SDL_Renderer* renderer, SDL_Surface* surface) {
  renderer_ = renderer;
  if (surface) surface_ = surface;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  int made = 0;
  for (SdlTexture* t : book_->live) {
    SDL_Surface* s = nullptr;
    if (!t->file.empty()) {
      auto decoded = decodePicture(t->file);
      s = std::exchange(static_cast<DecodedSurface&>(*decoded).surface, nullptr);
    } else if (!t->text.empty()) {
      s = fonts_.render(t->text, t->style);
    } else {
      s = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, t->width), std::max(1, t->height), 32, SDL_PIXELFORMAT_ARGB8888);
      if (s) SDL_FillRect(s, nullptr, 0);
    }
    if (!s) continue;
    t->texture = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (!t->texture) continue;
    SDL_SetTextureBlendMode(t->texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t->texture, SDL_ScaleModeLinear);
    ++made;
  }
  return made;
}

std::unique_ptr<DecodedPicture> SdlRenderer::decodePicture(const std::filesystem::path& file) const {
  auto decoded = std::make_unique<DecodedSurface>();
  decoded->file = file;
  SDL_Surface* s = IMG_Load(file.c_str());
  if (!s) {
    decoded->why = pictureFault(file);
    log::debug("picture " + file.string() + ": " + IMG_GetError());
    return decoded;
  }
  decoded->opaque = isOpaque(s);
  // Converted here, on the decode thread, once: drawn in another layout than the frame's,
  // every pixel of every frame would go through SDL's slow channel-swapping loops.
  const Uint32 format = decoded->opaque ? opaqueFormat_ : blendFormat_;
  if (format != SDL_PIXELFORMAT_UNKNOWN && s->format->format != format) {
    if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, format, 0)) {
      SDL_FreeSurface(s);
      s = converted;
    }
  }
  decoded->surface = s;
  return decoded;
}

std::shared_ptr<Texture> SdlRenderer::makeTexture(DecodedPicture& decoded) {
  auto& d = static_cast<DecodedSurface&>(decoded);
  if (!d.surface) {
    why_ = d.why;
    return nullptr;
  }
  SDL_Texture* texture = nullptr;
  const Uint32 format = d.surface->format->format;
  if (software_ && (format == opaqueFormat_ || format == blendFormat_)) {
    // A streaming texture of the software renderer is a surface whose pixels stay where its
    // lock shows them: the blitter reads them there.
    texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, d.surface->w, d.surface->h);
    if (texture && SDL_UpdateTexture(texture, nullptr, d.surface->pixels, d.surface->pitch) != 0) {
      SDL_DestroyTexture(texture);
      texture = nullptr;
    }
  } else {
    texture = SDL_CreateTextureFromSurface(renderer_, d.surface);
  }
  if (!texture) {
    why_ = std::string("too large for the graphics card: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  auto made = wrap(texture, d.opaque);
  auto& t = static_cast<SdlTexture&>(*made);
  t.picture = true;
  t.file = d.file;
  void* pixels = nullptr;
  int pitch = 0;
  if (software_ && (format == opaqueFormat_ || format == blendFormat_) &&
      SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
    SDL_UnlockTexture(texture);
    t.pixels = static_cast<const uint8_t*>(pixels);
    t.pitch = pitch;
    t.format = format;
  }
  return made;
}

std::shared_ptr<Texture> SdlRenderer::loadTexture(const std::filesystem::path& file) {
  const auto decoded = decodePicture(file);
  return makeTexture(*decoded);
}

std::shared_ptr<Texture> SdlRenderer::renderText(std::string_view utf8, const TextStyle& style) {
  SDL_Surface* s = fonts_.render(utf8, style);
  if (!s) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, s);
  SDL_FreeSurface(s);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  auto made = wrap(texture);
  static_cast<SdlTexture&>(*made).text = std::string(utf8);
  static_cast<SdlTexture&>(*made).style = style;
  return made;
}

Vec2 SdlRenderer::measureText(std::string_view utf8, const TextStyle& style) { return fonts_.measure(utf8, style); }

void SdlRenderer::beginFrame(Color clear) {
  quads_ = 0;
  clipped_ = false;
  if (mode_ == Mode::Surface && surface_) {
    targetW_ = surface_->w;
    targetH_ = surface_->h;
  } else {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_GetRendererOutputSize(renderer_, &targetW_, &targetH_);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, toByte(clear.r), toByte(clear.g), toByte(clear.b), 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  sdlPending_ = true;
  // The software renderer draws into the window's surface (or the offscreen one): the
  // blitter writes the same pixels, in the frame's layout and within the frame's size.
  frameSurface_ = nullptr;
  if (software_) {
    SDL_Surface* target = surface_;
    if (!target) {
      SDL_RenderFlush(renderer_);  // the renderer takes the window's surface of the moment
      sdlPending_ = false;
      if (SDL_Window* window = SDL_RenderGetWindow(renderer_)) target = SDL_GetWindowSurface(window);
    }
    if (target && target->w == targetW_ && target->h == targetH_ && target->format->BytesPerPixel == 4 &&
        (target->format->format == opaqueFormat_ || target->format->format == blendFormat_) &&
        !SDL_MUSTLOCK(target))
      frameSurface_ = target;
  }
}

bool SdlRenderer::beginStill(Color clear) {
  if (mode_ != Mode::Window) return false;
  if (still_) SDL_DestroyTexture(still_);
  SDL_SetRenderTarget(renderer_, nullptr);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  still_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, std::max(1, w),
                             std::max(1, h));
  if (!still_ || SDL_SetRenderTarget(renderer_, still_) != 0) {
    log::warn(std::string("window: no texture to hold a still of the screen: ") + SDL_GetError());
    if (still_) SDL_DestroyTexture(still_);
    still_ = nullptr;
    return false;
  }
  quads_ = 0;
  frameSurface_ = nullptr;  // a still is a texture of SDL's own
  targetW_ = std::max(1, w);
  targetH_ = std::max(1, h);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, toByte(clear.r), toByte(clear.g), toByte(clear.b), 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  return true;
}

std::shared_ptr<Texture> SdlRenderer::endStill() {
  if (!still_) return nullptr;
  SDL_RenderFlush(renderer_);
  SDL_RenderSetClipRect(renderer_, nullptr);
  clipped_ = false;
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetTextureBlendMode(still_, SDL_BLENDMODE_BLEND);
  return wrap(std::exchange(still_, nullptr));
}

void SdlRenderer::clipTo(const Rect& pixels) {
  const int x0 = static_cast<int>(std::lround(pixels.xMin)), y0 = static_cast<int>(std::lround(pixels.yMin));
  const int x1 = static_cast<int>(std::lround(pixels.xMax)), y1 = static_cast<int>(std::lround(pixels.yMax));
  clip_ = SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  clipped_ = true;
  SDL_RenderSetClipRect(renderer_, &clip_);
}

bool SdlRenderer::drawStretched(const SdlTexture& t, float sx, float sy, float sw, float sh,
                                const Vec2 (&corners)[4], SDL_Color color) {
  // Upright and not mirrored: corners top-left, top-right, bottom-right, bottom-left.
  const Vec2 &a = corners[0], &c = corners[2];
  if (a.y != corners[1].y || c.x != corners[1].x || c.y != corners[3].y || a.x != corners[3].x || c.x <= a.x ||
      c.y <= a.y)
    return false;
  // Placed as SDL's software renderer places a rectangle: truncated toward zero.
  const SDL_Rect d{static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(c.x - a.x),
                   static_cast<int>(c.y - a.y)};
  const SDL_Rect s{static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy)),
                   static_cast<int>(std::lround(sw)), static_cast<int>(std::lround(sh))};
  if (s.w <= 0 || s.h <= 0 || d.w <= 0 || d.h <= 0 || (s.w == d.w && s.h == d.h)) return false;
  // Far larger than the screen (a page slammed in at several times its size): drawn as is.
  if (static_cast<int64_t>(d.w) * d.h > 4 * static_cast<int64_t>(std::max(1, targetW_)) * std::max(1, targetH_))
    return false;
  using Stretched = SdlTexture::Stretched;
  auto& list = t.stretched;
  auto it = std::find_if(list.begin(), list.end(), [&](const Stretched& e) {
    return e.w == d.w && e.h == d.h && e.source.x == s.x && e.source.y == s.y && e.source.w == s.w &&
           e.source.h == s.h;
  });
  if (it == list.end()) {
    // Sizes that change every frame (a zoom) never settle: those are stretched as they come.
    // What no frame asked for in the last three seconds goes.
    std::erase_if(list, [this](const Stretched& e) {
      const bool old = e.lastFrame + 90 < frame_;
      if (old && e.texture) {
        book_->bytes -= bytesOf(e);
        SDL_DestroyTexture(e.texture);
      }
      return old;
    });
    if (std::find(book_->holders.begin(), book_->holders.end(), &t) == book_->holders.end())
      book_->holders.push_back(&t);
    list.push_back({s, d.w, d.h, nullptr, frame_});
    return false;
  }
  if (it->texture == nullptr) {
    if (it->lastFrame + 1 < frame_) {  // not asked for in the frame before: wait for one more
      it->lastFrame = frame_;
      return false;
    }
    it->lastFrame = frame_;
    if (!makeRoom(static_cast<size_t>(d.w) * d.h * 4)) return false;
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    SDL_QueryTexture(t.texture, &format, nullptr, nullptr, nullptr);
    SDL_Texture* out = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, d.w, d.h);
    if (!out) return false;
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, out) != 0) {
      SDL_DestroyTexture(out);
      return false;
    }
    // As the renderer itself stretches for a blended copy: into a scratch picture without
    // blending or tint; the copy onto the frame blends and tints.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(t.texture, 255);
    SDL_SetTextureColorMod(t.texture, 255, 255, 255);
    SDL_RenderCopy(renderer_, t.texture, &s, nullptr);
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (clipped_) SDL_RenderSetClipRect(renderer_, &clip_);
    SDL_SetTextureScaleMode(out, SDL_ScaleModeNearest);
    it->texture = out;
    book_->bytes += bytesOf(*it);
  }
  it->lastFrame = frame_;
  SDL_SetTextureBlendMode(it->texture, t.opaque && color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(it->texture, color.a);
  SDL_SetTextureColorMod(it->texture, color.r, color.g, color.b);
  SDL_RenderCopy(renderer_, it->texture, nullptr, &d);
  return true;
}

bool SdlRenderer::drawDirect(const SdlTexture& t, float sx, float sy, float sw, float sh, const Vec2 (&corners)[4],
                             SDL_Color color) {
  // Upright and not mirrored, at the picture's own size, placed as SDL's software renderer
  // places a rectangle (truncated toward zero).
  const Vec2 &a = corners[0], &c = corners[2];
  if (a.y != corners[1].y || c.x != corners[1].x || c.y != corners[3].y || a.x != corners[3].x || c.x <= a.x ||
      c.y <= a.y)
    return false;
  SDL_Rect d{static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(c.x - a.x), static_cast<int>(c.y - a.y)};
  SDL_Rect s{static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy)), static_cast<int>(std::lround(sw)),
             static_cast<int>(std::lround(sh))};
  if (s.w != d.w || s.h != d.h || s.w <= 0 || s.h <= 0 || s.x < 0 || s.y < 0 || s.x + s.w > t.width ||
      s.y + s.h > t.height)
    return false;
  // Same source rectangle from the texture coordinates as SDL would take: only whole pixels.
  if (std::abs(sx - static_cast<float>(s.x)) > 1e-3f || std::abs(sy - static_cast<float>(s.y)) > 1e-3f ||
      std::abs(sw - static_cast<float>(s.w)) > 1e-3f || std::abs(sh - static_cast<float>(s.h)) > 1e-3f)
    return false;
  SDL_Rect area{0, 0, frameSurface_->w, frameSurface_->h}, shown;
  if (clipped_ && !SDL_IntersectRect(&area, &clip_, &area)) return true;
  if (!SDL_IntersectRect(&d, &area, &shown)) return true;
  if (sdlPending_) {
    SDL_RenderFlush(renderer_);
    sdlPending_ = false;
  }
  const blit::SourceRows src{t.pixels + static_cast<ptrdiff_t>(s.y + shown.y - d.y) * t.pitch + 4 * (s.x + shown.x - d.x),
                             t.pitch};
  const blit::Rows dst{static_cast<uint8_t*>(frameSurface_->pixels) + static_cast<ptrdiff_t>(shown.y) * frameSurface_->pitch +
                           4 * shown.x,
                       frameSurface_->pitch};
  const bool plain = color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
  if (t.opaque && plain) {
    blit::copy(src, dst, shown.w, shown.h);
  } else {
    const SDL_PixelFormat* f = frameSurface_->format;
    // The tint in the picture's layout: its colour bytes sit where the frame's do.
    const uint32_t tint = ((static_cast<uint32_t>(color.r) << f->Rshift) | (static_cast<uint32_t>(color.g) << f->Gshift) |
                           (static_cast<uint32_t>(color.b) << f->Bshift) | (static_cast<uint32_t>(color.a) << 24));
    blit::blend(src, dst, shown.w, shown.h, tint, t.opaque);
  }
  return true;
}

bool SdlRenderer::makeRoom(size_t bytes) {
  StretchBook& book = *book_;
  if (book.bytes + bytes <= book.bound) return true;
  if (bytes > book.bound) return false;
  struct Kept {
    const SdlTexture* holder;
    SdlTexture::Stretched* copy;
  };
  std::vector<Kept> idle;
  for (const SdlTexture* h : book.holders)
    for (SdlTexture::Stretched& e : h->stretched)
      if (e.texture && e.lastFrame + 1 < frame_) idle.push_back({h, &e});
  std::sort(idle.begin(), idle.end(), [](const Kept& a, const Kept& b) { return a.copy->lastFrame < b.copy->lastFrame; });
  for (const Kept& k : idle) {
    if (book.bytes + bytes <= book.bound) break;
    book.bytes -= bytesOf(*k.copy);
    SDL_DestroyTexture(k.copy->texture);
    k.copy->texture = nullptr;  // asked for again, it is stretched again
  }
  return book.bytes + bytes <= book.bound;
}

void SdlRenderer::drawQuad(const Texture* texture, float sx, float sy, float sw, float sh, const Vec2 (&corners)[4],
                           Color tint) {
  const SDL_Color color{toByte(tint.r), toByte(tint.g), toByte(tint.b), toByte(tint.a)};
  if (color.a == 0) return;
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    v[i].position = SDL_FPoint{corners[i].x, corners[i].y};
    v[i].color = color;
    v[i].tex_coord = SDL_FPoint{0, 0};
  }
  SDL_Texture* sdlTexture = nullptr;
  if (const auto* t = dynamic_cast<const SdlTexture*>(texture); t && t->texture && t->width > 0 && t->height > 0) {
    if (frameSurface_ && t->pixels && drawDirect(*t, sx, sy, sw, sh, corners, color)) {
      ++quads_;
      return;
    }
    if (stretchOnce_ && t->picture && drawStretched(*t, sx, sy, sw, sh, corners, color)) {
      ++quads_;
      sdlPending_ = true;
      return;
    }
    sdlTexture = t->texture;
    SDL_SetTextureBlendMode(sdlTexture, t->opaque && color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const float u0 = sx / static_cast<float>(t->width), v0 = sy / static_cast<float>(t->height);
    const float u1 = (sx + sw) / static_cast<float>(t->width), v1 = (sy + sh) / static_cast<float>(t->height);
    v[0].tex_coord = {u0, v0};
    v[1].tex_coord = {u1, v0};
    v[2].tex_coord = {u1, v1};
    v[3].tex_coord = {u0, v1};
  }
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  // SDL's software renderer crashes on a textured quad that is turned and reaches well
  // past its target (a newspaper page coming in tilted at twice its size): such a quad is
  // cut to the target first. Its corners are an affine image of a rectangle, so texture
  // places interpolated along its edges stay exact.
  sdlPending_ = true;
  if (!sdlTexture || axisAligned(corners) ||
      inside(corners, static_cast<float>(targetW_), static_cast<float>(targetH_))) {
    SDL_RenderGeometry(renderer_, sdlTexture, v, 4, kIndices, 6);
    ++quads_;
    return;
  }
  Corner a[8], b[8];
  for (int i = 0; i < 4; ++i) a[i] = {v[i].position.x, v[i].position.y, v[i].tex_coord.x, v[i].tex_coord.y};
  int n = clipSide(a, 4, b, 0, 0, false);
  n = clipSide(b, n, a, 0, static_cast<float>(targetW_), true);
  n = clipSide(a, n, b, 1, 0, false);
  n = clipSide(b, n, a, 1, static_cast<float>(targetH_), true);
  if (n < 3) return;  // wholly outside
  SDL_Vertex fan[8];
  int indices[18];
  for (int i = 0; i < n; ++i) fan[i] = {{a[i].x, a[i].y}, color, {a[i].u, a[i].v}};
  int k = 0;
  for (int i = 1; i + 1 < n; ++i) {
    indices[k++] = 0;
    indices[k++] = i;
    indices[k++] = i + 1;
  }
  SDL_RenderGeometry(renderer_, sdlTexture, fan, n, indices, k);
  ++quads_;
}

void SdlRenderer::endFrame() {
  ++frame_;
  if (mode_ == Mode::Window) {
    SDL_RenderPresent(renderer_);
  } else {
    SDL_RenderFlush(renderer_);
  }
  framePresented_ = true;
}

SDL_Surface* SdlRenderer::readFrame() {
  if (mode_ != Mode::Surface || !surface_) return nullptr;
  SDL_RenderFlush(renderer_);
  return SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_ARGB8888, 0);
}

SDL_Surface* SdlRenderer::readTexture(SDL_Texture* texture, int w, int h) {
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, texture) != 0) {
    log::warn(std::string("window: cannot read a still back: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_ARGB8888);
  if (out && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out->pixels, out->pitch) != 0) {
    log::warn(std::string("window: cannot read a still back: ") + SDL_GetError());
    SDL_FreeSurface(out);
    out = nullptr;
  }
  SDL_SetRenderTarget(renderer_, previous);
  return out;
}

std::shared_ptr<Texture> SdlRenderer::snapshot() {
  // In a window a still is drawn again from the frame's quads (beginStill): the back buffer
  // holds nothing defined once presented.
  if (!framePresented_ || mode_ != Mode::Surface) return nullptr;
  SDL_Surface* frame = readFrame();
  if (!frame) return nullptr;
  SDL_Texture* still = SDL_CreateTextureFromSurface(renderer_, frame);
  SDL_FreeSurface(frame);
  if (!still) return nullptr;
  SDL_SetTextureBlendMode(still, SDL_BLENDMODE_BLEND);
  return wrap(still);
}

bool SdlRenderer::savePng(SDL_Surface* frame, const std::filesystem::path& png) {
  if (!frame) return false;
  // The file's close is checked too: a full disk shows only when the last bytes go out.
  SDL_RWops* out = SDL_RWFromFile(png.c_str(), "wb");
  bool ok = out != nullptr && IMG_SavePNG_RW(frame, out, 0) == 0;
  if (out && SDL_RWclose(out) != 0) ok = false;
  if (!ok) log::error("screenshot " + png.string() + " cannot be written: " + SDL_GetError());
  SDL_FreeSurface(frame);
  return ok;
}

bool SdlRenderer::writeScreenshot(const std::filesystem::path& png) { return savePng(readFrame(), png); }

bool SdlRenderer::writePicture(const Texture& picture, const std::filesystem::path& png) {
  const auto* t = dynamic_cast<const SdlTexture*>(&picture);
  if (!t || !t->texture || t->owner.expired()) return false;
  return savePng(readTexture(t->texture, t->width, t->height), png);
}

}  // namespace brunt::engine::backends
