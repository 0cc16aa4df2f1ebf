// The renderer of the window and offscreen backends over SDL's software renderer: the layout
// its pictures are kept in, and what it keeps of stretched pictures.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "app_test_support.hpp"
#include "backends/sdl_renderer.hpp"

namespace brunt::app {
namespace {

using engine::backends::SdlRenderer;
using engine::backends::SdlTexture;

// A software renderer drawing into a surface of the given layout.
struct Target {
  explicit Target(Uint32 format, SdlRenderer::Mode mode = SdlRenderer::Mode::Surface, int w = 64, int h = 48) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    sdl = SDL_CreateSoftwareRenderer(surface);
    draw = std::make_unique<SdlRenderer>(sdl, mode, surface);
  }
  ~Target() {
    draw.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  std::shared_ptr<engine::Texture> picture(const std::filesystem::path& file) {
    auto decoded = draw->decodePicture(file);
    return draw->makeTexture(*decoded);
  }
  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<SdlRenderer> draw;
};

Uint32 formatOf(const engine::Texture& t) {
  Uint32 format = 0;
  SDL_QueryTexture(static_cast<const SdlTexture&>(t).texture, &format, nullptr, nullptr, nullptr);
  return format;
}

// Drawn in any other layout than the frame's, every pixel goes through SDL's channel-swapping
// loops: pictures are kept in the frame's order, with alpha when they have see-through pixels.
// The blend itself stays right in either order.
TEST(SdlRendererPictures, AreKeptInTheFramesOwnChannelOrder) {
  struct Case {
    Uint32 frame, opaque, seeThrough;
  };
  test::TempDir dir;
  test::writePng(dir / "solid.png", 8, 8, [](int, int) { return 0xff0000u; });
  test::writePng(dir / "half.png", 8, 8, [](int, int) { return 0x8000ff00u; }, true);
  for (const Case c : {Case{SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888},
                       Case{SDL_PIXELFORMAT_BGR888, SDL_PIXELFORMAT_BGR888, SDL_PIXELFORMAT_ABGR8888}}) {
    SCOPED_TRACE(SDL_GetPixelFormatName(c.frame));
    Target target(c.frame);
    auto solid = target.picture(dir / "solid.png");
    auto half = target.picture(dir / "half.png");
    ASSERT_TRUE(solid && half);
    EXPECT_EQ(formatOf(*solid), c.opaque);
    EXPECT_EQ(formatOf(*half), c.seeThrough);
    EXPECT_TRUE(static_cast<const SdlTexture&>(*solid).opaque);
    EXPECT_FALSE(static_cast<const SdlTexture&>(*half).opaque);

    target.draw->beginFrame({0, 0, 1, 1});
    const engine::Vec2 left[4] = {{0, 0}, {32, 0}, {32, 48}, {0, 48}}, right[4] = {{32, 0}, {64, 0}, {64, 48}, {32, 48}};
    target.draw->drawQuad(solid.get(), 0, 0, 8, 8, left, {1, 1, 1, 1});
    target.draw->drawQuad(half.get(), 0, 0, 8, 8, right, {1, 1, 1, 1});
    target.draw->endFrame();
    SDL_Surface* frame = target.draw->readFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(test::pixelAt(frame, 10, 10), 0xff0000u);
    const uint32_t mix = test::pixelAt(frame, 50, 30);
    EXPECT_EQ(mix >> 16, 0u);
    EXPECT_NEAR(static_cast<int>((mix >> 8) & 0xff), 128, 2);
    EXPECT_NEAR(static_cast<int>(mix & 0xff), 127, 2);
    SDL_FreeSurface(frame);
  }
}

}  // namespace
}  // namespace brunt::app
