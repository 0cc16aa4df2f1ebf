// The renderer of the window and offscreen backends over SDL's software renderer: the layout
// its pictures are kept in, and what it keeps of stretched pictures.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>
#include <memory>
#include <string>

#include "app_test_support.hpp"
#include "backends/sdl_renderer.hpp"
#include "backends/sdl_renderer_blit.hpp"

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

// Three pictures shown stretched (8 x 8 drawn at 20 x 20: 1600 bytes a copy), frame after
// frame, with room for two copies: the renderer never holds more than its bound, the frame
// looks as with room for all, and a copy no frame asked for of late makes room for a new one.
TEST(SdlRendererStretchedCopies, StayWithinTheirBoundInBytes) {
  test::TempDir dir;
  const uint32_t colours[3] = {0xffff0000u, 0x8000ff00u, 0xff0000ffu};
  for (int i = 0; i < 3; ++i)
    test::writePng(dir / (std::to_string(i) + ".png"), 8, 8, [&](int x, int) { return x < 4 ? colours[i] : 0u; },
                   true);
  Target bounded(SDL_PIXELFORMAT_RGB888, SdlRenderer::Mode::Window), roomy(SDL_PIXELFORMAT_RGB888, SdlRenderer::Mode::Window);
  bounded.draw->setStretchedBound(2 * 1600);
  std::shared_ptr<engine::Texture> pictures[2][3];
  for (int i = 0; i < 3; ++i) {
    pictures[0][i] = bounded.picture(dir / (std::to_string(i) + ".png"));
    pictures[1][i] = roomy.picture(dir / (std::to_string(i) + ".png"));
    ASSERT_TRUE(pictures[0][i] && pictures[1][i]);
  }
  // Frames 0 to 5 show all three; from frame 6 on only the third.
  for (int frame = 0; frame < 12; ++frame) {
    for (int which = 0; which < 2; ++which) {
      Target& t = which == 0 ? bounded : roomy;
      t.draw->beginFrame({0.2f, 0.2f, 0.2f, 1});
      for (int i = frame < 6 ? 0 : 2; i < 3; ++i) {
        const float x = 2.0f + 21.0f * static_cast<float>(i);
        const engine::Vec2 c[4] = {{x, 4}, {x + 20, 4}, {x + 20, 24}, {x, 24}};
        t.draw->drawQuad(pictures[which][i].get(), 0, 0, 8, 8, c, {1, 1, 1, 1});
      }
      t.draw->endFrame();
    }
    SCOPED_TRACE("frame " + std::to_string(frame));
    EXPECT_LE(bounded.draw->stretchedBytes(), 2u * 1600);
    for (int y = 0; y < 48; y += 3)
      for (int x = 0; x < 64; ++x) {
        const uint32_t a = test::pixelAt(bounded.surface, x, y), b = test::pixelAt(roomy.surface, x, y);
        for (int shift : {0, 8, 16})
          ASSERT_LE(std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)), 4)
              << x << "," << y << std::hex << " " << a << " " << b;
      }
  }
  EXPECT_EQ(roomy.draw->stretchedBytes(), 3u * 1600);
  // The third picture, alone on screen for six frames, found room once the others were idle.
  EXPECT_EQ(bounded.draw->stretchedBytes(), 2u * 1600);
  pictures[0][0].reset();
  pictures[0][1].reset();
  pictures[0][2].reset();
  EXPECT_EQ(bounded.draw->stretchedBytes(), 0u);
}

