// The draw pass: quads in output pixels through nested transforms and the letterbox,
// faded down the tree, placeholders for missing pictures, cached texts, and transitions.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/scene.hpp"
#include "engine/support/display_fixture.hpp"
#include "engine/support/log_capture.hpp"
#include "engine/support/temp_assets.hpp"

namespace brunt::engine {
namespace {

using testing::DisplayWorld;
using testing::DrawnQuad;
using testing::FakeTexture;
using testing::LogCapture;
using testing::TempAssets;

// Draws small trees through a fake renderer that records quads, text renders and picture loads,
// then compares those records with pixel positions worked out by hand. The quad list holds just
// the latest draw, while the load and text counters keep adding up. Corners are compared in a
// fixed order: the object's own top-left, top-right, bottom-right and bottom-left, wherever a turn
// has put them. Tests on DrawPass create a world for a chosen output size or scale over temporary
// files. Transition tests share one world and step its clock, the scene manager and the display,
// in that order.
void expectCorners(const DrawnQuad& q, std::array<Vec2, 4> want) {
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(q.corners[i].x, want[i].x, 1e-3) << "corner " << i;
    EXPECT_NEAR(q.corners[i].y, want[i].y, 1e-3) << "corner " << i;
  }
}

// The cast holds because the textures here come from the fake renderer. Rectangles and
// placeholders have a null texture and must not be passed in.
const std::string& sourceOf(const DrawnQuad& q) { return static_cast<const FakeTexture*>(q.texture)->source; }

class DrawPass : public ::testing::Test {
 protected:
  DrawPass() {
    // Only the road has an "-x2" sibling, so the scale tests have one picture that can switch and
    // one that cannot. The ghost picture of the placeholder test is left out on purpose.
    for (const char* f : {"decors/road.png", "decors/road-x2.png", "decors/sky.png", "player/run.png"})
      files.add("", f);
  }
  // The default output is exactly twice the 512 x 384 content, so there are no margins and a unit
  // is 2 px. The size of run.png is set before a sheet can load it, as the sprite test needs a 90
  // x 40 picture for its grid.
  std::unique_ptr<DisplayWorld> world(int w = 1024, int h = 768) {
    auto wd = std::make_unique<DisplayWorld>(computeScreen(w, h), files.dir(""));
    wd->renderer.sizes["run.png"] = {90, 40};
    return wd;
  }
  // Content scale is units per pixel, the inverse of the display scale: 0.5 here means 2 px a
  // unit.
  std::unique_ptr<DisplayWorld> worldAt(float contentScale) {
    return std::make_unique<DisplayWorld>(screenWithContentScale(contentScale), files.dir(""));
  }
  // Belongs to the fixture, so the files outlive the worlds, which are locals of the tests.
  TempAssets files;
};

TEST_F(DrawPass, NestedGroupsMapToPixelsThroughTheLetterbox) {
  // The height decides the scale: 720 / 384 = 1.875. The width then shows 1280 / 1.875 = 682.67
  // units, and the 170.67 beyond 512 are split into two margins of 85.33.
  auto w = world(1280, 720);  // 1.875 px a unit, origin x -85.33
  Group* g = w->display->newGroup(w->stage());
  g->x = 10;
  g->y = 20;
  Group* turned = w->display->newGroup(*g);
  turned->rotation = 90;
  Image* img = w->display->newImage(*turned, "decors/sky.png", 100, 50);
  img->anchorX = img->anchorY = 0;
  w->display->draw(nullptr);
  ASSERT_EQ(w->renderer.quads.size(), 1u);
  const DrawnQuad& q = w->renderer.quads[0];
  EXPECT_NE(sourceOf(q).find("decors/sky.png"), std::string::npos);
  EXPECT_FLOAT_EQ(q.sw, 64);  // the whole picture
  const float s = 1.875f, ox = -85.33333f;
  // Only x needs an offset, because the content fills the height exactly. The point 10, 20 lands
  // at 178.75, 37.5.
  auto px = [&](float x, float y) { return Vec2{(x - ox) * s, y * s}; };
  // A quarter turn clockwise: the top edge now runs downwards from the group's origin.
  expectCorners(q, {px(10, 20), px(10, 120), px(-40, 120), px(-40, 20)});
  EXPECT_EQ(w->renderer.frames, 1);
}

// The product 0.5 * 0.5 * 0.8 gives an alpha of 0.2, while red stays at 1: fading changes alpha
// alone and does not darken the colour. A group with alpha 0 is skipped like a hidden one, which
// leaves one quad out of three rectangles.
TEST_F(DrawPass, OpacityMultipliesDownAndHiddenBranchesAreSkipped) {
  auto w = world();
  Group* g = w->display->newGroup(w->stage());
  g->alpha = 0.5f;
  RectShape* dim = w->display->newRect(*g, 10, 10, 4, 4);
  dim->alpha = 0.5f;
  dim->fill = {1, 0, 0, 0.8f};
  Group* hidden = w->display->newGroup(*g);
  hidden->isVisible = false;
  w->display->newRect(*hidden, 0, 0, 4, 4);
  Group* clear = w->display->newGroup(w->stage());
  clear->alpha = 0;
  w->display->newRect(*clear, 0, 0, 4, 4);
  w->display->draw(nullptr);
  ASSERT_EQ(w->renderer.quads.size(), 1u);
  EXPECT_EQ(w->renderer.quads[0].texture, nullptr);
  EXPECT_FLOAT_EQ(w->renderer.quads[0].tint.r, 1);
  EXPECT_FLOAT_EQ(w->renderer.quads[0].tint.a, 0.5f * 0.5f * 0.8f);
}

TEST_F(DrawPass, ObjectsEntirelyOffTheOutputAreNotSentToTheRenderer) {
  auto w = world(1280, 720);  // the output spans x -85.3 .. 597.3 in content units
  RectShape* parked = w->display->newRect(w->stage(), -200, 100, 40, 40);        // -220 .. -180
  RectShape* margin = w->display->newRect(w->stage(), -70, 100, 20, 20);         // in the left margin
  // Unturned, this bar would span 590..630 and cross the right edge at 597.3. Dropping it is right
  // only if the test for being off the output uses the turned bounds.
  RectShape* turned = w->display->newRect(w->stage(), 610, 100, 40, 4);          // turned: 608 .. 612
  turned->rotation = 90;
  RectShape* below = w->display->newRect(w->stage(), 100, 400, 20, 20);          // 390 .. 410, past 384
  (void)parked;
  (void)margin;
  (void)below;
  w->display->draw(nullptr);
  EXPECT_EQ(w->renderer.quads.size(), 1u);  // the margin one only
  turned->x = 596;                           // 594 .. 598 once turned: straddles the right edge
  w->display->draw(nullptr);
  EXPECT_EQ(w->renderer.quads.size(), 2u);
}

TEST_F(DrawPass, AMissingPictureDrawsAPlaceholderOfItsSizeAndWarnsOnce) {
  // Has to exist before the images do, since the warning comes when they are created and not when
  // they are drawn.
  LogCapture logs;
  auto w = world();
  Image* a = w->display->newImage(w->stage(), "obstacle/ghost.png", 60, 30);
  a->x = 100;
  a->y = 100;
  w->display->newImage(w->stage(), "obstacle/ghost.png", 60, 30);
  EXPECT_EQ(a->texture(), nullptr);
  EXPECT_EQ(logs.count(LogLevel::Warn), 1);
  EXPECT_TRUE(logs.contains("obstacle/ghost.png"));
  w->display->draw(nullptr);
  // Two quads for each of the two images: an outer one of the full size with an inner one over it.
  // The first image spans 70..130 by 85..115 in units, doubled to 140..260 by 170..230 px.
  ASSERT_EQ(w->renderer.quads.size(), 4u);
  const DrawnQuad& outer = w->renderer.quads[0];
  EXPECT_EQ(outer.texture, nullptr);
  EXPECT_GT(outer.tint.a, 0);
  EXPECT_FLOAT_EQ(outer.tint.r, 1);
  EXPECT_FLOAT_EQ(outer.tint.b, 1);
  expectCorners(outer, {Vec2{140, 170}, Vec2{260, 170}, Vec2{260, 230}, Vec2{140, 230}});
  EXPECT_EQ(w->renderer.quads[1].texture, nullptr);
  EXPECT_FLOAT_EQ(w->renderer.quads[1].tint.r, 0);
}

TEST_F(DrawPass, RectanglesDrawTheirFillAndAStrokeAcrossTheEdge) {
  // At this size a unit is one pixel, so the numbers below can be read as either.
  auto w = world(512, 384);
  RectShape* r = w->display->newRect(w->stage(), 0, 0, 20, 10);
  r->anchorX = r->anchorY = 0;
  r->stroke = {0, 0, 1, 1};
  r->strokeWidth = 2;
  w->display->draw(nullptr);
  // The fill comes first, then one quad for each side of the stroke. A width of 2 is centred on
  // the edge, one unit outside and one inside, so the top side covers y -1..1.
  ASSERT_EQ(w->renderer.quads.size(), 5u);
  expectCorners(w->renderer.quads[0], {Vec2{0, 0}, Vec2{20, 0}, Vec2{20, 10}, Vec2{0, 10}});
  expectCorners(w->renderer.quads[1], {Vec2{-1, -1}, Vec2{21, -1}, Vec2{21, 1}, Vec2{-1, 1}});  // top
  EXPECT_FLOAT_EQ(w->renderer.quads[1].tint.b, 1);
  // A transparent fill and a stroke of no width must send nothing at all, not invisible quads.
  r->fill.a = 0;
  r->strokeWidth = 0;
  w->display->draw(nullptr);
  EXPECT_TRUE(w->renderer.quads.empty());
}

TEST_F(DrawPass, SpritesDrawTheirFrameFromTheSheetGrid) {
  auto w = world(512, 384);
  auto sheet = w->display->newImageSheet("player/run.png", 30, 20, 6);  // 90 x 40: 3 x 2
  Sprite* s = w->display->newSprite(w->stage(), {{sheet, 1, 6}}, {});
  s->anchorX = s->anchorY = 0;
  // Frames count from 1, along each row and then down. With three columns, frame 5 is the second
  // cell of the second row, so its source starts at 30, 20.
  s->setFrame(5);
  w->display->draw(nullptr);
  ASSERT_EQ(w->renderer.quads.size(), 1u);
  const DrawnQuad& q = w->renderer.quads[0];
  EXPECT_EQ(q.texture, sheet->texture.get());
  EXPECT_FLOAT_EQ(q.sx, 30);
  EXPECT_FLOAT_EQ(q.sy, 20);
  EXPECT_FLOAT_EQ(q.sw, 30);
  EXPECT_FLOAT_EQ(q.sh, 20);
  expectCorners(q, {Vec2{0, 0}, Vec2{30, 0}, Vec2{30, 20}, Vec2{0, 20}});
}

TEST_F(DrawPass, TextsAreRenderedOnceAndAgainOnlyWhenTheyChange) {
  // Text is rendered at output resolution: size 20 at scale 2 becomes 40 px, and the measured
  // width is divided by 2 again to give units.
  auto w = world();  // display scale 2
  Text* t = w->display->newText(w->stage(), "Hello", 100, 50, "Umbrage", 20);
  // The fake font is half the pixel size wide a character: 5 x 20 px at 40 px / 2.
  EXPECT_FLOAT_EQ(t->width(), 50);
  EXPECT_FLOAT_EQ(t->height(), 20);
  w->display->draw(nullptr);
  w->display->draw(nullptr);
  // Asking for the size and drawing twice cost one render between them.
  ASSERT_EQ(w->renderer.textRenders, 1);
  EXPECT_EQ(w->renderer.textStyles[0].font, "Umbrage");
  EXPECT_FLOAT_EQ(w->renderer.textStyles[0].pixelSize, 40);
  ASSERT_EQ(w->renderer.quads.size(), 1u);
  expectCorners(w->renderer.quads[0], {Vec2{150, 80}, Vec2{250, 80}, Vec2{250, 120}, Vec2{150, 120}});

  t->setText("Hello");  // the same text: nothing to do
  w->display->draw(nullptr);
  EXPECT_EQ(w->renderer.textRenders, 1);
  t->setText("Bye");
  EXPECT_FLOAT_EQ(t->width(), 30);
  w->display->draw(nullptr);
  EXPECT_EQ(w->renderer.textRenders, 2);
  // Colour is part of the rendered text, not a tint added while drawing, so changing it costs a
  // new render although the letters are the same.
  t->color = {1, 1, 0, 1};
  w->display->draw(nullptr);
  EXPECT_EQ(w->renderer.textRenders, 3);
  EXPECT_FLOAT_EQ(w->renderer.textStyles[2].color.g, 1);
}

// The size reported is that of the box, 100 x 30, not of the words. Two characters of 5 px make a
// line of 10, so aligning right puts it at 90..100, at the top of the box.
TEST_F(DrawPass, AWrappingTextIsAlignedInsideItsBox) {
  auto w = world(512, 384);
  Text* t = w->display->newText(w->stage(), "ab", 0, 0, "PixelSix", 10, 100, 30);
  t->anchorX = t->anchorY = 0;
  t->align = TextAlign::Right;
  EXPECT_FLOAT_EQ(t->width(), 100);
  EXPECT_FLOAT_EQ(t->height(), 30);
  w->display->draw(nullptr);
  EXPECT_EQ(w->renderer.textStyles[0].wrapWidthPx, 100);
  ASSERT_EQ(w->renderer.quads.size(), 1u);
  expectCorners(w->renderer.quads[0], {Vec2{90, 0}, Vec2{100, 0}, Vec2{100, 10}, Vec2{90, 10}});
}

struct X2ImageCase {
  float contentScale;
  const char* road;  // the file a plain image of "decors/road.png" takes
};

class PlainImageX2 : public DrawPass, public ::testing::WithParamInterface<X2ImageCase> {};

TEST_P(PlainImageX2, TakesTheX2FileFromADisplayScaleOfOnePointFour) {
  auto w = worldAt(GetParam().contentScale);
  Image* road = w->display->newImage(w->stage(), "decors/road.png", 10, 10);
  // With no larger file to take, the plain one must be used at any scale, not a placeholder.
  Image* sky = w->display->newImage(w->stage(), "decors/sky.png", 10, 10);  // has no "-x2" file
  ASSERT_NE(road->texture(), nullptr);
  ASSERT_NE(sky->texture(), nullptr);
  const auto* roadTex = static_cast<const FakeTexture*>(road->texture());
  // Only the file name is compared, because the source includes the temporary folder.
  EXPECT_EQ(std::filesystem::path(roadTex->source).filename(), GetParam().road);
  EXPECT_EQ(std::filesystem::path(static_cast<const FakeTexture*>(sky->texture())->source).filename(), "sky.png");
  // Sheets never switch by themselves: the scene picks their file.
  auto sheet = w->display->newImageSheet("decors/road.png", 8, 8, 1);
  EXPECT_EQ(std::filesystem::path(static_cast<const FakeTexture*>(sheet->texture.get())->source).filename(),
            "road.png");
}

// The rows close in on the limit from both sides: 1 / 0.71 is about 1.408 and takes the larger
// file, 1 / 0.72 is about 1.389 and does not.
INSTANTIATE_TEST_SUITE_P(Scales, PlainImageX2,
                         ::testing::Values(X2ImageCase{0.5f, "road-x2.png"}, X2ImageCase{0.7f, "road-x2.png"},
                                           X2ImageCase{0.71f, "road-x2.png"}, X2ImageCase{0.72f, "road.png"},
                                           X2ImageCase{1.0f, "road.png"}));

TEST_F(DrawPass, PicturesStayDecodedAfterTheirLastUserUntilIdleForSomeSwitches) {
  auto w = world();
  Image* a = w->display->newImage(w->stage(), "decors/sky.png", 10, 10);
  Image* b = w->display->newImage(w->stage(), "decors/sky.png", 20, 20);
  Image* c = w->display->newImage(w->stage(), "decors/road.png", 20, 20);
  // The cache goes by file, not by drawn size: two images of different sizes share one texture,
  // and three images cost two loads.
  EXPECT_EQ(a->texture(), b->texture());
  EXPECT_EQ(w->renderer.loads, 2);
  EXPECT_EQ(w->display->pictureDecodes(), 2u);
  a->removeSelf();
  b->removeSelf();
  c->removeSelf();
  // Stands for one screen switch. The pictures have no user now, but one idle switch is not enough
  // to drop them.
  w->display->releaseUnused();
  // The next screen asks for the sky again (a retry): no second decode.
  Image* again = w->display->newImage(w->stage(), "decors/sky.png", 10, 10);
  EXPECT_EQ(w->renderer.loads, 2);
  EXPECT_EQ(w->display->cachedTextureCount(), 2u);
  // The road is asked for by nobody: after enough switches it goes, the sky in use stays.
  for (uint64_t i = 2; i < Display::kPictureIdleSwitches; ++i) w->display->releaseUnused();
  EXPECT_EQ(w->display->cachedTextureCount(), 2u);
  w->display->releaseUnused();
  EXPECT_EQ(w->display->cachedTextureCount(), 1u);
  again->removeSelf();
  w->display->newImage(w->stage(), "decors/road.png", 20, 20);
  EXPECT_EQ(w->renderer.loads, 3);
  EXPECT_EQ(w->display->pictureDecodes(), 3u);
}

TEST_F(DrawPass, ThePictureCacheKeepsItsBoundDroppingTheLeastRecentlyUsedFirst) {
  for (const char* f : {"decors/a.png", "decors/b.png", "decors/c.png", "decors/d.png"}) files.add("", f);
  auto w = world();
  const size_t picture = 64 * 64 * 4;  // the fake renderer's pictures
  // The bound is 2 * 16384 = 32768 bytes and covers pictures on screen as well as idle ones. When
  // c is shown, a has to go; when d is shown, b goes, leaving c and d.
  w->display->setPictureCacheBound(2 * picture);
  // One screen a picture, each left for the next: a is the oldest, d the one shown now.
  Image* shown = nullptr;
  for (const char* f : {"decors/a.png", "decors/b.png", "decors/c.png", "decors/d.png"}) {
    if (shown != nullptr) shown->removeSelf();
    shown = w->display->newImage(w->stage(), f, 10, 10);
    w->display->releaseUnused();
    EXPECT_LE(w->display->cachedTextureBytes(), 2 * picture) << f;
  }
  const int loads = w->renderer.loads;
  w->display->newImage(w->stage(), "decors/c.png", 10, 10);  // the most recent unused: kept
  EXPECT_EQ(w->renderer.loads, loads);
  w->display->newImage(w->stage(), "decors/a.png", 10, 10);  // the oldest: dropped
  EXPECT_EQ(w->renderer.loads, loads + 1);
  // Pictures on screen are never dropped, whatever the bound.
  w->display->setPictureCacheBound(0);
  w->display->releaseUnused();
  // The three are d, c and a, each with an image still on the stage, so even a bound of zero frees
  // nothing.
  EXPECT_EQ(w->display->cachedTextureCount(), 3u);
  EXPECT_EQ(w->display->cachedTextureBytes(), 3 * picture);
}

// Transitions: one rectangle per scene, the old screen as the renderer's still.
class SolidScene : public Scene {
 public:
  SolidScene(DisplayWorld& w, Color c) : world_(w), color_(c) {}
  void create(Group& view, const SceneParams&) override {
    // Covers the whole 512 x 384 content, so each scene is a single quad and its colour tells
    // which view was drawn.
    RectShape* r = world_.display->newRect(view, 256, 192, 512, 384);
    r->fill = color_;
  }

