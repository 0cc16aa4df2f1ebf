// What the game prints or places over our pictures must stay readable: the run's black
// counters need a light window under them, and the tutorial prompt's Yes and No buttons need
// a plain strip under them. A backdrop wider than the content keeps its margins plain, so
// no screen edge cuts through a drawing.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "asset_list.hpp"
#include "fonts.hpp"
#include "render.hpp"

namespace brunt::artgen {
namespace {

// A rectangle of pixels in the normal file, right and bottom edges excluded.
struct Area {
  int x0, y0, x1, y1;
};

class PaintedPicture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    book_ = new FontBook();
    setFonts(book_);
  }
  static void TearDownTestSuite() {
    setFonts(nullptr);
    delete book_;
    book_ = nullptr;
  }
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() /
            ("artgen_ui_readability_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(root_);
    addHud(list_);
    addMenus(list_);
  }
  void TearDown() override {
    if (surface_) cairo_surface_destroy(surface_);
    std::filesystem::remove_all(root_);
  }

  // Paints the picture and reads its normal file back.
  void paint(const std::string& path) {
    const auto& all = list_.assets();
    const auto it = std::find_if(all.begin(), all.end(), [&](const Asset& a) { return a.path == path; });
    ASSERT_NE(it, all.end()) << path << " is not painted";
    renderAsset(*it, root_);
    if (surface_) cairo_surface_destroy(surface_);
    surface_ = cairo_image_surface_create_from_png((root_ / path).string().c_str());
    ASSERT_EQ(cairo_surface_status(surface_), CAIRO_STATUS_SUCCESS) << path;
    cairo_surface_flush(surface_);
  }

  struct Rgba {
    double r, g, b, a;
  };
  // A pixel as it shows over black (cairo keeps colours premultiplied), so that a
  // transparent hole in a window reads as dark as it would look over a dark scene.
  Rgba at(int x, int y) const {
    const unsigned char* p = cairo_image_surface_get_data(surface_) +
                             static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface_) + 4 * x;
    std::uint32_t px = 0;  // cairo's ARGB32 is one native-endian word
    std::memcpy(&px, p, 4);
    auto channel = [&](int shift) { return ((px >> shift) & 0xFF) / 255.0; };
    return {channel(16), channel(8), channel(0), channel(24)};
  }
  static double luminance(const Rgba& c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b; }

  static inline FontBook* book_ = nullptr;
  AssetList list_;
  std::filesystem::path root_;
  cairo_surface_t* surface_ = nullptr;
};

// The run prints its counters in black Umbrage 20 from these x positions of the label
// picture (the text's left edge minus the picture's, in game/run/hud.cpp) to past 100 000.
struct Counter {
  const char* path;
  int textLeft;
};
const Counter kCounters[] = {{"interface/score.png", 62},
                             {"interface/us.png", 65},
                             {"interface/can.png", 65},
                             {"interface/eur.png", 65},
                             {"interface/distance.png", 88}};

TEST_F(PaintedPicture, CountersHaveALightWindowUnderTheDigits) {
  for (const Counter& c : kCounters) {
    SCOPED_TRACE(c.path);
    paint(c.path);
    if (HasFatalFailure()) return;
    // the digits' rows: 14 units from 1.5 below the picture's top
    const Area digits{c.textLeft, 2, 150, 16};
    double darkest = 1;
    for (int y = digits.y0; y < digits.y1; ++y)
      for (int x = digits.x0; x < digits.x1; ++x) darkest = std::min(darkest, luminance(at(x, y)));
    EXPECT_GT(darkest, 0.6) << "black digits would not read on this window";
  }
}

TEST_F(PaintedPicture, TutorialPromptLeavesTheButtonStripPlain) {
  // Yes and No are 80 x 36, centred 60 units left and right of the window's centre and 55
  // below it (game/menus/carte_scene.cpp): the window's rows 132 to 168. The strip from a
  // few rows above them down to the window's lip must be one colour.
  paint("interface/carte/tutoWindow.png");
  if (HasFatalFailure()) return;
  const Area strip{14, 127, 286, 180};
  const Rgba first = at(strip.x0, strip.y0);
  int others = 0;
  for (int y = strip.y0; y < strip.y1; ++y)
    for (int x = strip.x0; x < strip.x1; ++x) {
      const Rgba c = at(x, y);
      if (std::abs(c.r - first.r) + std::abs(c.g - first.g) + std::abs(c.b - first.b) + std::abs(c.a - first.a) > 0.02)
        ++others;
    }
  EXPECT_EQ(others, 0) << "something is painted where the Yes and No buttons go";
}

// The options wall is as wide as the widest screen and centred; a 4:3 screen shows only its
// middle 512 units and wider ones more, up to all of it. Whatever lies outside the middle is
// cut by some screen edge, so there each row must be the bare wall: one colour across both
// margins.
TEST_F(PaintedPicture, OptionsWallMarginsAreBareWall) {
  paint("interface/wall.png");
  if (HasFatalFailure()) return;
  const int width = cairo_image_surface_get_width(surface_), height = cairo_image_surface_get_height(surface_);
  const int left = (width - 512) / 2, right = width - left;
  int decorated = 0;
  for (int y = 0; y < height; ++y) {
    const Rgba wall = at(0, y);
    for (int x = 0; x < width; ++x) {
      if (x >= left && x < right) continue;
      const Rgba c = at(x, y);
      if (std::abs(c.r - wall.r) + std::abs(c.g - wall.g) + std::abs(c.b - wall.b) > 0.02) ++decorated;
    }
  }
  EXPECT_EQ(decorated, 0) << "a drawing reaches into the part of the wall a screen edge cuts";
}

}  // namespace
}  // namespace brunt::artgen
