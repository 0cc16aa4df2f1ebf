#pragma once
// The renderer of the window and offscreen backends: the draw pass's quads become
// SDL_RenderGeometry calls, so nested groups keep their full affine transforms.
//
// Two ways to hold the finished frame:
// - Surface: the software renderer draws straight into a surface (offscreen); that surface
//   is the frame, screenshots and stills are copies of it.
// - Window: every frame is drawn straight into the window's back buffer and presented. What
//   the back buffer holds after a present is undefined (OpenGL), so a still of the old
//   screen (a transition's start) or a screenshot draws the frame again into a texture of
//   its own: the display hands the same quads to beginStill ... endStill.
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backends/font_library.hpp"
#include "engine/renderer.hpp"

namespace brunt::engine::backends {

struct SdlTexture;

// The stretched copies of all pictures, against their bound in bytes (the renderer's own).
struct StretchBook {
  size_t bytes = 0;
  size_t bound = 0;
  std::vector<const SdlTexture*> holders;  // the pictures that keep some
  std::vector<SdlTexture*> live;           // every texture of the renderer (to make them again)
};

struct SdlTexture : Texture {
  SDL_Texture* texture = nullptr;
  // No pixel of it is see-through: drawn at full opacity it is copied, not blended, which
  // the software renderer does several times faster (backdrops fill the whole screen).
  bool opaque = false;
  bool picture = false;  // made of a picture file (not a text, not a still)
  // With the software renderer: the texture's own pixels, read by the renderer's blitter.
  const uint8_t* pixels = nullptr;
  int pitch = 0;
  Uint32 format = 0;
  // A window's software renderer draws a picture at another size than its own (a display
  // scale that is not 2) through a bilinear stretch into a scratch surface, then blends
  // that: every frame, for every quad. A part of the picture shown at the same size two
  // frames running keeps its stretched pixels here instead, and is blended from them, as
  // long as all pictures' copies stay within the renderer's bound.
  struct Stretched {
    SDL_Rect source;
    int w, h;
    SDL_Texture* texture;  // null: asked for once so far
    uint64_t lastFrame;
  };
  mutable std::vector<Stretched> stretched;
  // The renderer that made it; once gone, SDL freed the texture and the copies.
  std::weak_ptr<StretchBook> owner;
  // What it was made of, to make it again on a new graphics context (the browser's WebGL
  // may be lost and given back): a picture file, or a text in its style. A still is made
  // again see-through.
  std::filesystem::path file;
  std::string text;
  TextStyle style;
  ~SdlTexture() override;
};

class SdlRenderer : public Renderer {
 public:
  enum class Mode { Surface, Window };
  // Does not own the SDL renderer nor the surface (Surface mode: the render target).
  SdlRenderer(SDL_Renderer* renderer, Mode mode, SDL_Surface* surface = nullptr);
  ~SdlRenderer() override;

  std::shared_ptr<Texture> loadTexture(const std::filesystem::path& file) override;
  std::string whyUnreadable() const override { return why_; }
  bool decodesApart() const override { return true; }
  std::unique_ptr<DecodedPicture> decodePicture(const std::filesystem::path& file) const override;
  std::shared_ptr<Texture> makeTexture(DecodedPicture& decoded) override;
  // SDL keeps a thread's error text until told: a thread it did not start must tell it.
  void decodeThreadEnds() const override { SDL_TLSCleanup(); }
  std::shared_ptr<Texture> renderText(std::string_view utf8, const TextStyle& style) override;
  Vec2 measureText(std::string_view utf8, const TextStyle& style) override;

  void beginFrame(Color clear) override;
  void clipTo(const Rect& pixels) override;
  void drawQuad(const Texture* texture, float sx, float sy, float sw, float sh, const Vec2 (&corners)[4],
                Color tint) override;
  void endFrame() override;
  std::shared_ptr<Texture> snapshot() override;
  bool writeScreenshot(const std::filesystem::path& png) override;
  bool beginStill(Color clear) override;
  std::shared_ptr<Texture> endStill() override;
  bool writePicture(const Texture& picture, const std::filesystem::path& png) override;
  bool drawsPixels() const override { return true; }

  // A lost graphics context: forgetTextures before the SDL renderer goes (SDL frees its
  // textures), then remakeTextures on the new one, which makes every live texture again in
  // place (whoever holds one keeps it). Returns how many were made again.
  // A renderer of the Surface mode may draw into a new surface (a resize).
  void forgetTextures();
  int remakeTextures(SDL_Renderer* renderer, SDL_Surface* surface = nullptr);

  // The finished frame as a new ARGB surface (the caller frees it); null on failure.
  SDL_Surface* readFrame();
  // The pixels of a target texture (a still) as a new ARGB surface; null on failure.
  SDL_Surface* readTexture(SDL_Texture* texture, int w, int h);
  int quadsThisFrame() const { return quads_; }
  // What the stretched copies hold now, and their bound (older copies go to make room; a
  // part that finds no room is stretched as it comes).
  size_t stretchedBytes() const { return book_->bytes; }
  void setStretchedBound(size_t bytes) { book_->bound = bytes; }
  static constexpr size_t kStretchedBoundBytes = size_t{128} << 20;  // a run at 3840 x 2160 keeps about 110 MiB

 private:
  std::shared_ptr<Texture> wrap(SDL_Texture* texture, bool opaque = false);
  // Draws an upright picture quad from its stretched pixels (see SdlTexture::Stretched);
  // false when this quad is not one for it (the caller draws it as any other).
  bool drawStretched(const SdlTexture& t, float sx, float sy, float sw, float sh, const Vec2 (&corners)[4],
                     SDL_Color color);
  // Draws an upright picture quad at the picture's own size straight into the frame (see
  // sdl_renderer_blit.hpp); false when this quad is not one for it.
  bool drawDirect(const SdlTexture& t, float sx, float sy, float sw, float sh, const Vec2 (&corners)[4],
                  SDL_Color color);
  bool savePng(SDL_Surface* frame, const std::filesystem::path& png);
  SDL_Renderer* renderer_;
  Mode mode_;
  SDL_Surface* surface_;
  SDL_Texture* still_ = nullptr;  // the still being drawn (beginStill ... endStill)
  int targetW_ = 0, targetH_ = 0;  // what this frame draws into, in pixels
  bool framePresented_ = false;  // something was drawn since the start
  int quads_ = 0;
  bool stretchOnce_ = false;  // a window's software renderer (see SdlTexture::Stretched)
  bool software_ = false;     // SDL's software renderer: pictures keep their pixels at hand
  SDL_Surface* frameSurface_ = nullptr;  // what this frame draws into, when the blitter may write it
  bool sdlPending_ = false;   // SDL has drawing queued that must land before the blitter's
  uint64_t frame_ = 0;        // frames ended so far
  SDL_Rect clip_{0, 0, 0, 0};
  bool clipped_ = false;
  // Frees the least recently drawn copies not drawn in this frame or the one before until
  // `bytes` more fit; false when they do not.
  bool makeRoom(size_t bytes);
  std::shared_ptr<StretchBook> book_ = std::make_shared<StretchBook>(StretchBook{0, kStretchedBoundBytes, {}, {}});
  FontLibrary fonts_;
  std::string why_;  // of the last picture that failed to load
  // The layouts pictures are kept in (set once, read by the decode threads).
  Uint32 opaqueFormat_ = SDL_PIXELFORMAT_RGB888;
  Uint32 blendFormat_ = SDL_PIXELFORMAT_ARGB8888;
};

}  // namespace brunt::engine::backends
