// The window of the last start, remembered beside the save, and how --size and
// --fullscreen win over it.
#include "app/window_settings.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "app/program.hpp"
#include "app_test_support.hpp"

namespace brunt::app {
namespace {

// Settings are optional values, so a missing file reads as empty rather than as an error, and an
// empty field tells the caller to choose for itself.
TEST(WindowSettings, ComeBackAsWrittenAndNonsenseIsLeftOut) {
  test::TempDir dir;
  EXPECT_FALSE(readWindowSettings(dir.path()).width) << "no file: a first start";
  ASSERT_TRUE(writeWindowSettings(dir.path(), 1200, 700, true));
  const WindowSettings back = readWindowSettings(dir.path());
  EXPECT_EQ(back.width, 1200);
  EXPECT_EQ(back.height, 700);
  EXPECT_EQ(back.fullscreen, true);
  // A finished write must leave no temporary file beside the settings.
  EXPECT_FALSE(std::filesystem::exists(dir / "window.cfg.tmp"));

  // The capture has to exist before the parse, or the messages counted below would be missed.
  test::LogCapture log;
  const WindowSettings odd =
      parseWindowSettings("# a comment\nwidth 800\nheight -3\nfullscreen 2\ncolour blue\nwidth\n", "window.cfg");
  EXPECT_FALSE(odd.width) << "a width without its height";
  EXPECT_FALSE(odd.fullscreen);
  EXPECT_EQ(log.count("window.cfg:3: left out"), 1u);
  EXPECT_EQ(log.count("window.cfg:4: left out"), 1u);
  EXPECT_EQ(log.count("window.cfg:5: left out"), 1u);
  EXPECT_EQ(log.count("window.cfg:6: left out"), 1u);
}

// The first three fields after the label are the input; w, h, fit and fullscreen are what must
// come out.
struct WindowCase {
  const char* what;
  bool sizeGiven, fullscreenFlag;
  WindowSettings last;
  int w, h;
  bool fit, fullscreen;
};

// GoogleTest finds this by argument type and prints the label in place of the struct's raw bytes.
void PrintTo(const WindowCase& c, std::ostream* out) { *out << c.what; }

class OpeningWindow : public ::testing::TestWithParam<WindowCase> {};

TEST_P(OpeningWindow, TakesTheCommandLineThenTheLastWindow) {
  const WindowCase& c = GetParam();
  Options o;
  o.sizeGiven = c.sizeGiven;
  if (c.sizeGiven) {
    o.width = 800;
    o.height = 500;
  }
  o.fullscreen = c.fullscreenFlag;
  const engine::BackendOptions b = backendOptions(o, c.last, "/assets");
  EXPECT_EQ(b.width, c.w) << c.what;
  EXPECT_EQ(b.height, c.h) << c.what;
  EXPECT_EQ(b.fitToDisplay, c.fit) << c.what;
  EXPECT_EQ(b.fullscreen, c.fullscreen) << c.what;
  EXPECT_EQ(b.icon, std::filesystem::path("/assets/icons/the-brunt-128-x2.png"));
}

// A given size drops everything remembered: the third case loses the last window's fullscreen, and
// fitting to the display is off. The --fullscreen flag alone keeps the last size, 1200 x 700.
INSTANTIATE_TEST_SUITE_P(
    Starts, OpeningWindow,
    ::testing::Values(WindowCase{"first start", false, false, {}, 1024, 768, true, false},
                      WindowCase{"last window", false, false, {1200, 700, true}, 1200, 700, true, true},
                      WindowCase{"--size", true, false, {1200, 700, true}, 800, 500, false, false},
                      WindowCase{"--size --fullscreen", true, true, {1200, 700, false}, 800, 500, false, true},
                      WindowCase{"--fullscreen", false, true, {1200, 700, false}, 1200, 700, true, true}));

// Results are whole multiples of 4 x 3: in 1366 x 710 the height allows 236 units, giving 944 x
// 708. A space too small for one unit still yields 4 x 3, never zero.
TEST(OpeningWindow, TheLargestFourByThreeThatFits) {
  int w = 0, h = 0;
  // A 1366 x 768 laptop less its panel and the title bar.
  engine::fitFourByThree(1366, 768 - 28 - 30, w, h);
  EXPECT_EQ(w, 944);
  EXPECT_EQ(h, 708);
  engine::fitFourByThree(1024, 768, w, h);
  EXPECT_EQ(w, 1024);
  EXPECT_EQ(h, 768);
  engine::fitFourByThree(2, 2, w, h);
  EXPECT_EQ(w, 4);
  EXPECT_EQ(h, 3);
}

}  // namespace
}  // namespace brunt::app
