// The display: factories of objects, the texture cache and the sprites' clock.
#include "engine/display_context.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <future>

#include "engine/animation.hpp"
#include "engine/log.hpp"
#include "src/core/decode_pool.hpp"
#include "src/core/pending_picture.hpp"
#include "src/core/picture_fault.hpp"
#include "src/core/picture_size.hpp"

namespace brunt::engine {

Display::Display(Renderer& renderer, const AssetLocator& assets, const Screen& screen, const int64_t& nowUs,
                 Tweens& tweens)
    : renderer_(renderer), assets_(assets), screen_(screen), now_(nowUs), tweens_(tweens) {
  stage_ = std::make_shared<Group>(*this);
  stage_->name = "stage";
  sprites_.reserve(256);
  pins_.reserve(64);
}

Display::~Display() {
  // The stage goes first, while the sprite list its sprites leave is still here.
  stage_->removeAll();
  stage_.reset();
}

// As with the other factories that take a parent, the parent gets the owning pointer and the
// caller a plain one, good only while the object lives. The plain pointer is taken first because
// the move empties the shared one.
Group* Display::newGroup(Group& parent) {
  auto g = std::make_shared<Group>(*this);
  Group* raw = g.get();
  parent.adopt(std::move(g), parent.numChildren());
  return raw;
}

Image* Display::newImage(Group& parent, std::string_view path, float w, float h) {
  recordRequest(PictureRequest::Kind::Image, path, w, h, 0);
  // The product is taken in double, so that a large size loses no precision. The texture may be
  // null, and the image is made all the same.
  auto img = std::make_shared<Image>(*this, std::string(path), w, h, texture(path, true, double(w) * h));
  Image* raw = img.get();
  parent.adopt(std::move(img), parent.numChildren());
  return raw;
}

RectShape* Display::newRect(Group& parent, float x, float y, float w, float h) {
  auto r = std::make_shared<RectShape>(*this, w, h);
  r->x = x;
  r->y = y;
  RectShape* raw = r.get();
  parent.adopt(std::move(r), parent.numChildren());
  return raw;
}

Text* Display::newText(Group& parent, std::string_view text, float x, float y, std::string_view font, float size,
                       float boxWidth, float boxHeight) {
  auto t = std::make_shared<Text>(*this, std::string(text), std::string(font), size, boxWidth, boxHeight);
  t->x = x;
  t->y = y;
  Text* raw = t.get();
  parent.adopt(std::move(t), parent.numChildren());
  return raw;
}

std::shared_ptr<ImageSheet> Display::newImageSheet(std::string_view path, int frameW, int frameH, int frameCount) {
  auto sheet = std::make_shared<ImageSheet>();
  sheet->path = std::string(path);
  // Recorded as asked, before bad frame sizes are corrected below.
  recordRequest(PictureRequest::Kind::Sheet, path, static_cast<float>(frameW), static_cast<float>(frameH), frameCount);
  if (frameW <= 0 || frameH <= 0) {
    log::error("sheet \"" + sheet->path + "\": frames need a width and a height");
    frameW = std::max(1, frameW);
    frameH = std::max(1, frameH);
  }
  sheet->frameWidth = frameW;
  sheet->frameHeight = frameH;
  // With no frame count the asked size is 0, which leaves only the general limit on pictures in
  // sizeIsSane.
  sheet->texture = texture(path, false, double(frameW) * frameH * std::max(0, frameCount));
  if (sheet->texture) {
    sheet->columns = std::max(1, sheet->texture->width / frameW);
    // Counted from the picture when the caller gives none: 256 x 128 with 64 x 64 frames is 4
    // columns by 2 rows, 8 frames. This works before a picture is decoded, since a pending one
    // already carries the size from its header.
    if (frameCount <= 0) frameCount = sheet->columns * std::max(1, sheet->texture->height / frameH);
  } else {
    // No picture: placeholder frames laid out in one row.
    sheet->columns = std::max(1, frameCount);
  }
  sheet->frameCount = std::max(1, frameCount);
  return sheet;
}

Sprite* Display::newSprite(Group& parent, FrameSet frames, std::vector<Sequence> sequences) {
  auto s = std::make_shared<Sprite>(*this, std::move(frames), std::move(sequences));
  Sprite* raw = s.get();
  parent.adopt(std::move(s), parent.numChildren());
  return raw;
}

// The images belong to the list, not to the parent, and are looked up without the
// double-resolution variant.
FrameList* Display::newFrameList(Group& parent, const std::vector<std::string>& files, float w, float h) {
  std::vector<std::shared_ptr<Image>> frames;
  frames.reserve(files.size());
  for (const auto& f : files) {
    recordRequest(PictureRequest::Kind::FrameListFile, f, w, h, 0);
    frames.push_back(std::make_shared<Image>(*this, f, w, h, texture(f, false, double(w) * h)));
  }
  auto list = std::make_shared<FrameList>(*this, std::move(frames), w, h);
  FrameList* raw = list.get();
  parent.adopt(std::move(list), parent.numChildren());
  return raw;
}

bool Display::sizeIsSane(const std::filesystem::path& file, std::string_view path, double askedPixels, int& width,
                         int& height) {
  const auto size = readPictureSize(file);
  if (!size) {
    assets_.warnUnreadable("picture", path, pictureFault(file));
    return false;
  }
  width = size->width;
  height = size->height;
  const double pixels = double(size->width) * size->height;
  // A picture may have up to 4 times the pixels asked for, twice each way: for 100 x 50 the bound
  // is 20000, which a 200 x 100 picture just meets. An asked size of 0 or less leaves kMostPixels
  // alone.
  const double bound = askedPixels > 0 ? std::min(kMostPixels, 4 * askedPixels) : kMostPixels;
  if (pixels <= bound) return true;
  assets_.warnUnreadable("picture", path,
                         "too large: it claims " + std::to_string(size->width) + " x " + std::to_string(size->height) +
                             " pixels, more than " + std::to_string(static_cast<long long>(bound)) + ", " +
                             (askedPixels > 0 && 4 * askedPixels < kMostPixels ? "4 times the size asked for"
                                                                               : "the most a picture may have"));
  return false;
}

std::shared_ptr<Texture> Display::texture(std::string_view path, bool allowX2, double askedPixels) {
  std::optional<std::filesystem::path> file;
  if (allowX2 && screen_.useX2Images()) {
    // The double-resolution picture is what is asked for: twice as wide and high.
    askedPixels *= 4;
    file = assets_.findPreferring(x2Name(path), path);
  } else {
    file = assets_.find(path);
  }
  if (!file) {
    assets_.warnMissing("picture", path);
    return nullptr;
  }
  // Keyed by the file found, not the game path, so a picture and its double-resolution variant
  // have separate entries.
  const std::string key = file->string();
  if (auto it = textures_.find(key); it != textures_.end()) {
    it->second.lastUsed = switches_;
    return it->second.texture;
  }
  // Checked before anything decodes it: a tiny file may claim a picture of gigabytes.
  int width = 0, height = 0;
  if (!sizeIsSane(*file, path, askedPixels, width, height)) return nullptr;
  ++decodes_;
  if (renderer_.decodesApart()) return decodeApart(*file, path, width, height);
  std::shared_ptr<Texture> loaded = renderer_.loadTexture(*file);
  if (!loaded) {
    assets_.warnUnreadable("picture", path, renderer_.whyUnreadable());
    return nullptr;
  }
  // Four bytes a pixel, multiplied as size_t so that large sizes do not overflow an int: 1024 x
  // 512 counts as 2,097,152 bytes.
  const size_t bytes = static_cast<size_t>(std::max(0, loaded->width)) * static_cast<size_t>(std::max(0, loaded->height)) * 4;
  textures_.emplace(key, CachedPicture{loaded, switches_, bytes});
  cachedBytes_ += bytes;
  return loaded;
}

std::shared_ptr<Texture> Display::decodeApart(const std::filesystem::path& file, std::string_view path, int width,
                                              int height) {
  auto picture = std::make_shared<PendingPicture>();
  picture->width = width;
  picture->height = height;
  picture->path = std::string(path);
  picture->key = file.string();
  // Shared because a packaged_task can only be moved, while the pool's std::function needs
  // something it can copy. The task also catches what decodePicture throws and passes it on
  // through the future.
  auto job = std::make_shared<std::packaged_task<std::unique_ptr<DecodedPicture>()>>(
      [&renderer = renderer_, file] { return renderer.decodePicture(file); });
  picture->decoded = job->get_future();
  // Made at the first picture that needs it. The workers hold a reference to the renderer, so it
  // must outlive the pool.
  if (!pool_) pool_ = std::make_unique<DecodePool>(0, [&renderer = renderer_] { renderer.decodeThreadEnds(); });
  pool_->submit([job] { (*job)(); });
  pending_.push_back(picture);
  // Counted from the header's size, as nothing is decoded yet; resolve() takes the same number off
  // again if the picture fails.
  const size_t bytes = static_cast<size_t>(std::max(0, width)) * static_cast<size_t>(std::max(0, height)) * 4;
  textures_.emplace(picture->key, CachedPicture{picture, switches_, bytes});
  cachedBytes_ += bytes;
  return picture;
}

// Turns a finished decode into a texture on the calling thread. False means only "not ready yet",
// possible when `wait` is false; a picture that failed is settled too and gives true.
bool Display::resolve(PendingPicture& picture, bool wait) {
  // A future can be read only once, so a settled picture must not reach get() again.
  if (picture.resolved) return true;
  if (!wait && picture.decoded.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  std::unique_ptr<DecodedPicture> decoded;
  std::string why = "it could not be decoded";
  try {
    decoded = picture.decoded.get();
  } catch (const std::exception& e) {
    // Reached when decoding threw, or when the pool dropped the job and left a broken promise;
    // `decoded` stays null and the picture fails below.
    why += std::string(": ") + e.what();
  }
  picture.resolved = true;
  if (decoded && decoded->why.empty()) {
    picture.made = renderer_.makeTexture(*decoded);
    if (!picture.made) why = renderer_.whyUnreadable();
  } else if (decoded) {
    why = decoded->why;
  }
  auto it = textures_.find(picture.key);
  const bool cached = it != textures_.end() && it->second.texture.get() == &picture;
  if (!picture.made) {
    assets_.warnUnreadable("picture", picture.path, why);
    // As for a picture that failed at once: the next scene that asks for it tries again.
    if (cached) {
      cachedBytes_ -= it->second.bytes;
      textures_.erase(it);
    }
  } else if (cached) {
    // From now on the texture itself is handed out; the stand-in stays with who holds it.
    it->second.texture = picture.made;
  }
  return true;
}

void Display::resolveReady() {
  // The test does the work: a settled picture leaves the list, as does one that nobody holds any
  // more, and the rest are asked again on the next call.
  std::erase_if(pending_, [this](const std::weak_ptr<PendingPicture>& held) {
    const auto picture = held.lock();
    return !picture || resolve(*picture, false);
  });
}

size_t Display::picturesPending() const {
  return static_cast<size_t>(std::count_if(pending_.begin(), pending_.end(), [](const auto& held) {
    const auto picture = held.lock();
    // A picture settled by a direct resolve() stays listed until the next resolveReady, so it has
    // to be left out here.
    return picture && !picture->resolved;
  }));
}

void Display::recordRequest(PictureRequest::Kind kind, std::string_view path, float w, float h, int frameCount) {
  PictureRequest r{kind, std::string(path), w, h, frameCount};
  pictureRequests_.insert(std::move(r));
}

// Each call counts as one switch. Pictures still held elsewhere are kept even if the cache stays
// over its bound; the others go when idle for kPictureIdleSwitches calls, or earlier while the
// cache is too large.
void Display::releaseUnused() {
  ++switches_;
  std::vector<std::map<std::string, CachedPicture, std::less<>>::iterator> unused;
  for (auto it = textures_.begin(); it != textures_.end(); ++it) {
    if (it->second.texture.use_count() > 1) {
      it->second.lastUsed = switches_;  // still shown by the scene that is current now
    } else {
      unused.push_back(it);
    }
  }
  // Oldest first; among equals the larger picture frees more.
  std::sort(unused.begin(), unused.end(), [](const auto& a, const auto& b) {
    if (a->second.lastUsed != b->second.lastUsed) return a->second.lastUsed < b->second.lastUsed;
    return a->second.bytes > b->second.bytes;
  });
  for (auto it : unused) {
    const bool idle = switches_ - it->second.lastUsed >= kPictureIdleSwitches;
    // The total is looked at afresh for each picture: with 100 bytes cached, a bound of 80 and
    // unused pictures of 30 and 10, dropping the 30 leaves 70 and the 10 stays unless idle.
    if (!idle && cachedBytes_ <= cacheBoundBytes_) continue;
    cachedBytes_ -= it->second.bytes;
    // Erasing from a map leaves the other iterators valid, which the list of unused entries relies
    // on.
    textures_.erase(it);
  }
}

namespace {

// The offset is added whichever edge is meant, so an inset from the right or bottom is negative: a
// right edge at 480 and dx of -10 put x at 470. None leaves that coordinate as it is.
void place(DisplayObject& o, const Pin& p, const Screen& s) {
  switch (p.fromX) {
    case HEdge::None: break;
    case HEdge::Left: o.x = s.leftEdge() + p.dx; break;
    case HEdge::Center: o.x = s.centerX() + p.dx; break;
    case HEdge::Right: o.x = s.rightEdge() + p.dx; break;
  }
  switch (p.fromY) {
    case VEdge::None: break;
    case VEdge::Top: o.y = s.topEdge() + p.dy; break;
    case VEdge::Center: o.y = s.centerY() + p.dy; break;
    case VEdge::Bottom: o.y = s.bottomEdge() + p.dy; break;
  }
}

}  // namespace

// Places the object at once and remembers the pin for placePinned. An object has one pin at most:
// a new one replaces the old.
void Display::pin(DisplayObject& object, Pin p) {
  place(object, p, screen_);
  for (auto& [held, existing] : pins_) {
    if (held.lock().get() == &object) {
      existing = p;
      return;
    }
  }
  // Gone objects make room first, so a scene built again and again does not grow the list.
  std::erase_if(pins_, [](const auto& entry) { return entry.first.expired(); });
  // Held weakly, so a pin does not keep its object alive. The object must already be owned by a
  // shared_ptr, or the entry is expired from the start.
  pins_.emplace_back(object.weak_from_this(), p);
}

void Display::unpin(const DisplayObject& object) {
  std::erase_if(pins_, [&object](const auto& entry) {
    const auto held = entry.first.lock();
    return !held || held.get() == &object;
  });
}

// Applies the pins again with the screen's present edges; a pinned coordinate changed by hand in
// the meantime is overwritten.
void Display::placePinned() {
  std::erase_if(pins_, [](const auto& entry) { return entry.first.expired(); });
  for (auto& [held, p] : pins_) {
    if (auto o = held.lock()) place(*o, p, screen_);
  }
}

// A plain pointer that owns nothing: the sprite must be unregistered before it is destroyed, or
// updateSprites would follow a dangling one.
void Display::registerSprite(Sprite* sprite) { sprites_.push_back(sprite); }

void Display::unregisterSprite(Sprite* sprite) { std::erase(sprites_, sprite); }

void Display::updateSprites(int64_t nowUs) {
  // No sprite may be registered or unregistered from within updateFrame, since that would
  // invalidate this loop's iterators.
  for (Sprite* s : sprites_) s->updateFrame(nowUs);
}

TextStyle Display::styleOf(const Text& text) const {
  const float scale = screen_.displayScale > 0 ? screen_.displayScale : 1;
  TextStyle style;
  style.font = text.font();
  style.pixelSize = text.fontSize() * scale;
  // 0 stands for text without a box. The width is rounded to whole pixels: 101 at a scale of 1.5
  // is 151.5 and becomes 152.
  style.wrapWidthPx = text.boxWidth() > 0 ? static_cast<int>(std::lround(text.boxWidth() * scale)) : 0;
  style.color = text.color;
  style.align = static_cast<int>(text.align);
  return style;
}

Vec2 Display::measureText(const Text& text) const {
  const float scale = screen_.displayScale > 0 ? screen_.displayScale : 1;
  // The last result is kept in the text itself and holds only for the same revision and scale, so
  // a change of display scale measures again.
  if (text.measuredRevision_ == text.revision_ && text.measuredScale_ == scale) return text.measured_;
  const TextStyle style = styleOf(text);
  const Vec2 px = renderer_.measureText(text.text(), style);
  // The renderer measures in pixels; dividing by the scale gives the text's own units, so 90
  // pixels at a scale of 1.5 are 60.
  text.measured_ = {px.x / scale, px.y / scale};
  text.measuredRevision_ = text.revision_;
  text.measuredScale_ = scale;
  return text.measured_;
}

}  // namespace brunt::engine
