// The whole program on a scene of the test's own: options in, status, trace, screenshots
// and messages out.
#include "app/program.hpp"

#include "app/frame_stats.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>
#include <sstream>
#include <string>

#include "app_test_support.hpp"

namespace brunt::app {
namespace {

// The boot of these tests: a scene "field" with a red 100 x 50 block "block" at the
// centre of the content area, which moves 2 units right every frame, and a button
// "btQuit" that ends the program.
void testBoot(engine::Engine& engine, const std::string& start) {
  // The scene has to be registered before gotoScene below can find it by name. The lambda keeps a
  // reference to the engine, which must therefore outlive the scene.
  engine.scenes().registerScene("field", std::make_unique<test::LambdaScene>([&engine](engine::Group& view, engine::Scene&) {
    auto& display = view.display();
    auto* block = display.newRect(view, 256, 192, 100, 50);
    block->name = "block";
    block->fill = {1, 0, 0, 1};
    auto* quit = display.newRect(view, 20, 20, 20, 20);
    quit->name = "btQuit";
    quit->addTapListener([&engine](const engine::TapEvent&) {
      engine.requestQuit();
      return true;
    });
    // Runs from the first frame on, so after frame n the block stands at 256 + 2n: 258, 260, 262.
    // The expected traces and screenshots rest on this.
    engine.addFrameListener([block] { block->x += 2; });
  }));
  // A name that is not registered is passed on as it is; the failure table below expects the
  // program to report it.
  engine.scenes().gotoScene(start.empty() ? "field" : start);
}

// Runs the program in-process with its output and errors caught in strings, and all its files
// under one temporary folder.
class ProgramTest : public ::testing::Test {
 protected:
  // Base options that each test then adjusts. The fixed seed keeps runs alike, and the data folder
  // lies in the temporary one, not created beforehand.
  Options headless(int64_t frames) {
    Options o;
    o.headless = true;
    o.frames = frames;
    o.dataDir = dir / "data";
    o.seed = 7;
    o.logLevel = engine::LogLevel::Error;
    return o;
  }
  // Empties both streams first, so that a test reads only what its latest run wrote, and returns
  // the exit status.
  int run(const Options& o) {
    out.str("");
    err.str("");
    return runProgram(o, testBoot, out, err);
  }
  // A file that cannot be opened reads as an empty string, so a trace that was not written fails
  // its comparison.
  std::string file(const std::string& name) {
    std::ifstream in(dir / name);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void writeFile(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }

  test::TempDir dir;
  std::ostringstream out, err;
};

TEST_F(ProgramTest, HeadlessRunWritesTheTraceAndMakesTheDataFolder) {
  Options o = headless(3);
  o.dataDir = dir / "deep" / "down" / "data";
  o.trace = {"@block.x", "timeMs"};
  o.traceOut = dir / "t.csv";
  ASSERT_EQ(run(o), 0) << err.str();
  // Times are n x 1000 / 30 cut to whole milliseconds: 33.3, 66.7 and 100 become 33, 66 and 100.
  EXPECT_EQ(file("t.csv"), "frame,scene,@block.x,timeMs\n1,field,258,33\n2,field,260,66\n3,field,262,100\n");
  EXPECT_TRUE(std::filesystem::is_directory(o.dataDir));
  EXPECT_EQ(out.str(), "");
}

TEST_F(ProgramTest, FrameStatsWriteARowAFrameAndOnlyThePhotographedFramesAreDrawn) {
  Options o = headless(5);
  o.frameStats = dir / "frames.csv";
  o.screenshots.push_back({3, dir / "three.png"});
  // Raised from the Error of headless(), because the summary is looked for in the log.
  o.logLevel = engine::LogLevel::Info;
  test::LogCapture log;
  ASSERT_EQ(run(o), 0) << err.str();
  std::istringstream rows(file("frames.csv"));
  std::string line;
  std::getline(rows, line);
  EXPECT_EQ(line, "frame,tick_us,draw_us,present_us,wait_us,drawn");
  int count = 0;
  while (std::getline(rows, line)) {
    ++count;
    // frame, four times, drawn: the moving block is photographed on frame 3 only.
    std::istringstream cells(line);
    std::string cell;
    std::vector<std::string> v;
    while (std::getline(cells, cell, ',')) v.push_back(cell);
    // Stops the test before the cells are indexed. An empty last cell would not be counted by
    // getline, so it would fail here too.
    ASSERT_EQ(v.size(), 6u) << line;
    EXPECT_EQ(v[0], std::to_string(count));
    EXPECT_EQ(v[5], count == 3 ? "1" : "0") << line;
    EXPECT_EQ(v[4], "0") << "headless never waits";
  }
  // Also catches a file with no rows, for which the loop above checks nothing.
  EXPECT_EQ(count, 5);
  EXPECT_EQ(log.count("frame stats: frames 5, drawn 1, median "), 1u) << "a summary at the end";
}

TEST(FrameStatsSummary, MedianPercentileMaximumAndLateFrames) {
  FrameStats stats(nullptr);
  // 100 frames: 1..100 ms of work, the last ten drawn.
  for (int i = 1; i <= 100; ++i) {
    engine::TickTiming t;
    // The three parts add up to i whole milliseconds: for i = 1, 800 + 150 + 50 = 1000.
    t.tickUs = i * 1000 - 200;
    t.drawUs = 150;
    t.presentUs = 50;
    t.drawn = i > 90;
    stats.add({i, t, 0});
  }
  const FrameSummary s = stats.summary();
  EXPECT_EQ(s.frames, 100);
  EXPECT_EQ(s.drawn, 10);
  // With an even number of frames the lower of the two middle values counts: 50 ms, not the 50.5
  // between 50 and 51.
  EXPECT_EQ(s.medianUs, 50'000);
  EXPECT_EQ(s.p99Us, 99'000);
  EXPECT_EQ(s.maxUs, 100'000);
  EXPECT_EQ(s.late, 67);  // 34 ms and more
  // The last ten frames added, 91 to 100, which are exactly the drawn ones.
  const FrameSummary recent = stats.recentSummary(10);
  EXPECT_EQ(recent.frames, 10);
  EXPECT_EQ(recent.drawn, 10);
  EXPECT_EQ(recent.maxUs, 100'000);
  EXPECT_EQ(FrameStats(nullptr).summary().maxUs, 0);  // no frame, no figure
}

TEST(FrameStatsSummary, AWindowOpenForDaysKeepsItsFiguresToTheirStep) {
  // 200 000 frames (almost two hours) of work drawn from a wide spread, a few of them
  // seconds long: the figures of the whole run agree with the exact ones to 10 us, and
  // the recent window, after the ring of frames has gone round many times, is exact.
  FrameStats stats(nullptr);
  std::vector<int64_t> all;
  uint64_t x = 12345;
  for (int i = 0; i < 200'000; ++i) {
    x = x * 6364136223846793005ull + 1442695040888963407ull;
    int64_t us = static_cast<int64_t>((x >> 33) % 40'000) + 137;
    if (i % 5'000 == 17) us = 250'000 + i;  // a slow frame now and then
    if (i == 123'456) us = 12'000'000;      // a frame of 12 s
    engine::TickTiming t;
    t.tickUs = us;
    t.drawn = i % 3 == 0;
    stats.add({i, t, 0});
    all.push_back(us);
  }
  std::vector<int64_t> sorted = all;
  std::sort(sorted.begin(), sorted.end());
  const FrameSummary s = stats.summary();
  EXPECT_EQ(s.frames, 200'000);
  EXPECT_EQ(s.drawn, 66'667);
  // A figure is the lowest value of its 10 us step.
  EXPECT_LE(s.medianUs, sorted[99'999]);
  EXPECT_GT(s.medianUs, sorted[99'999] - 10);
  EXPECT_LE(s.p99Us, sorted[197'999]);
  EXPECT_GT(s.p99Us, sorted[197'999] - 10);
  EXPECT_EQ(s.maxUs, 12'000'000);
  EXPECT_EQ(s.late, std::count_if(all.begin(), all.end(), [](int64_t us) { return us > 1'000'000 / 30; }));

  const size_t n = FrameStats::kRecentFrames;
  std::vector<int64_t> last(all.end() - static_cast<std::ptrdiff_t>(n), all.end());
  std::sort(last.begin(), last.end());
  const FrameSummary recent = stats.recentSummary(n);
  EXPECT_EQ(recent.frames, static_cast<int64_t>(n));
  EXPECT_EQ(recent.drawn, 300);
  EXPECT_EQ(recent.medianUs, last[n / 2 - 1]);
  EXPECT_EQ(recent.maxUs, last.back());
  EXPECT_EQ(stats.recentSummary(1).maxUs, all.back()) << "the newest frame";
}

TEST_F(ProgramTest, TraceGoesToStandardOutputAndProbesAreListedAfterIt) {
  Options o = headless(2);
  o.trace = {"@block.x"};
  o.listProbes = true;
  ASSERT_EQ(run(o), 0) << err.str();
  const std::string text = out.str();
  // Searching backwards from position 0 can only match at the start, so this checks what the
  // output begins with.
  EXPECT_EQ(text.rfind("frame,scene,@block.x\n1,field,258\n2,field,260\n", 0), 0u) << text;
  // The line breaks on both sides demand a line of its own; in the trace header the same name
  // follows a comma and does not match.
  EXPECT_NE(text.find("\n@block.x\n"), std::string::npos);
  EXPECT_NE(text.find("\n@btQuit.alpha\n"), std::string::npos);
  EXPECT_NE(text.find("\nscene\n"), std::string::npos);
}

TEST_F(ProgramTest, ScreenshotShowsTheBlockAfterItsFrame) {
  Options o = headless(5);
  // At 512 x 384 one content unit is one pixel, so block positions can be used as pixel positions.
  o.width = 512;
  o.height = 384;
  o.screenshots = {{1, dir / "one.png"}, {5, dir / "five.png"}};
  ASSERT_EQ(run(o), 0) << err.str();
  for (const auto& [name, blockX] : {std::pair{"one.png", 258}, std::pair{"five.png", 266}}) {
    SDL_Surface* shot = test::loadPng(dir / name);
    ASSERT_NE(shot, nullptr) << name;
    EXPECT_EQ(shot->w, 512);
    EXPECT_EQ(shot->h, 384);
    // The block spans x - 50 .. x + 50: its left edge shows where it was after that frame.
    EXPECT_EQ(test::pixelAt(shot, blockX - 49, 192), 0xff0000u) << name;
    // For frame 1 the left edge is at 258 - 50 = 208: pixel 209 is red and 207 still black. One
    // frame more or less would shift it by 2 and fail.
    EXPECT_EQ(test::pixelAt(shot, blockX - 51, 192), 0x000000u) << name;
    EXPECT_EQ(test::pixelAt(shot, 256, 100), 0x000000u) << name;
    SDL_FreeSurface(shot);
  }
}

TEST_F(ProgramTest, InputScriptDrivesTheGameAndQuitEndsTheRun) {
  writeFile("input.txt", "# the player gives up\n3 tap btQuit\n");
  // Far more frames than needed, so that only the tap can explain a trace of three rows. Frame 3,
  // in which the quit is asked for, still gets its row.
  Options o = headless(50);
  o.input = dir / "input.txt";
  o.trace = {"frame"};
  o.traceOut = dir / "t.csv";
  ASSERT_EQ(run(o), 0) << err.str();
  EXPECT_EQ(file("t.csv"), "frame,scene,frame\n1,field,1\n2,field,2\n3,field,3\n");
}

// One way for a run to go wrong, with the exit status and the message it must give.
struct Failure {
  std::string script;       // the input file, empty for none
  std::string start;        // the start scene
  bool badScreenshot;       // a screenshot into a missing folder
  int status;
  std::string message;      // part of standard error
};

class ProgramFailures : public ProgramTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(ProgramFailures, EndWithTheirStatusAndSayWhy) {
  const Failure& f = GetParam();
  // The table's message about the last frame names this 10; change them together.
  Options o = headless(10);
  if (!f.script.empty()) {
    writeFile("input.txt", f.script);
    o.input = dir / "input.txt";
  }
  o.startScene = f.start;
  if (f.badScreenshot) o.screenshots = {{2, dir / "no" / "such" / "folder" / "a.png"}};
  EXPECT_EQ(run(o), f.status);
  EXPECT_NE(err.str().find(f.message), std::string::npos) << err.str();
}

// Status 2 stands for wrong input or options, 1 for output that could not be written. Blank script
// lines count in the reported line number. An unknown action or a frame past the end is reported
// even though an earlier tap would have quit, while an object's name is looked up at its own
// frame.
INSTANTIATE_TEST_SUITE_P(
    Table, ProgramFailures,
    ::testing::Values(Failure{"1 tap btQuit\n2 jump\n", "", false, 2, "input:2: unknown action 'jump'"},
                      Failure{"\n4 press btJump\n", "", false, 2,
                              "input:2: no object named 'btJump' in scene 'field' at frame 4"},
                      Failure{"", "nowhere", false, 2, "--start: no scene named 'nowhere'"},
                      Failure{"2 tap btQuit\n11 tap btQuit\n", "", false, 2,
                              "input:2: frame 11 comes after the last frame (10)"},
                      Failure{"", "", true, 1, "screenshot not written: "}));

}  // namespace
}  // namespace brunt::app
