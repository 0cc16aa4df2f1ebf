// Offscreen: SDL's software renderer drawing into a surface in memory. No display, no
// video driver: it runs on a build machine without X.
#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "backends/sdl_renderer.hpp"
#include "engine/backend.hpp"

namespace brunt::engine {
namespace {

// Owns a chain of three: the surface holds the pixels, the SDL renderer draws into it, and draw_
// works through both. The size is fixed at construction.
class OffscreenBackend : public Backend {
 public:
  explicit OffscreenBackend(const BackendOptions& options) : w_(options.width), h_(options.height) {
    if (w_ <= 0 || h_ <= 0) throw std::invalid_argument("offscreen size must be positive");
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_RGB888);
    if (!surface_) throw std::runtime_error(std::string("cannot make the offscreen surface: ") + SDL_GetError());
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
      // The message is copied before the surface is freed, since later SDL calls may replace it.
      // The surface is freed by hand because a destructor does not run when its constructor
      // throws.
      const std::string why = SDL_GetError();
      SDL_FreeSurface(surface_);
      throw std::runtime_error("cannot make the software renderer: " + why);
    }
    draw_ = std::make_unique<backends::SdlRenderer>(renderer_, backends::SdlRenderer::Mode::Surface, surface_);
  }

  ~OffscreenBackend() override {
    // Taken down in reverse order of creation: draw_ holds the renderer and the surface, and the
    // renderer draws into the surface, so each user goes before what it uses.
    draw_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }

  Renderer& renderer() override { return *draw_; }
  int pixelWidth() const override { return w_; }
  int pixelHeight() const override { return h_; }
  void pumpEvents(Input&, const Screen&) override {}  // the harness queues the input itself
  bool wantsAudioDevice() const override { return false; }
  const char* name() const override { return "offscreen"; }

 private:
  int w_, h_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<backends::SdlRenderer> draw_;
};

}  // namespace

std::unique_ptr<Backend> makeOffscreenBackend(const BackendOptions& options) {
  return std::make_unique<OffscreenBackend>(options);
}

}  // namespace brunt::engine
