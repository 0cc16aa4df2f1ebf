/*
 * Turns a game font name, a pixel size and a UTF-8 text into an open SDL_ttf font, a measured size
 * or a drawn surface. Names resolve to files through one cache, and measuring and drawing fetch
 * their fonts through the same lookup, which opens a file at a given size on first need. Wrapped
 * texts are measured by drawing them, so layout and picture agree. A font that cannot be had gives
 * null or a zero size, with one warning per name.
 */
#include "backends/font_library.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/log.hpp"

namespace brunt::engine::backends {
namespace {

const FontFace* findFace(std::string_view gameName) {
  for (const auto& f : kFontTable)
    if (f.gameName == gameName) return &f;
  return nullptr;
}

// Rounds to whole pixels, at least 1: 15.5 gives 16 and 0.2 gives 1. Open fonts and measurements
// are both keyed by this value, so 15.6 and 16.2 share theirs.
int pixelsOf(float pixelSize) { return std::max(1, static_cast<int>(std::lround(pixelSize))); }

SDL_Color sdlColor(const Color& c) {
  // Clamping comes first because a channel above 1 would wrap in the cast: 1.2 would be 306,
  // stored as 50.
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return SDL_Color{byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

bool needsWrapping(std::string_view text, const TextStyle& style) {
  return style.wrapWidthPx > 0 || text.find('\n') != std::string_view::npos;
}

// Measurements are asked for on every layout; keep the last few hundred (a key is the text
// and its style, so the bound is in bytes: a long wrapped text counts for what it holds).
constexpr size_t kMeasureCacheBytes = 256 << 10;
constexpr size_t kMeasureEntryBytes = 96;  // a map node and its small string, about
// Each open font keeps a cache of its recent glyphs (a few hundred KiB at large sizes).
constexpr size_t kOpenFontLimit = 24;

}  // namespace

FontLibrary::FontLibrary() {
  ready_ = TTF_Init() == 0;
  if (!ready_) log::error(std::string("fonts: SDL_ttf cannot start: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
  // Fonts have to be closed before TTF_Quit shuts the library down.
  for (auto& [key, f] : open_) TTF_CloseFont(f);
  if (ready_) TTF_Quit();
}

FontLibrary::Face& FontLibrary::face(std::string_view gameName) {
  auto it = faces_.find(gameName);
  if (it != faces_.end()) return it->second;
  Face entry;
  // A name without a table entry or file is stored too, with no file, so the search is not
  // repeated.
  if (const FontFace* table = findFace(gameName)) entry.file = resolveFontFile(*table);
  return faces_.emplace(std::string(gameName), std::move(entry)).first->second;
}

TTF_Font* FontLibrary::font(std::string_view gameName, float pixelSize) {
  if (!ready_) return nullptr;
  Face& f = face(gameName);
  if (!f.file) {
    if (!f.reported) {
      const FontFace* table = findFace(gameName);
      log::warn(table ? "fonts: no file for \"" + std::string(gameName) + "\" (" + std::string(table->family) + " " +
                            std::string(table->style) + ", package " + std::string(table->debPackage) +
                            "); its texts are not drawn"
                      : "fonts: unknown font \"" + std::string(gameName) + "\"; its texts are not drawn");
      f.reported = true;
    }
    return nullptr;
  }
  const int px = pixelsOf(pixelSize);
  const auto key = std::make_pair(std::string(gameName), px);
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  // Eviction follows the order of opening; a hit above does not move a font back in the queue.
  if (open_.size() >= kOpenFontLimit) {
    // No caller keeps a font past its own call: the oldest can close.
    const auto oldest = openOrder_.front();
    TTF_CloseFont(open_[oldest]);
    open_.erase(oldest);
    openOrder_.erase(openOrder_.begin());
  }
  TTF_Font* opened = TTF_OpenFont(f.file->c_str(), px);
  if (!opened) {
    log::warn("fonts: cannot open " + f.file->string() + ": " + TTF_GetError() + "; its texts are not drawn");
    // Dropping the file gives up this name at every size not already open, and later calls return
    // null without another warning.
    f.file.reset();
    f.reported = true;
    return nullptr;
  }
  open_.emplace(key, opened);
  openOrder_.push_back(key);
  return opened;
}

Vec2 FontLibrary::measure(std::string_view utf8, const TextStyle& style) {
  TTF_Font* f = font(style.font, style.pixelSize);
  if (!f) return {0, 0};
  // An empty text still has a line's height, though render() returns null for it.
  if (utf8.empty()) return {0, static_cast<float>(TTF_FontHeight(f))};
  std::string key;
  key.reserve(utf8.size() + style.font.size() + 24);
  // The separators keep neighbouring numbers apart: size 12 with width 0 and size 1 with width 20
  // would both read "120". Colour and alignment are not in the key.
  key.append(style.font).append(1, '\x1f').append(std::to_string(pixelsOf(style.pixelSize))).append(1, '\x1f');
  key.append(std::to_string(style.wrapWidthPx)).append(1, '\x1f').append(utf8);
  if (auto it = measured_.find(key); it != measured_.end()) return it->second;

  Vec2 size{0, 0};
  const std::string text(utf8);
  if (needsWrapping(utf8, style)) {
    // The wrapped layout is SDL_ttf's own; drawing it is the only exact measure.
    if (SDL_Surface* s = render(utf8, style)) {
      size = {static_cast<float>(s->w), static_cast<float>(s->h)};
      SDL_FreeSurface(s);
    }
  } else {
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, text.c_str(), &w, &h) == 0) size = {static_cast<float>(w), static_cast<float>(h)};
  }
  // Counted before the key is moved into the map below. When the bound would be passed, the whole
  // cache is emptied.
  const size_t bytes = key.size() + kMeasureEntryBytes;
  if (measuredBytes_ + bytes > kMeasureCacheBytes) {
    measured_.clear();
    measuredBytes_ = 0;
  }
  measuredBytes_ += bytes;
  measured_.emplace(std::move(key), size);
  return size;
}

// The caller owns the returned surface and must free it, as measure() does.
SDL_Surface* FontLibrary::render(std::string_view utf8, const TextStyle& style) {
  if (utf8.empty()) return nullptr;
  TTF_Font* f = font(style.font, style.pixelSize);
  if (!f) return nullptr;
  const std::string text(utf8);
  const SDL_Color color = sdlColor(style.color);
  SDL_Surface* s = nullptr;
  if (needsWrapping(utf8, style)) {
    // Alignment is state of the shared open font, so it is set before each wrapped drawing.
    TTF_SetFontWrappedAlign(f, style.align == 1   ? TTF_WRAPPED_ALIGN_CENTER
                               : style.align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                  : TTF_WRAPPED_ALIGN_LEFT);
    // A negative width would become a huge unsigned one; 0 breaks only at newlines.
    s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), color, static_cast<Uint32>(std::max(0, style.wrapWidthPx)));
  } else {
    s = TTF_RenderUTF8_Blended(f, text.c_str(), color);
  }
  if (!s) log::debug(std::string("fonts: cannot draw a text: ") + TTF_GetError());
  return s;
}

}  // namespace brunt::engine::backends