 private:
  DisplayWorld& world_;
  Color color_;
};

class TransitionDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    // The manager needs the renderer before a transition starts, as that is when the still of the
    // old screen is taken.
    scenes.setRenderer(&w.renderer);
    scenes.registerScene("old", std::make_unique<SolidScene>(w, Color{1, 0, 0, 1}));
    scenes.registerScene("new", std::make_unique<SolidScene>(w, Color{0, 1, 0, 1}));
    scenes.gotoScene("old");
  }
  // The frame is an absolute number on the world's clock, not a step from the last call. The clock
  // must move before advance reads it, and advance must run before draw shows the result.
  void drawAt(int64_t frame) {
    w.setFrame(frame);
    scenes.advance();
    w.display->draw(&scenes);
  }
  // Declared before the manager because the manager is built from its stage and clock. Members are
  // destroyed in reverse, so the scenes, which hold a reference to the world, go first.
  DisplayWorld w;
  SceneManager scenes{w.stage(), w.now};
};

// The two halves do not overlap: the still fades from 1 to 0 in the first 200 ms, the new view
// from 0 to 1 in the rest. Frame 3 is 100 ms and frame 9 is 300 ms, each the middle of its half.
TEST_F(TransitionDrawing, AFadeShowsTheOldStillGoingOutThenTheNewViewComingIn) {
  scenes.gotoScene("new", {Effect::Fade, 400});  // 12 frames
  ASSERT_EQ(w.renderer.snapshots, 1);
  drawAt(3);  // a quarter through: the still at half opacity, nothing of the new view
  ASSERT_EQ(w.renderer.quads.size(), 1u);
  EXPECT_EQ(w.renderer.quads[0].texture, w.renderer.lastSnapshot);
  EXPECT_NEAR(w.renderer.quads[0].tint.a, 0.5, 1e-5);
  expectCorners(w.renderer.quads[0], {Vec2{0, 0}, Vec2{1024, 0}, Vec2{1024, 768}, Vec2{0, 768}});
  drawAt(9);  // three quarters: the new view at half opacity
  ASSERT_EQ(w.renderer.quads.size(), 1u);
  EXPECT_FLOAT_EQ(w.renderer.quads[0].tint.g, 1);
  EXPECT_NEAR(w.renderer.quads[0].tint.a, 0.5, 1e-5);
  drawAt(12);  // done
  ASSERT_EQ(w.renderer.quads.size(), 1u);
  EXPECT_FLOAT_EQ(w.renderer.quads[0].tint.a, 1);
  EXPECT_FLOAT_EQ(w.renderer.quads[0].tint.g, 1);
}