// The blitter against the blend worked out in floating point: every alpha, tints and fades,
// rows of every length up to two of its four-pixel steps and a tail, opaque sources whose top
// byte is junk. A channel off by more than the rounding, or one taken from its neighbour,
// shows at once.
TEST(SdlRendererBlit, BlendsEveryAlphaAsTheFormulaRoundedAndCopiesAsIs) {
  struct Case {
    uint32_t tint;  // 0xAARRGGBB
    bool opaque;
  };
  for (const Case c : {Case{0xffffffffu, false}, Case{0x80ffffffu, false}, Case{0xff40a0ffu, false},
                       Case{0x33ffffffu, true}, Case{0xffffffffu, true}}) {
    for (int w = 1; w <= 11; ++w) {
      std::vector<uint32_t> src(static_cast<size_t>(w) * 256), dst(src.size()), want(src.size());
      for (size_t i = 0; i < src.size(); ++i) {
        const uint32_t alpha = static_cast<uint32_t>(i % 256);
        src[i] = (alpha << 24) | static_cast<uint32_t>((i * 0x9e3779b1u) & 0xffffff);
        dst[i] = 0xff000000u | static_cast<uint32_t>((i * 0x85ebca6bu) & 0xffffff);
        const double a = (c.opaque ? 255.0 : alpha) * (c.tint >> 24) / 255.0 / 255.0;
        uint32_t out = 0;
        for (int shift : {0, 8, 16}) {
          const double s = ((src[i] >> shift) & 0xff) * ((c.tint >> shift) & 0xff) / 255.0, d = (dst[i] >> shift) & 0xff;
          out |= static_cast<uint32_t>(std::lround(s * a + d * (1 - a))) << shift;
        }
        want[i] = out;
      }
      engine::backends::blit::blend({reinterpret_cast<const uint8_t*>(src.data()), 4 * w},
                                    {reinterpret_cast<uint8_t*>(dst.data()), 4 * w}, w, 256, c.tint, c.opaque);
      for (size_t i = 0; i < src.size(); ++i)
        for (int shift : {0, 8, 16}) {
          const int got = static_cast<int>((dst[i] >> shift) & 0xff), expected = static_cast<int>((want[i] >> shift) & 0xff);
          ASSERT_LE(std::abs(got - expected), 1) << std::hex << "tint " << c.tint << " width " << std::dec << w
                                                 << " pixel " << i << " shift " << shift;
        }
    }
  }
  const uint32_t src[5] = {1, 2, 3, 4, 5};
  uint32_t dst[5] = {};
  engine::backends::blit::copy({reinterpret_cast<const uint8_t*>(src), 20}, {reinterpret_cast<uint8_t*>(dst), 20}, 5, 1);
  EXPECT_EQ(std::vector<uint32_t>(dst, dst + 5), std::vector<uint32_t>(src, src + 5));
}

}  // namespace
}  // namespace brunt::app

namespace brunt::app {
namespace {

// A lost graphics context (the browser's WebGL): the textures are forgotten before the SDL
// renderer goes and made again in place on the new one, so whoever holds one draws the same
// frame as before, stretched copies included.
TEST(SdlRendererLostContext, EveryTextureIsMadeAgainInPlace) {
  test::TempDir dir;
  test::writePng(dir / "half.png", 8, 8, [](int x, int) { return x < 4 ? 0xffff0000u : 0x800000ffu; }, true);
  Target target(SDL_PIXELFORMAT_RGB888, SdlRenderer::Mode::Window);
  auto picture = target.picture(dir / "half.png");
  auto words = target.draw->renderText("Brunt", engine::TextStyle{"FrancoisOne", 14, 0, {1, 1, 1, 1}, 0});
  ASSERT_TRUE(picture && words);
  const auto draw = [&] {
    target.draw->beginFrame({0.2f, 0.2f, 0.2f, 1});
    const engine::Vec2 stretched[4] = {{2, 2}, {30, 2}, {30, 30}, {2, 30}};
    target.draw->drawQuad(picture.get(), 0, 0, 8, 8, stretched, {1, 1, 1, 1});
    const float w = static_cast<float>(words->width), h = static_cast<float>(words->height);
    const engine::Vec2 text[4] = {{32, 4}, {32 + w, 4}, {32 + w, 4 + h}, {32, 4 + h}};
    target.draw->drawQuad(words.get(), 0, 0, w, h, text, {1, 1, 1, 1});
    target.draw->endFrame();
    std::vector<uint32_t> pixels;
    for (int y = 0; y < target.surface->h; ++y)
      for (int x = 0; x < target.surface->w; ++x) pixels.push_back(test::pixelAt(target.surface, x, y));
    return pixels;
  };
  draw();  // the stretched copy is kept from the second frame showing it
  const auto before = draw();

  target.draw->forgetTextures();
  SDL_DestroyRenderer(target.sdl);
  target.sdl = SDL_CreateSoftwareRenderer(target.surface);
  SDL_FillRect(target.surface, nullptr, 0);
  EXPECT_EQ(target.draw->remakeTextures(target.sdl), 2);
  EXPECT_NE(static_cast<const SdlTexture&>(*picture).texture, nullptr);
  draw();
  EXPECT_EQ(draw(), before);
}

}  // namespace
}  // namespace brunt::app
