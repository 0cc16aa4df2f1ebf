// Letterbox metrics and the "-x2" rules.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/screen.hpp"

namespace brunt::engine {
namespace {

struct LetterboxCase {
  int w, h;
  float scale;
  float originX, originY;
  float left, right, top, bottom;
};

class Letterbox : public ::testing::TestWithParam<LetterboxCase> {};

TEST_P(Letterbox, ScalesUniformlyAndPutsTheMarginBehindTheOrigin) {
  const LetterboxCase& c = GetParam();
  const Screen s = computeScreen(c.w, c.h);
  EXPECT_FLOAT_EQ(s.displayScale, c.scale);
  EXPECT_FLOAT_EQ(s.contentScaleX, 1 / c.scale);
  EXPECT_FLOAT_EQ(s.contentScaleY, 1 / c.scale);
  EXPECT_NEAR(s.originX, c.originX, 1e-3);
  EXPECT_NEAR(s.originY, c.originY, 1e-3);
  EXPECT_FLOAT_EQ(s.viewableWidth, 512);
  EXPECT_FLOAT_EQ(s.viewableHeight, 384);
  EXPECT_NEAR(s.leftEdge(), c.left, 1e-3);
  EXPECT_NEAR(s.rightEdge(), c.right, 1e-3);
  EXPECT_NEAR(s.topEdge(), c.top, 1e-3);
  EXPECT_NEAR(s.bottomEdge(), c.bottom, 1e-3);
  // The edges are what shows: the output's own, or the widest backdrop's where the output
  // is wider, and the content's top and bottom.
  const float outputRight = s.originX + static_cast<float>(c.w) / s.displayScale;
  EXPECT_NEAR(s.rightEdge(), std::min(outputRight, 616.0f), 1e-3);
  EXPECT_GE(s.topEdge(), s.originY);
  EXPECT_NEAR(s.bottomEdge() - s.topEdge(), 384, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, Letterbox,
    ::testing::Values(LetterboxCase{1024, 768, 2, 0, 0, 0, 512, 0, 384},
                      LetterboxCase{512, 384, 1, 0, 0, 0, 512, 0, 384},
                      // Wider: 1.875 px a unit, 682.67 units across, 85.33 each side.
                      LetterboxCase{1280, 720, 1.875f, -85.3333f, 0, -85.3333f, 597.3333f, 0, 384},
                      // Taller: 1.5625 px a unit, 512 units down, 64 black above and below.
                      LetterboxCase{800, 800, 1.5625f, 0, -64, 0, 512, 0, 384},
                      // Wider than the widest backdrop: 1280 units across, 720 show.
                      LetterboxCase{2000, 600, 1.5625f, -384, 0, -104, 616, 0, 384},
                      LetterboxCase{1920, 1080, 2.8125f, -85.3333f, 0, -85.3333f, 597.3333f, 0, 384}));

struct X2Case {
  float contentScale;
  bool x2Sheets;
  bool x2Images;
};

class X2Choice : public ::testing::TestWithParam<X2Case> {};

TEST_P(X2Choice, SheetsNeedAContentScaleBelowSevenTenths) {
  const Screen s = screenWithContentScale(GetParam().contentScale);
  EXPECT_EQ(s.useX2Sheets(), GetParam().x2Sheets) << GetParam().contentScale;
  EXPECT_EQ(s.useX2Images(), GetParam().x2Images) << GetParam().contentScale;
}

// Plain images switch at a display scale of 1.4 (a content scale up to 0.714...), sheets
// strictly below 0.7: exactly 0.7 keeps the normal sheet.
INSTANTIATE_TEST_SUITE_P(Scales, X2Choice,
                         ::testing::Values(X2Case{0.5f, true, true}, X2Case{0.69f, true, true},
                                           X2Case{0.7f, false, true}, X2Case{0.71f, false, true},
                                           X2Case{0.72f, false, false}, X2Case{1.0f, false, false}));

TEST(X2Choice, OneAxisAtSevenTenthsKeepsTheNormalSheet) {
  Screen s = screenWithContentScale(0.5f);
  s.contentScaleY = 0.7f;
  EXPECT_FALSE(s.useX2Sheets());
}

TEST(X2Name, GoesBeforeTheExtensionOfTheFileOnly) {
  EXPECT_EQ(x2Name("player/courir_v4.png"), "player/courir_v4-x2.png");
  EXPECT_EQ(x2Name("a.b/c.jpg"), "a.b/c-x2.jpg");
  EXPECT_EQ(x2Name("a.b/c"), "a.b/c-x2");
  EXPECT_EQ(x2Name("hud.final.png"), "hud.final-x2.png");
}

}  // namespace
}  // namespace brunt::engine
