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

#include "backends/font_library.hpp"
#include "engine/renderer.hpp"

namespace brunt::engine::backends {

struct SdlTexture : Texture {
  SDL_Texture* texture = nullptr;
  // No pixel of it is see-through: drawn at full opacity it is copied, not blended, which
  // the software renderer does several times faster (backdrops fill the whole screen).
  bool opaque = false;
  std::weak_ptr<void> owner;  // the renderer that made it; once gone, SDL freed the texture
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

  // The finished frame as a new ARGB surface (the caller frees it); null on failure.
  SDL_Surface* readFrame();
  // The pixels of a target texture (a still) as a new ARGB surface; null on failure.
  SDL_Surface* readTexture(SDL_Texture* texture, int w, int h);
  int quadsThisFrame() const { return quads_; }

 private:
  std::shared_ptr<Texture> wrap(SDL_Texture* texture, bool opaque = false);
  bool savePng(SDL_Surface* frame, const std::filesystem::path& png);
  SDL_Renderer* renderer_;
  Mode mode_;
  SDL_Surface* surface_;
  SDL_Texture* still_ = nullptr;  // the still being drawn (beginStill ... endStill)
  int targetW_ = 0, targetH_ = 0;  // what this frame draws into, in pixels
  bool framePresented_ = false;  // something was drawn since the start
  int quads_ = 0;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
  FontLibrary fonts_;
  std::string why_;  // of the last picture that failed to load
};

}  // namespace brunt::engine::backends
