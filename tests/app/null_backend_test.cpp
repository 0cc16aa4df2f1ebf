// The null backend draws nothing but knows picture sizes and measures texts as the
// drawing backends do; fonts come from fontconfig, a missing one is logged once.
#include <gtest/gtest.h>

#include <fstream>

#include "app_test_support.hpp"
#include "backends/font_library.hpp"
#include "backends/picture_size.hpp"

namespace brunt::app {
namespace {

TEST(NullBackend, LoadsPictureSizesWithoutDrawing) {
  test::TempDir dir;
  test::writePng(dir / "a.png", 37, 21, [](int, int) { return 0x123456u; });
  std::ofstream(dir / "broken.png") << "not a picture at all, just some words";
  auto backend = engine::makeNullBackend(test::backendSize(320, 240));
  auto& renderer = backend->renderer();
  EXPECT_FALSE(renderer.drawsPixels());
  EXPECT_EQ(backend->pixelWidth(), 320);
  EXPECT_FALSE(backend->wantsAudioDevice());

  const auto picture = renderer.loadTexture(dir / "a.png");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->width, 37);
  EXPECT_EQ(picture->height, 21);
  test::LogCapture log;
  EXPECT_EQ(renderer.loadTexture(dir / "broken.png"), nullptr);
  EXPECT_EQ(renderer.loadTexture(dir / "missing.png"), nullptr);
  EXPECT_EQ(renderer.snapshot(), nullptr);
  EXPECT_FALSE(renderer.writeScreenshot(dir / "shot.png"));
  EXPECT_FALSE(std::filesystem::exists(dir / "shot.png"));
}

TEST(NullBackend, MeasuresTextsLikeTheOffscreenBackend) {
  auto null = engine::makeNullBackend(test::backendSize(512, 384));
  auto offscreen = engine::makeOffscreenBackend(test::backendSize(512, 384));
  for (const auto& face : engine::kFontTable) {
    engine::TextStyle style;
    style.font = std::string(face.gameName);
    style.pixelSize = 24;
    const auto a = null->renderer().measureText("Distance 1234 m", style);
    const auto b = offscreen->renderer().measureText("Distance 1234 m", style);
    EXPECT_GT(a.x, 60) << face.gameName;
    EXPECT_GT(a.y, 10) << face.gameName;
    EXPECT_EQ(a.x, b.x) << face.gameName;
    EXPECT_EQ(a.y, b.y) << face.gameName;
    // Wrapped in a box narrower than the line, it takes more lines and no more width.
    style.wrapWidthPx = 120;
    const auto wrapped = null->renderer().measureText("Distance 1234 m and some more words", style);
    EXPECT_LE(wrapped.x, 120) << face.gameName;
    EXPECT_GT(wrapped.y, a.y * 1.5f) << face.gameName;
  }
}

TEST(Fonts, EveryGameFontResolvesToAnInstalledFile) {
  for (const auto& face : engine::kFontTable) {
    const auto file = engine::backends::resolveFontFile(face);
    ASSERT_TRUE(file.has_value()) << face.gameName << " (install " << face.debPackage << ")";
    EXPECT_TRUE(std::filesystem::exists(*file));
  }
}

TEST(Fonts, AnUnknownFamilyTakesTheFallbackFileOrNothing) {
  test::TempDir dir;
  std::ofstream(dir / "face.ttf") << "x";
  const std::string fallback = (dir / "face.ttf").string();
  const engine::FontFace withFallback{"Odd", "No Such Family Anywhere", "Bold", "none", fallback};
  EXPECT_EQ(engine::backends::resolveFontFile(withFallback), std::filesystem::path(fallback));
  const engine::FontFace without{"Odd", "No Such Family Anywhere", "Bold", "none", "/no/such/file.ttf"};
  EXPECT_FALSE(engine::backends::resolveFontFile(without).has_value());
}

TEST(Fonts, AMissingFontIsLoggedOnceAndDrawsNothing) {
  test::LogCapture log;
  engine::backends::FontLibrary fonts;
  engine::TextStyle style;
  style.font = "NoSuchFont";
  for (int i = 0; i < 3; ++i) {
    const auto size = fonts.measure("hello", style);
    EXPECT_EQ(size.x, 0);
    EXPECT_EQ(fonts.render("hello", style), nullptr);
  }
  EXPECT_EQ(log.count("NoSuchFont"), 1u);
}

TEST(PictureSize, ReadsPngHeadersAndDecodesOtherFormats) {
  test::TempDir dir;
  test::writePng(dir / "wide.png", 300, 2, [](int, int) { return 0u; });
  SDL_Surface* bmp = SDL_CreateRGBSurfaceWithFormat(0, 7, 9, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_SaveBMP(bmp, (dir / "small.bmp").c_str());
  SDL_FreeSurface(bmp);
  std::ofstream(dir / "short.png", std::ios::binary) << "\x89PNG\r\n";

  const auto png = engine::backends::readPictureSize(dir / "wide.png");
  ASSERT_TRUE(png.has_value());
  EXPECT_EQ(png->width, 300);
  EXPECT_EQ(png->height, 2);
  const auto other = engine::backends::readPictureSize(dir / "small.bmp");
  ASSERT_TRUE(other.has_value());
  EXPECT_EQ(other->width, 7);
  EXPECT_EQ(other->height, 9);
  EXPECT_FALSE(engine::backends::readPictureSize(dir / "short.png").has_value());
  EXPECT_FALSE(engine::backends::readPictureSize(dir / "absent.png").has_value());
}

}  // namespace
}  // namespace brunt::app