TEST_F(TransitionDrawing, ASlideUpBringsTheNewViewInOverTheStill) {
  scenes.gotoScene("new", {Effect::SlideUp, 300});  // 9 frames
  drawAt(3);  // a third of the way: the new view is two thirds of the screen down
  ASSERT_EQ(w.renderer.quads.size(), 2u);
  EXPECT_EQ(w.renderer.quads[0].texture, w.renderer.lastSnapshot);
  EXPECT_FLOAT_EQ(w.renderer.quads[0].tint.a, 1);
  // Times are in microseconds: frame 3 is 100,000 of 300,000. Two thirds of 768 remain, so the
  // view's top is at 512 px.
  const float down = 768 * (1 - 100'000.0f / 300'000);
  expectCorners(w.renderer.quads[1], {Vec2{0, down}, Vec2{1024, down}, Vec2{1024, down + 768}, Vec2{0, down + 768}});
}

TEST_F(TransitionDrawing, ASlideDownComesFromAbove) {
  scenes.gotoScene("new", {Effect::SlideDown, 300});
  // Frame 6 is 200 of 300 ms, so a third of the screen is left to travel and the top edge is at
  // -256 px.
  drawAt(6);
  ASSERT_EQ(w.renderer.quads.size(), 2u);
  EXPECT_NEAR(w.renderer.quads[1].corners[0].y, -768.0f / 3, 1e-2);
}

TEST_F(TransitionDrawing, WithoutAStillTheOldViewItselfFades) {
  // Only the manager loses its renderer; the display still draws to the fake one. Without a still,
  // the old view has to stay alive and be drawn, here as the red rectangle, until its half of the
  // fade is over.
  scenes.setRenderer(nullptr);
  scenes.gotoScene("new", {Effect::Fade, 400});
  drawAt(3);
  ASSERT_EQ(w.renderer.quads.size(), 1u);
  EXPECT_FLOAT_EQ(w.renderer.quads[0].tint.r, 1);
  EXPECT_NEAR(w.renderer.quads[0].tint.a, 0.5, 1e-5);
}

}  // namespace
}  // namespace brunt::engine
