// The offscreen backend draws what the display tree holds: full affine maps of nested
// groups, regions of sheets, texts in the game's fonts, and stills of the last frame.
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "app_test_support.hpp"

namespace brunt::app {
namespace {

using test::pixelAt;

constexpr uint32_t kBlack = 0x000000, kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff;

// An offscreen engine of 512 x 384 pixels: one pixel is one content unit.
class OffscreenTest : public ::testing::Test {
 protected:
  OffscreenTest() : t(engine::makeOffscreenBackend(test::backendSize(512, 384))) {}

  // Shows a scene built by `build`, draws one frame and returns the screenshot.
  SDL_Surface* frameOf(const std::function<void(engine::Group&)>& build) {
    t.show("s", [&build](engine::Group& view, engine::Scene&) { build(view); });
    t.engine->tick(true);
    const auto png = t.dir / "shot.png";
    EXPECT_TRUE(t.engine->backend().renderer().writeScreenshot(png));
    shot = test::loadPng(png);
    return shot;
  }
  ~OffscreenTest() override {
    if (shot) SDL_FreeSurface(shot);
  }

  test::TestEngine t;
  SDL_Surface* shot = nullptr;
};

TEST_F(OffscreenTest, NestedGroupsDrawWithTheirWholeTransform) {
  SDL_Surface* s = frameOf([](engine::Group& view) {
    auto& display = view.display();
    // A group at the centre, turned a quarter clockwise and doubled; its bar, 50 x 10 in
    // the group, ends up 20 wide and 100 high on screen.
    auto* group = display.newGroup(view);
    group->x = 256;
    group->y = 192;
    group->rotation = 90;
    group->xScale = group->yScale = 2;
    auto* bar = display.newRect(*group, 0, 0, 50, 10);
    bar->fill = {0, 1, 0, 1};
  });
  ASSERT_NE(s, nullptr);
  struct Probe {
    int x, y;
    uint32_t colour;
  };
  for (const Probe& p : {Probe{256, 192, kGreen}, Probe{256, 192 - 45, kGreen}, Probe{256, 192 + 45, kGreen},
                         Probe{256 + 8, 192, kGreen}, Probe{256, 192 - 55, kBlack}, Probe{256 + 12, 192, kBlack},
                         Probe{256 + 40, 192, kBlack}})
    EXPECT_EQ(pixelAt(s, p.x, p.y), p.colour) << p.x << "," << p.y;
}

TEST_F(OffscreenTest, SpritesShowTheirFrameOfTheSheet) {
  // Two 16 x 16 frames side by side: red then blue.
  test::writePng(t.dir / "assets" / "anim" / "two.png", 32, 16, [](int x, int) { return x < 16 ? kRed : kBlue; });
  SDL_Surface* s = frameOf([](engine::Group& view) {
    auto& display = view.display();
    auto sheet = display.newImageSheet("anim/two.png", 16, 16, 2);
    for (int frame : {1, 2}) {
      auto* sprite = display.newSprite(view, engine::FrameSet{{sheet, 1, 2}}, {engine::Sequence{"all", 1, 2, 1000, 0}});
      sprite->setSequence("all");
      sprite->setFrame(frame);
      sprite->x = 100.0f * static_cast<float>(frame);
      sprite->y = 100;
      sprite->xScale = sprite->yScale = 4;  // 64 x 64 on screen
    }
  });
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(pixelAt(s, 100, 100), kRed);
  EXPECT_EQ(pixelAt(s, 100 + 28, 100 + 28), kRed);
  EXPECT_EQ(pixelAt(s, 200, 100), kBlue);
  EXPECT_EQ(pixelAt(s, 200 - 28, 100 - 28), kBlue);
  EXPECT_EQ(pixelAt(s, 150, 100), kBlack);
}

TEST_F(OffscreenTest, SeeThroughPixelsBlendAndFadedPicturesShowWhatIsBehind) {
  // An opaque red square, and a square whose left half is clear and right half green.
  test::writePng(t.dir / "assets" / "decors/red.png", 20, 20, [](int, int) { return kRed; });
  test::writePng(t.dir / "assets" / "decors/half.png", 20, 20,
                 [](int x, int) { return x < 10 ? 0x00ffffffu : 0xff00ff00u; }, true);
  SDL_Surface* s = frameOf([](engine::Group& view) {
    auto& display = view.display();
    display.newRect(view, 256, 192, 512, 384)->fill = {0, 0, 1, 1};
    auto* solid = display.newImage(view, "decors/red.png", 100, 100);
    solid->x = 100;
    solid->y = 100;
    auto* faded = display.newImage(view, "decors/red.png", 100, 100);
    faded->x = 250;
    faded->y = 100;
    faded->alpha = 0.5f;
    auto* half = display.newImage(view, "decors/half.png", 100, 100);
    half->x = 400;
    half->y = 100;
  });
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(pixelAt(s, 100, 100), kRed);
  const uint32_t mix = pixelAt(s, 250, 100);
  EXPECT_NEAR(static_cast<int>(mix >> 16), 128, 2);
  EXPECT_EQ((mix >> 8) & 0xff, 0u);
  EXPECT_NEAR(static_cast<int>(mix & 0xff), 127, 2);
  EXPECT_EQ(pixelAt(s, 400 - 30, 100), kBlue);
  EXPECT_EQ(pixelAt(s, 400 + 30, 100), kGreen);
}

TEST_F(OffscreenTest, ATurnedPictureReachingFarPastTheScreenIsCutToIt) {
  // A tilted page many times the screen's size (what a page slammed in at twice its size
  // is on a large window); left of its middle it is red, right of it blue. Uncut, SDL's
  // software renderer draws it wrong or crashes.
  test::writePng(t.dir / "assets" / "story/page.png", 350, 293, [](int x, int) { return x < 175 ? kRed : kBlue; });
  SDL_Surface* s = frameOf([](engine::Group& view) {
    auto* page = view.display().newImage(view, "story/page.png", 350, 293);
    page->x = 256;
    page->y = 172;
    page->rotation = -10;
    page->xScale = page->yScale = 6;
  });
  ASSERT_NE(s, nullptr);
  for (int y : {2, 192, 381}) {
    EXPECT_EQ(pixelAt(s, 2, y), kRed) << y;
    EXPECT_EQ(pixelAt(s, 509, y), kBlue) << y;
  }
  // The page's middle line, turned 10 degrees anticlockwise about (256, 172), lies 17.6
  // right of the centre 100 units lower: the picture is mapped, not just filled. SDL's
  // triangles land within two texels (12 pixels here) of the exact place.
  EXPECT_EQ(pixelAt(s, 256 - 12, 172), kRed);
  EXPECT_EQ(pixelAt(s, 256 + 15, 172), kBlue);
  EXPECT_EQ(pixelAt(s, 274 - 12, 272), kRed);
  EXPECT_EQ(pixelAt(s, 274 + 15, 272), kBlue);
}

TEST_F(OffscreenTest, AMissingPictureDrawsAPlaceholderOfItsSize) {
  SDL_Surface* s = frameOf([](engine::Group& view) { view.display().newImage(view, "decors/none.png", 80, 40)->x = 100; });
  ASSERT_NE(s, nullptr);
  // Anchored at its centre (100, 0): the lower half shows, magenta at the edge.
  EXPECT_NE(pixelAt(s, 100 - 38, 2), kBlack);
  EXPECT_EQ(pixelAt(s, 100 - 42, 2), kBlack);
}

// Pictures decode on worker threads while the scene is built; a frame waits only for what
// it shows, and what it does not show yet is made into a texture once it has decoded.
TEST_F(OffscreenTest, APictureDecodedApartShowsOnceItComesIntoView) {
  test::writePng(t.dir / "assets" / "decors/red.png", 20, 20, [](int, int) { return kRed; });
  test::writePng(t.dir / "assets" / "decors/blue.png", 20, 20, [](int, int) { return kBlue; });
  engine::Image* later = nullptr;
  SDL_Surface* s = frameOf([&later](engine::Group& view) {
    auto* now = view.display().newImage(view, "decors/red.png", 100, 100);
    now->x = now->y = 100;
    later = view.display().newImage(view, "decors/blue.png", 100, 100);
    later->x = -500;  // parked out of sight
    later->y = 100;
  });
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(pixelAt(s, 100, 100), kRed) << "a picture shown at once is waited for";
  auto& display = t.engine->display();
  for (int i = 0; i < 500 && display.picturesPending() > 0; ++i) {
    SDL_Delay(2);
    t.engine->tick(true);
  }
  ASSERT_EQ(display.picturesPending(), 0u);
  later->x = 300;
  t.engine->tick(true);
  const auto png = t.dir / "later.png";
  ASSERT_TRUE(t.engine->backend().renderer().writeScreenshot(png));
  SDL_Surface* after = test::loadPng(png);
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(pixelAt(after, 300, 100), kBlue);
  EXPECT_EQ(pixelAt(after, 100, 100), kRed);
  SDL_FreeSurface(after);
}

TEST_F(OffscreenTest, APictureCutShortAfterItsHeaderDrawsThePlaceholderAndIsNamedOnce) {
  // The header (and so the size) is whole; the pixels are not: only decoding finds out.
  const auto whole = t.dir / "whole.png";
  test::writePng(whole, 40, 40, [](int, int) { return kGreen; });
  std::string bytes;
  {
    std::ifstream in(whole, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_GT(bytes.size(), 60u);
  std::filesystem::create_directories(t.dir / "assets" / "decors");
  std::ofstream(t.dir / "assets" / "decors/cut.png", std::ios::binary) << bytes.substr(0, 60);
  test::LogCapture log;
  SDL_Surface* s = frameOf([](engine::Group& view) {
    for (int x : {100, 300}) view.display().newImage(view, "decors/cut.png", 80, 40)->x = static_cast<float>(x);
  });
  ASSERT_NE(s, nullptr);
  for (int x : {100, 300}) {
    EXPECT_NE(pixelAt(s, x - 38, 2), kBlack) << x << ": the placeholder's frame, the size asked for";
    EXPECT_EQ(pixelAt(s, x - 42, 2), kBlack) << x;
    EXPECT_NE(pixelAt(s, x - 38, 2), kGreen) << x;
  }
  EXPECT_EQ(log.count("picture unreadable: decors/cut.png (a damaged PNG)"), 1u);
}

TEST_F(OffscreenTest, TextsDrawInTheirFontAndColour) {
  SDL_Surface* s = frameOf([](engine::Group& view) {
    auto* text = view.display().newText(view, "BRUNT", 256, 192, "Umbrage", 60);
    text->color = {1, 1, 1, 1};
  });
  ASSERT_NE(s, nullptr);
  int white = 0, other = 0;
  for (int y = 150; y < 234; ++y)
    for (int x = 150; x < 362; ++x) {
      const uint32_t c = pixelAt(s, x, y);
      white += c == 0xffffff ? 1 : 0;
      other += (c != 0xffffff && c != kBlack && (c >> 16) != (c & 0xff)) ? 1 : 0;  // not grey: wrong colour
    }
  EXPECT_GT(white, 500);
  EXPECT_EQ(other, 0);
}

TEST_F(OffscreenTest, StillOfTheLastFrameHasTheOutputSize) {
  auto& renderer = t.engine->backend().renderer();
  EXPECT_EQ(renderer.snapshot(), nullptr);  // nothing drawn yet
  frameOf([](engine::Group& view) { view.display().newRect(view, 256, 192, 40, 40); });
  const auto still = renderer.snapshot();
  ASSERT_NE(still, nullptr);
  EXPECT_EQ(still->width, 512);
  EXPECT_EQ(still->height, 384);
}

struct BarsCase {
  int w, h;
  int barX, barY;  // a pixel in a black bar
  int marginX, marginY;  // a pixel of the content or of a side margin that shows
};

class Bars : public ::testing::TestWithParam<BarsCase> {};

// Side margins show up to 720 units across; beyond that, and above and below the content
// on a taller output, the bars stay black whatever lies there (a backdrop far too big, an
// object parked outside).
TEST_P(Bars, NothingOutsideWhatShowsIsDrawn) {
  const BarsCase& c = GetParam();
  test::TestEngine t(engine::makeOffscreenBackend(test::backendSize(c.w, c.h)));
  t.show("s", [](engine::Group& view, engine::Scene&) {
    auto* backdrop = view.display().newRect(view, 256, 192, 2000, 2000);
    backdrop->fill = {0, 0, 1, 1};
    auto* parked = view.display().newRect(view, 256, -60, 100, 100);
    parked->fill = {1, 1, 1, 1};
  });
  t.engine->tick(true);
  ASSERT_TRUE(t.engine->backend().renderer().writeScreenshot(t.dir / "bars.png"));
  SDL_Surface* s = test::loadPng(t.dir / "bars.png");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(pixelAt(s, c.barX, c.barY), 0x000000u);
  EXPECT_EQ(pixelAt(s, c.w - 1 - c.barX, c.h - 1 - c.barY), 0x000000u);
  EXPECT_EQ(pixelAt(s, c.marginX, c.marginY), kBlue);
  EXPECT_EQ(pixelAt(s, c.w - 1 - c.marginX, c.h - 1 - c.marginY), kBlue);
  SDL_FreeSurface(s);
}

INSTANTIATE_TEST_SUITE_P(Outputs, Bars,
                         ::testing::Values(
                             // 800 units across: 40 px bars beyond the 720 that show.
                             BarsCase{800, 384, 20, 192, 45, 192},
                             // 1280 units across at 1.5625 px a unit: 720 show from x 437.5.
                             BarsCase{2000, 600, 430, 300, 440, 300},
                             // Taller than 4:3: 64 units above and below stay black.
                             BarsCase{512, 512, 256, 30, 256, 70}));

}  // namespace
}  // namespace brunt::app
