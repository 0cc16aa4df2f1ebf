// `--check` must catch every way a generated folder can be wrong.
#include <gtest/gtest.h>

#include <cairo.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "check.hpp"
#include "png_io.hpp"

namespace brunt::artgen {
namespace {

// Gives each test a picture folder of its own, under the system's temp directory and named after
// the test, and runs checkAssets on it. SetUp paints the two PNGs that the manifests refer to; a
// test then writes a manifest with manifest() and calls run(), which returns the check's result
// and hands back its error text.
class CheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() /
            ("artgen_ui_check_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted earlier run may have left behind.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "manifest");
    png("a/good.png", 20, 10, false);
    png("a/sheet.png", 30, 10, false);  // three frames of 10 x 10
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  void png(const std::string& rel, int w, int h, bool blank) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 0.2, 0.4, 0.6);
    cairo_paint(cr);
    // The second colour covers the top left quarter; without it the picture stays one flat colour,
    // as the blank case needs.
    if (!blank) {
      cairo_set_source_rgb(cr, 1, 1, 0);
      cairo_rectangle(cr, 0, 0, w / 2.0, h / 2.0);
      cairo_fill(cr);
    }
    cairo_destroy(cr);
    std::filesystem::create_directories((root_ / rel).parent_path());
    writePng(s, root_ / rel);
    cairo_surface_destroy(s);
  }
  // Replaces any earlier manifest. The temporary stream closes at the end of the statement, so the
  // text is written out before run() reads it.
  void manifest(const std::string& text) { std::ofstream(root_ / kManifestPath) << text; }
  int run(std::string& errors) {
    std::ostringstream out, err;
    const int n = checkAssets(root_, out, err);
    errors = err.str();
    return n;
  }
  std::filesystem::path root_;
};

TEST_F(CheckTest, AGoodFolderPasses) {
  manifest("a/good.png 20 10 20 10 1\na/sheet.png 30 10 10 10 3\n");
  std::string errors;
  EXPECT_EQ(run(errors), 0) << errors;
}

TEST_F(CheckTest, EachFaultIsReported) {
  struct Case {
    const char* name;
    std::string manifest;
    const char* expected;  // part of the message
  };
  png("a/blank.png", 8, 8, true);
  std::ofstream(root_ / "a/notpng.png") << "not a picture";
  // After the path come file size, frame size and frame count: a.sheet is 30 wide with frames of
  // 10, which makes 3, so claiming 4 must fail.
  const Case cases[] = {
      {"missing file", "a/gone.png 4 4 4 4 1\n", "missing"},
      {"wrong size", "a/good.png 21 10 21 10 1\n", "is 20x10"},
      {"blank picture", "a/blank.png 8 8 8 8 1\n", "single colour"},
      {"not a PNG", "a/notpng.png 4 4 4 4 1\n", "not a valid PNG"},
      {"sheet that does not add up", "a/sheet.png 30 10 10 10 4\n", "make a"},
      {"malformed line", "a/good.png 20 ten 20 10 1\n", "malformed"},
      {"not sorted", "a/sheet.png 30 10 10 10 3\na/good.png 20 10 20 10 1\n", "not sorted"},
  };
  for (const Case& c : cases) {
    manifest(c.manifest);
    std::string errors;
    EXPECT_GT(run(errors), 0) << c.name;
    // Matching the message too keeps a case from passing on some other fault.
    EXPECT_NE(errors.find(c.expected), std::string::npos) << c.name << ": " << errors;
  }
}

TEST_F(CheckTest, NoManifestIsAnError) {
  std::filesystem::remove(root_ / kManifestPath);
  std::string errors;
  EXPECT_EQ(run(errors), 1);
  EXPECT_NE(errors.find("cannot read"), std::string::npos);
}

}  // namespace
}  // namespace brunt::artgen
