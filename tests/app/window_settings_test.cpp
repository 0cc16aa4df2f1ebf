// The window of the last start, remembered beside the save, and how --size and
// --fullscreen win over it.
#include "app/window_settings.hpp"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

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

// What takes the place of window.cfg cannot stall or swell the start: each is refused in
// bounded time and memory (in a child process, so a read that never ends fails the test
// instead of hanging it).
TEST(WindowSettings, ALinkToADeviceAFifoOrAHugeFileIsRefusedInBoundedTimeAndMemory) {
  const struct Case {
    const char* what;
    void (*make)(const std::filesystem::path& file);
  } cases[] = {
      {"a link to /dev/zero", [](const std::filesystem::path& f) { std::filesystem::create_symlink("/dev/zero", f); }},
      {"a FIFO", [](const std::filesystem::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
      {"a file of 1 GB", [](const std::filesystem::path& f) {
         std::ofstream(f) << "width 800\nheight 600\n";
         std::filesystem::resize_file(f, std::uintmax_t{1} << 30);  // sparse: no disk taken
       }},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    c.make(dir / kWindowSettingsFile);
    const auto begun = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      engine::log::setLevel(engine::LogLevel::Off);
      const WindowSettings s = readWindowSettings(dir.path());
      ::_exit(s.width || s.height || s.fullscreen ? 1 : 0);
    }
    int status = 0;
    rusage usage{};
    pid_t done = 0;
    while ((done = ::wait4(child, &status, WNOHANG, &usage)) == 0 &&
           std::chrono::steady_clock::now() - begun < std::chrono::seconds(10))
      ::usleep(10000);
    if (done == 0) {
      ::kill(child, SIGKILL);
      ::waitpid(child, nullptr, 0);
      ADD_FAILURE() << c.what << ": still reading after 10 s";
      continue;
    }
    ASSERT_TRUE(WIFEXITED(status)) << c.what;
    EXPECT_EQ(WEXITSTATUS(status), 0) << c.what << ": settings taken from it";
    EXPECT_LT(usage.ru_maxrss, 256 * 1024) << c.what << ": kilobytes at most";  // the test program itself is ~30 MB
  }
}

// Bad lines are named, but only the first few, each cut short; then how many more.
TEST(WindowSettings, ManyOrLongBadLinesGiveABoundedWarning) {
  std::string text;
  for (int i = 0; i < 500; ++i) text += "colour " + std::string(300, 'x') + "\n";
  text += "width 800\nheight 600\n";
  test::LogCapture log;
  const WindowSettings s = parseWindowSettings(text, "window.cfg");
  EXPECT_EQ(s.width, 800) << "good lines after bad ones still count";
  size_t bytes = 0;
  for (const auto& line : log.lines()) bytes += line.size();
  EXPECT_LE(log.lines().size(), 6u);
  EXPECT_LT(bytes, 1000u);
  EXPECT_EQ(log.count("window.cfg:1: left out"), 1u);
  EXPECT_EQ(log.count("and 495 more lines left out"), 1u);
}

// A window shrunk below the smallest the game is legible at is neither remembered nor
// taken back from the file.
TEST(WindowSettings, ASizeBelowTheSmallestWindowIsNeverRemembered) {
  test::TempDir dir;
  ASSERT_TRUE(writeWindowSettings(dir.path(), 800, 600, false));
  EXPECT_FALSE(writeWindowSettings(dir.path(), 1, 1, false));
  EXPECT_FALSE(writeWindowSettings(dir.path(), 1024, 200, false));
  EXPECT_EQ(readWindowSettings(dir.path()).width, 800) << "the last good size stays";
  test::LogCapture log;
  const WindowSettings tiny = parseWindowSettings("width 4\nheight 3\n", "window.cfg");
  EXPECT_FALSE(tiny.width);
  EXPECT_EQ(log.count("window.cfg:1: left out"), 1u);
}

// window.cfg is made as a new file: a link put in place of its temporary file is not
// written through.
TEST(WindowSettings, AreNeverWrittenThroughALink) {
  test::TempDir dir;
  std::ofstream(dir / "elsewhere") << "keep me";
  std::filesystem::create_symlink(dir / "elsewhere", dir / "window.cfg.tmp");
  ASSERT_TRUE(writeWindowSettings(dir.path(), 800, 600, false));
  std::ifstream in(dir / "elsewhere");
  const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(kept, "keep me");
  EXPECT_EQ(readWindowSettings(dir.path()).height, 600);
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
