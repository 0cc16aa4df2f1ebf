// The files one asset turns into: names, sheet sizes, and the same bytes every time.
#include <gtest/gtest.h>

#include <cairo.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "asset_list.hpp"
#include "contact_sheet.hpp"
#include "paint_kit.hpp"
#include "png_io.hpp"
#include "render.hpp"
#include "tools/art_manifest.hpp"
#include "tools/picture_check.hpp"
#include "tools/prng.hpp"

namespace brunt::artgen {
namespace {

TEST(X2Name, GoesBeforeTheExtension) {
  EXPECT_EQ(x2Name("interface/btBack.png"), "interface/btBack-x2.png");
  EXPECT_EQ(x2Name("a.b/c.png"), "a.b/c-x2.png");
  EXPECT_EQ(x2Name("noext"), "noext-x2");
}

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() /
            ("artgen_ui_render_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(root_);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  std::string bytes(const std::string& rel) {
    std::ifstream in(root_ / rel, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::filesystem::path root_;
};

// A frame that draws its number as a bar and some random dots, so frames differ.
void bars(cairo_t* cr, const Frame& f) {
  tools::Prng rng(f.seed);
  kit::colour(cr, kit::pal::red.base);
  cairo_rectangle(cr, 0, 0, f.w * (f.index + 1) / f.count, f.h / 2);
  cairo_fill(cr);
  for (int i = 0; i < 5; ++i) {
    kit::circlePath(cr, rng.range(0, f.w), rng.range(f.h / 2, f.h), 1.5);
  }
  kit::colour(cr, kit::pal::blue.base);
  cairo_fill(cr);
}

TEST_F(RenderTest, SheetAndItsDoubleFollowTheLayoutAndRepeatExactly) {
  AssetList list;
  list.sheet("t/warn.png", 204, 46, 10, bars, 412, 91);
  const auto lines = renderAsset(list.assets().front(), root_);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(formatManifestLine(lines[0]), "t/warn.png 2040 46 204 46 10");
  EXPECT_EQ(formatManifestLine(lines[1]), "t/warn-x2.png 3708 182 412 91 10");
  const tools::PngSummary s = tools::readPngSummary(root_ / "t/warn-x2.png");
  ASSERT_TRUE(s.valid) << s.error;
  EXPECT_EQ(s.width, 3708);
  EXPECT_EQ(s.height, 182);
  const std::string first = bytes("t/warn.png"), firstX2 = bytes("t/warn-x2.png");
  renderAsset(list.assets().front(), root_);
  EXPECT_EQ(bytes("t/warn.png"), first);
  EXPECT_EQ(bytes("t/warn-x2.png"), firstX2);
}

TEST_F(RenderTest, PlainImageIsOneFrameOfItsOwnSize) {
  AssetList list;
  list.image("t/flag.png", 16, 20, bars);
  const auto lines = renderAsset(list.assets().front(), root_);
  EXPECT_EQ(formatManifestLine(lines[0]), "t/flag.png 16 20 16 20 1");
  EXPECT_EQ(formatManifestLine(lines[1]), "t/flag-x2.png 32 40 32 40 1");
}

// The review sheet shows every sheet once (not its "-x2" file again), wraps a long row of
// frames, leaves plain pictures out, and says so when there is nothing to show.
TEST_F(RenderTest, ContactSheetShowsEverySheetOnceFrameByFrame) {
  const std::filesystem::path out = root_ / "sheets.png";
  EXPECT_EQ(writeContactSheet(root_, out), 1) << "no manifest";
  AssetList list;
  list.image("t/flag.png", 16, 20, bars);
  std::vector<tools::ManifestLine> lines = renderAsset(list.assets().front(), root_);
  ASSERT_TRUE(tools::writeManifest(root_, "manifest/artgen_ui.txt", lines).empty());
  EXPECT_EQ(writeContactSheet(root_, out), 1) << "plain pictures only";

  list.sheet("t/warn.png", 204, 46, 10, bars, 412, 91);
  const auto more = renderAsset(list.assets().back(), root_);
  lines.insert(lines.end(), more.begin(), more.end());
  ASSERT_TRUE(tools::writeManifest(root_, "manifest/artgen_ui.txt", lines).empty());
  ASSERT_EQ(writeContactSheet(root_, out), 0);
  const tools::PngSummary one = tools::readPngSummary(out);
  ASSERT_TRUE(one.valid) << one.error;
  // ten frames 204 wide do not fit in one row of the sheet: they wrap onto a second
  EXPECT_GT(one.height, 2 * 46);
  EXPECT_LT(one.height, 4 * 91) << "the -x2 file is shown as well";
}

}  // namespace
}  // namespace brunt::artgen
