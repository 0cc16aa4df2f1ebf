// What `--check` finds wrong with a listed picture, in both art generators.
#include <gtest/gtest.h>

#include <cairo.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tools/picture_check.hpp"

namespace brunt::tools {
namespace {

// Painted has one pixel unlike the rest, OneColour has none, and Clear is left without any
// drawing.
enum class Fill { Painted, OneColour, Clear };

class PictureCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() /
            ("tools_picture_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(root_);
    // Writing a PNG does not create its folder, so it is made before a test calls png.
    std::filesystem::create_directories(root_ / "a");
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  void png(const std::string& rel, int w, int h, Fill fill) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    // A new ARGB32 surface starts fully transparent, which is already what Clear wants.
    if (fill != Fill::Clear) {
      cairo_set_source_rgb(cr, 0.2, 0.4, 0.6);
      cairo_paint(cr);
    }
    if (fill == Fill::Painted) {
      cairo_set_source_rgb(cr, 1, 1, 0);
      // A single yellow pixel in the corner is enough to stop the picture from being one colour.
      cairo_rectangle(cr, 0, 0, 1, 1);
      cairo_fill(cr);
    }
    cairo_destroy(cr);
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_EQ(cairo_surface_write_to_png(s, (root_ / rel).string().c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(s);
  }
  std::filesystem::path root_;
};

TEST_F(PictureCheckTest, EachFaultIsNamedWithItsPath) {
  png("a/good.png", 30, 10, Fill::Painted);  // three frames of 10 x 10
  png("a/flat.png", 8, 8, Fill::OneColour);
  png("a/clear.png", 8, 8, Fill::Clear);
  // The name looks right but the content does not decode, so the file counts as present and yet
  // not valid.
  std::ofstream(root_ / "a/text.png") << "not a picture";
  struct Case {
    const char* name;
    ManifestLine line;
    bool present;
    const char* problem;  // part of the only problem, or nullptr for none
  };
  // Each faulty line is wrong in one way, so exactly one problem is expected. For the size on
  // disk, 20x10 in a single frame is a grid that adds up, and only the file disagrees. The clear
  // picture is also of one colour, but just its transparency may be reported.
  const Case cases[] = {
      {"a good sheet", {"a/good.png", 30, 10, 10, 10, 3}, true, nullptr},
      {"a grid that does not add up", {"a/good.png", 30, 10, 10, 10, 4}, true,
       "a/good.png: listed 30x10 but 4 frames of 10x10 make a 40x10 sheet"},
      {"another size on disk", {"a/good.png", 20, 10, 20, 10, 1}, true, "a/good.png: is 30x10, manifest says 20x10"},
      {"one colour", {"a/flat.png", 8, 8, 8, 8, 1}, true, "a/flat.png: a single colour"},
      {"nothing painted", {"a/clear.png", 8, 8, 8, 8, 1}, true, "a/clear.png: fully transparent"},
      {"not a PNG", {"a/text.png", 8, 8, 8, 8, 1}, true, "a/text.png: not a valid PNG"},
      {"no file", {"a/gone.png", 8, 8, 8, 8, 1}, false, "a/gone.png: missing"},
  };
  for (const Case& c : cases) {
    const PictureCheck check = checkListedPicture(root_, c.line);
    EXPECT_EQ(check.present, c.present) << c.name;
    if (c.present) {
      // The byte count is expected even for the file that is not a PNG, because it is taken before
      // decoding.
      EXPECT_EQ(check.bytes, std::filesystem::file_size(root_ / c.line.path)) << c.name;
    }
    if (c.problem == nullptr) {
      // The message is built only when the expectation fails, so front() is not called on an empty
      // list.
      EXPECT_TRUE(check.problems.empty()) << c.name << ": " << check.problems.front();
    } else {
      // More than one problem is a failure too: a fault must not bring others along with it.
      ASSERT_EQ(check.problems.size(), 1u) << c.name;
      EXPECT_NE(check.problems[0].find(c.problem), std::string::npos) << c.name << ": " << check.problems[0];
    }
  }
}

}  // namespace
}  // namespace brunt::tools
