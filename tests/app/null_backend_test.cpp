// The null backend draws nothing but knows picture sizes and measures texts as the
// drawing backends do; fonts come from fontconfig, a missing one is logged once.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "app_test_support.hpp"
#include "backends/font_library.hpp"
#include "src/core/picture_size.hpp"

namespace brunt::app {
namespace {

// Checks how pictures and fonts get their sizes when nothing is drawn, and which pictures the
// engine refuses to load. Each test writes the files it needs into a temporary folder, then goes
// through the backend, the font library, the header reader or a whole engine. The null backend's
// text sizes are compared with the offscreen backend's, so that layouts agree in both. The later
// picture tests go through the display, where a refused picture still yields an image object, but
// one without a texture.
TEST(NullBackend, LoadsPictureSizesWithoutDrawing) {
  test::TempDir dir;
  test::writePng(dir / "a.png", 37, 21, [](int, int) { return 0x123456u; });
  // The unnamed stream closes at the end of the statement, so the text is on disk before the
  // loader opens the file.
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
  // Walking the font table itself means a font added there is measured here without touching the
  // test.
  for (const auto& face : engine::kFontTable) {
    engine::TextStyle style;
    style.font = std::string(face.gameName);
    style.pixelSize = 24;
    const auto a = null->renderer().measureText("Distance 1234 m", style);
    const auto b = offscreen->renderer().measureText("Distance 1234 m", style);
    // A missing font measures 0, so two backends that both found nothing would still agree; these
    // lower bounds rule that out before the comparison.
    EXPECT_GT(a.x, 60) << face.gameName;
    EXPECT_GT(a.y, 10) << face.gameName;
    EXPECT_EQ(a.x, b.x) << face.gameName;
    EXPECT_EQ(a.y, b.y) << face.gameName;
    // Wrapped in a box narrower than the line, it takes more lines and no more width.
    style.wrapWidthPx = 120;
    const auto wrapped = null->renderer().measureText("Distance 1234 m and some more words", style);
    EXPECT_LE(wrapped.x, 120) << face.gameName;
    // Half as much again as one line can only be reached with a second line: a 30 high line needs
    // more than 45.
    EXPECT_GT(wrapped.y, a.y * 1.5f) << face.gameName;
  }
}

TEST(Fonts, EveryGameFontResolvesToAnInstalledFile) {
  for (const auto& face : engine::kFontTable) {
    const auto file = engine::backends::resolveFontFile(face);
    // Must be an assertion that stops the test, since the next line dereferences the result.
    ASSERT_TRUE(file.has_value()) << face.gameName << " (install " << face.debPackage << ")";
    EXPECT_TRUE(std::filesystem::exists(*file));
  }
}

TEST(Fonts, AnUnknownFamilyTakesTheFallbackFileOrNothing) {
  test::TempDir dir;
  std::ofstream(dir / "face.ttf") << "x";
  const std::string fallback = (dir / "face.ttf").string();
  // The fallback holds a single letter and still counts: resolving only picks a path, it does not
  // check that the file is a usable font.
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
  // Six calls on one library, two a round, must leave one log line between them; a new library
  // each round would not test that.
  for (int i = 0; i < 3; ++i) {
    const auto size = fonts.measure("hello", style);
    EXPECT_EQ(size.x, 0);
    EXPECT_EQ(fonts.render("hello", style), nullptr);
  }
  EXPECT_EQ(log.count("NoSuchFont"), 1u);
}

// A window resized through many sizes opens the font at each: the library keeps only the
// last ones open, and a size it closed opens again, measuring and drawing as before.
TEST(Fonts, ManySizesInTurnMeasureAndDrawAsTheFirstTime) {
  engine::backends::FontLibrary fonts;
  engine::TextStyle style;
  style.font = "FrancoisOne";
  std::vector<engine::Vec2> first;
  for (int round = 0; round < 2; ++round) {
    for (int px = 10; px < 70; px += 2) {
      style.pixelSize = static_cast<float>(px);
      const engine::Vec2 size = fonts.measure("Road 66", style);
      SDL_Surface* drawn = fonts.render("Road 66", style);
      ASSERT_NE(drawn, nullptr) << px;
      EXPECT_EQ(drawn->h, static_cast<int>(size.y)) << px;
      SDL_FreeSurface(drawn);
      if (round == 0) {
        if (!first.empty()) {
          EXPECT_GT(size.x, first.back().x) << px;
        }
        first.push_back(size);
      } else {
        EXPECT_EQ(size.x, first[static_cast<size_t>(px - 10) / 2].x) << px;
      }
    }
  }
}

TEST(PictureSize, ReadsPngAndBmpHeaders) {
  test::TempDir dir;
  test::writePng(dir / "wide.png", 300, 2, [](int, int) { return 0u; });
  SDL_Surface* bmp = SDL_CreateRGBSurfaceWithFormat(0, 7, 9, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_SaveBMP(bmp, (dir / "small.bmp").c_str());
  SDL_FreeSurface(bmp);
  std::ofstream(dir / "short.png", std::ios::binary) << "\x89PNG\r\n";
  SDL_Surface* jpegLike = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
  IMG_SaveJPG(jpegLike, (dir / "photo.jpg").c_str(), 90);
  SDL_FreeSurface(jpegLike);

  const auto png = engine::readPictureSize(dir / "wide.png");
  ASSERT_TRUE(png.has_value());
  EXPECT_EQ(png->width, 300);
  EXPECT_EQ(png->height, 2);
  const auto other = engine::readPictureSize(dir / "small.bmp");
  ASSERT_TRUE(other.has_value());
  EXPECT_EQ(other->width, 7);
  EXPECT_EQ(other->height, 9);
  EXPECT_FALSE(engine::readPictureSize(dir / "short.png").has_value());
  EXPECT_FALSE(engine::readPictureSize(dir / "photo.jpg").has_value()) << "its size needs a decoder";
  EXPECT_FALSE(engine::readPictureSize(dir / "absent.png").has_value());
}

// The head of a PNG (signature and IHDR) claiming w x h: 33 bytes, whatever it claims.
void writePngClaim(const std::filesystem::path& file, uint32_t w, uint32_t h) {
  // 8 bytes of signature, 4 of length (13), 4 of type, 13 of data and 4 of checksum make 33. The
  // checksum stays 0, and the size is expected to be read all the same.
  unsigned char head[33] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  for (int i = 0; i < 4; ++i) {
    // PNG numbers are big-endian: 20000 is 0x4E20, so the shifts by 24, 16, 8 and 0 store 00 00 4E
    // 20.
    head[16 + i] = static_cast<unsigned char>(w >> (24 - 8 * i));
    head[20 + i] = static_cast<unsigned char>(h >> (24 - 8 * i));
  }
  head[24] = 8;  // bit depth; colour type 0 and the rest stay 0
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(head), sizeof head);
}

// A picture is checked by its header before anything decodes it: more than 4 times the
// pixels asked for, or more than 16 million, and it is a placeholder with one warning.
TEST(PictureSize, PicturesClaimingTooManyPixelsAreRefusedBeforeDecoding) {
  // The limit itself is allowed: 100 x 50 asked for is 5,000 pixels, so 200 x 100 = 20,000 passes
  // and 200 x 101 = 20,200 does not. The last case, 25 million pixels, meets the first rule and
  // fails on the second.
  struct Case {
    const char* what;
    uint32_t w, h;       // claimed by the file
    float askW, askH;    // asked for by the game
    bool shown;
  } cases[] = {
      {"the size asked for", 100, 50, 100, 50, true},
      {"its double-resolution variant", 200, 100, 100, 50, true},
      {"one row more than 4 times", 200, 101, 100, 50, false},
      {"20,000 x 20,000 in 33 bytes", 20000, 20000, 512, 384, false},
      {"65,535 x 65,535", 65535, 65535, 512, 384, false},
      {"more than 16 million, even when asked for", 5000, 5000, 5000, 5000, false},
  };
  for (const auto& c : cases) {
    // A new engine and folder for each case, so no texture or warning kept for an earlier
    // claim.png can affect this one.
    test::TestEngine t(engine::makeOffscreenBackend(test::backendSize(64, 48)));
    const auto file = t.dir / "assets" / "claim.png";
    // Pictures that must show need real pixels to decode; for the refused ones the head is enough,
    // and spares writing 400 million pixels.
    if (c.shown) test::writePng(file, int(c.w), int(c.h), [](int, int) { return 0x336699u; });
    else writePngClaim(file, c.w, c.h);
    test::LogCapture log;
    auto& display = t.engine->display();
    // The same file is asked for twice so that the count below can tell a warning per file from a
    // warning per image.
    const engine::Image* first = display.newImage(display.stage(), "claim.png", c.askW, c.askH);
    const engine::Image* second = display.newImage(display.stage(), "claim.png", c.askW, c.askH);
    if (c.shown) {
      ASSERT_NE(first->texture(), nullptr) << c.what;
      EXPECT_EQ(first->texture()->width, int(c.w)) << c.what;
      // The message is only evaluated when the expectation fails, so front() is not called on an
      // empty log.
      EXPECT_TRUE(log.lines().empty()) << c.what << ": " << log.lines().front();
    } else {
      EXPECT_EQ(first->texture(), nullptr) << c.what;
      EXPECT_EQ(second->texture(), nullptr) << c.what;
      // The first count pins the reason given, the second makes sure that no other line names the
      // file as well.
      EXPECT_EQ(log.count("picture unreadable: claim.png (too large: it claims"), 1u) << c.what;
      EXPECT_EQ(log.count("claim.png"), 1u) << c.what << ": one warning";
    }
  }
}

// On a large screen the double-resolution file is what is asked for, so a picture drawn
// smaller than its size (the back button at 56 x 40 from its 61 x 60) still shows.
TEST(PictureSize, TheDoubleResolutionFileIsMeasuredAgainstTheDoubleSize) {
  // Twice the 512 x 384 content size, so the x2 file is chosen. It has 122 x 120 = 14,640 pixels:
  // over 4 times 56 x 40 (8,960), but well under 4 times the doubled 112 x 80 (35,840).
  test::TestEngine t(engine::makeOffscreenBackend(test::backendSize(1024, 768)));
  test::writePng(t.dir / "assets" / "button.png", 61, 60, [](int, int) { return 0x336699u; });
  test::writePng(t.dir / "assets" / "button-x2.png", 122, 120, [](int, int) { return 0x336699u; });
  test::LogCapture log;
  auto& display = t.engine->display();
  const engine::Image* shown = display.newImage(display.stage(), "button.png", 56, 40);
  ASSERT_NE(shown->texture(), nullptr);
  EXPECT_EQ(shown->texture()->width, 122);
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace brunt::app
