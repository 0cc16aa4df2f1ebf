// the-brunt itself: its exit status and what it prints, from the shell, on the real game.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "app_test_support.hpp"

namespace brunt::app {
namespace {

struct Outcome {
  int status = -1;
  std::string output;  // standard output and error together
};

Outcome runBrunt(const std::string& args) {
  const std::string command = std::string(BRUNT_BINARY_DIR) + "/app/the-brunt " + args + " 2>&1";
  Outcome out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return out;
  std::array<char, 4096> buffer{};
  size_t n = 0;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.output.append(buffer.data(), n);
  const int raw = ::pclose(pipe);
  out.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return out;
}

struct Line {
  std::string args;
  int status;
  std::string says;
};

class BinaryTest : public ::testing::TestWithParam<Line> {
 protected:
  test::TempDir dir;
};

TEST_P(BinaryTest, EndsWithItsStatusAndSaysSo) {
  std::string args = GetParam().args;
  for (size_t at; (at = args.find("DIR")) != std::string::npos;) args.replace(at, 3, dir.path().string());
  const Outcome out = runBrunt(args);
  EXPECT_EQ(out.status, GetParam().status) << out.output;
  EXPECT_NE(out.output.find(GetParam().says), std::string::npos) << out.output;
}

INSTANTIATE_TEST_SUITE_P(
    Table, BinaryTest,
    ::testing::Values(Line{"--version", 0, "The Brunt 1.1\n"}, Line{"--help", 0, "--screenshot N:FILE"},
                      Line{"--headless", 2, "--headless needs --frames"}, Line{"--size 800by600", 2, "--size"},
                      Line{"--no-such-option", 2, "--no-such-option"},
                      // The real game, booted headless on a fresh data folder: the logo comes first.
                      Line{"--headless --data-dir DIR/data --seed 3 --frames 2 --trace scene,frame --log-level off", 0,
                           "frame,scene,scene,frame\n1,logo,logo,1\n2,logo,logo,2\n"},
                      Line{"--headless --data-dir DIR/data --frames 2 --start nowhere --log-level off", 2,
                           "--start: no scene named 'nowhere'"},
                      // What cannot be written ends with status 1, never a silent 0.
                      Line{"--headless --data-dir DIR/data --frames 2 --screenshot 2:/dev/full --log-level off", 1,
                           "screenshot not written: /dev/full"},
                      Line{"--headless --data-dir DIR/data --frames 2 --trace scene --trace-out /dev/full --log-level off",
                           1, "--trace-out: writing '/dev/full' failed"},
                      // A misspelt probe is named at the end.
                      Line{"--headless --data-dir DIR/data --frames 2 --trace scene,hero.yy --log-level off", 0,
                           "no scene of this run offered 'hero.yy'"}));

// The real screens on a window taller than 4:3 and on one wider than the widest backdrop:
// the bars stay black, whatever the screen parks there (the map's postcards below the
// content, the run's newspaper above it, its pooled objects beyond the sides).
struct BarsCase {
  const char* start;
  int w, h;
  int frame;
};

void PrintTo(const BarsCase& c, std::ostream* out) { *out << c.start << " " << c.w << "x" << c.h; }

class ScreenBars : public ::testing::TestWithParam<BarsCase> {
 protected:
  test::TempDir dir;
};

TEST_P(ScreenBars, ShowNothingOutsideTheContent) {
  const BarsCase& c = GetParam();
  const std::string shot = (dir / "bars.png").string();
  const Outcome out = runBrunt("--headless --data-dir " + (dir / "data").string() + " --seed 5 --start " + c.start +
                               " --size " + std::to_string(c.w) + "x" + std::to_string(c.h) + " --frames " +
                               std::to_string(c.frame) + " --screenshot " + std::to_string(c.frame) + ":" + shot +
                               " --log-level error");
  ASSERT_EQ(out.status, 0) << out.output;
  SDL_Surface* s = test::loadPng(shot);
  ASSERT_NE(s, nullptr);
  const engine::Screen screen = engine::computeScreen(c.w, c.h);
  const engine::Rect area = screen.visibleArea();
  // What shows, in pixels; the bars are the rest.
  const int x0 = static_cast<int>((area.xMin - screen.originX) * screen.displayScale);
  const int x1 = static_cast<int>((area.xMax - screen.originX) * screen.displayScale);
  const int y0 = static_cast<int>((area.yMin - screen.originY) * screen.displayScale);
  const int y1 = static_cast<int>((area.yMax - screen.originY) * screen.displayScale);
  ASSERT_TRUE(x0 > 2 || y0 > 2) << "no bars on this screen";
  int drawnInBars = 0, drawnInside = 0;
  for (int y = 0; y < s->h; ++y) {
    for (int x = 0; x < s->w; ++x) {
      const bool inBar = x < x0 - 1 || x > x1 + 1 || y < y0 - 1 || y > y1 + 1;
      const bool black = test::pixelAt(s, x, y) == 0;
      if (inBar && !black) ++drawnInBars;
      if (!inBar && !black) ++drawnInside;
    }
  }
  SDL_FreeSurface(s);
  EXPECT_EQ(drawnInBars, 0);
  EXPECT_GT(drawnInside, (x1 - x0) * (y1 - y0) / 2) << "the screen itself is drawn";
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenBars,
                         ::testing::Values(BarsCase{"carte", 1024, 1000, 10}, BarsCase{"carte", 2000, 600, 10},
                                           BarsCase{"route66", 1024, 1000, 30}, BarsCase{"route66", 2000, 600, 30}));

}  // namespace
}  // namespace brunt::app
