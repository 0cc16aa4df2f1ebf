// A real window: under a private Xvfb server, the window backend opens, draws a frame of a
// scene with a coloured rectangle and reads it back. Skipped where Xvfb is not installed.
#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/program.hpp"
#include "app/window_settings.hpp"
#include "app_test_support.hpp"
#include "game/game.hpp"
#include "game/run/pause.hpp"
#include "game/run/run_context.hpp"
#include "game/run/run_scenes.hpp"

namespace brunt::app {
namespace {

std::optional<std::string> findProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  while (start <= dirs.size()) {
    const size_t end = std::min(dirs.find(':', start), dirs.size());
    const std::string candidate = dirs.substr(start, end - start) + "/" + name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return std::nullopt;
}

// An X server of our own on the first free display; Xvfb says which through -displayfd.
class Xvfb {
 public:
  explicit Xvfb(const std::string& program) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(fds[0]);
      const std::string fd = std::to_string(fds[1]);
      const int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, STDOUT_FILENO);
      ::dup2(null, STDERR_FILENO);
      ::execl(program.c_str(), program.c_str(), "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
              "tcp", "-noreset", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    // The server writes its display number once it accepts clients.
    while (::poll(&p, 1, 20000) > 0) {
      char c;
      if (::read(fds[0], &c, 1) != 1 || c == '\n') break;
      number += c;
    }
    ::close(fds[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  ~Xvfb() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// SDL and Mesa open the X, GL and driver libraries themselves and close them when the
// window goes; their own small leaks would then show as "unknown module" to the leak
// checker, which no suppression can name. Pinned while the window lives, they stay loaded
// to the end, are named, and app/sanitizer/sanitizer_defaults.cpp suppresses them.
void pinLoadedLibraries() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0')
          ::dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

// The game in a window as its own process, standard input and output on /dev/null and its
// standard error closed (errFd -1) or on errFd.
pid_t spawnGame(const std::vector<std::string>& args, int errFd) {
  std::vector<std::string> all{std::string(BRUNT_BINARY_DIR) + "/app/the-brunt"};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  if (errFd < 0) posix_spawn_file_actions_addclose(&actions, 2);
  else posix_spawn_file_actions_adddup2(&actions, errFd, 2);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// The wait status once the process ends, or nothing after `seconds` (it is killed then).
std::optional<int> waitFor(pid_t pid, int seconds) {
  for (int i = 0; i < seconds * 20; ++i) {
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) return status;
    ::usleep(50000);
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  return std::nullopt;
}

class Window : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto program = findProgram("Xvfb");
    if (!program) GTEST_SKIP() << "Xvfb is not installed";
    server = std::make_unique<Xvfb>(*program);
    ASSERT_FALSE(server->display().empty()) << "Xvfb did not start";
    ::setenv("DISPLAY", server->display().c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    // A program run earlier sets the level of its options; these tests read the info lines.
    engine::log::setLevel(engine::LogLevel::Info);
  }
  // A window of that size on the engine; the libraries it brought in stay loaded.
  std::unique_ptr<test::TestEngine> open(int w, int h) {
    auto t = std::make_unique<test::TestEngine>(engine::makeWindowBackend(test::backendSize(w, h)));
    pinLoadedLibraries();
    return t;
  }
  std::unique_ptr<Xvfb> server;
};

// The whole game in a real window, on the generated art, a fresh save and no sound.
struct WindowGame {
  WindowGame(int w, int h, const std::string& start, const std::string& json = "", const std::string& settings = "")
      : sounds(BRUNT_TEST_ASSET_DIR, std::nullopt) {
    std::filesystem::create_directories(dir.path() / "data");
    if (!json.empty()) std::ofstream(dir.path() / "data" / "gameData.json") << json;
    if (!settings.empty()) std::ofstream(dir.path() / "data" / "settings.json") << settings;
    engine::EngineConfig config;
    config.dataDir = dir.path() / "data";
    config.assetRoot = BRUNT_TEST_ASSET_DIR;
    config.seed = 7;
    engine = std::make_unique<engine::Engine>(config, engine::makeWindowBackend(test::backendSize(w, h)),
                                              engine::makeNullAudio(sounds));
    pinLoadedLibraries();
    game::startGame(*engine, game::BootOptions{start});
  }
  ~WindowGame() { engine.reset(); }
  test::TempDir dir;
  engine::AssetLocator sounds;
  std::unique_ptr<engine::Engine> engine;
};

SDL_Window* theWindow() { return SDL_GetWindowFromID(1); }

// A click of the left button at a content point, as the window gets it (window units).
void clickAt(const engine::Engine& engine, engine::Vec2 p) {
  const engine::Screen& s = engine.screen();
  int ww = 0, wh = 0;
  SDL_GetWindowSize(theWindow(), &ww, &wh);
  const float perUnit = s.displayScale * static_cast<float>(ww) / static_cast<float>(s.pixelWidth);
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.windowID = SDL_GetWindowID(theWindow());
  e.button.x = static_cast<int>((p.x - s.originX) * perUnit);
  e.button.y = static_cast<int>((p.y - s.originY) * perUnit);
  SDL_PushEvent(&e);
  e.type = SDL_MOUSEBUTTONUP;
  SDL_PushEvent(&e);
}

engine::Vec2 centre(const engine::DisplayObject& o) {
  const engine::Rect r = o.contentBounds();
  return {(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2};
}

// Ticks (which pump the window's events) until `done`, for at most two seconds.
template <class Done>
bool tickUntil(engine::Engine& engine, Done done) {
  for (int i = 0; i < 60 && !done(); ++i) {
    engine.tick(true);
    engine.backend().waitForNextFrame();
  }
  return done();
}

TEST_F(Window, DrawsAFrameOfAColouredRectangle) {
  auto opened = open(640, 480);
  test::TestEngine& t = *opened;
  auto& backend = t.engine->backend();
  EXPECT_STREQ(backend.name(), "window");
  EXPECT_TRUE(backend.wantsAudioDevice());
  EXPECT_EQ(backend.pixelWidth(), 640);
  EXPECT_EQ(backend.pixelHeight(), 480);
  t.show("s", [](engine::Group& view, engine::Scene&) {
    auto* block = view.display().newRect(view, 256, 192, 200, 100);
    block->fill = {1, 0.5f, 0, 1};
  });
  for (int i = 0; i < 3; ++i) {
    t.engine->tick(true);
    backend.waitForNextFrame();
  }
  ASSERT_TRUE(t.engine->display().writeScreenshot(t.dir / "window.png"));
  SDL_Surface* shot = test::loadPng(t.dir / "window.png");
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 640);
  EXPECT_EQ(shot->h, 480);
  // 640 x 480 shows the content at 1.25: the block is 250 x 125 pixels about the centre.
  EXPECT_EQ(test::pixelAt(shot, 320, 240), 0xff8000u);
  EXPECT_EQ(test::pixelAt(shot, 320 - 120, 240 - 60), 0xff8000u);
  EXPECT_EQ(test::pixelAt(shot, 320 - 130, 240), 0x000000u);
  EXPECT_EQ(test::pixelAt(shot, 10, 10), 0x000000u);
  SDL_FreeSurface(shot);
  // A still for a transition is the frame drawn again apart (the back buffer keeps nothing
  // once presented): the same pixels.
  const auto still = t.engine->display().stillOfLastFrame();
  ASSERT_NE(still, nullptr);
  EXPECT_EQ(still->width, 640);
  ASSERT_TRUE(backend.renderer().writePicture(*still, t.dir / "still.png"));
  SDL_Surface* again = test::loadPng(t.dir / "still.png");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(test::pixelAt(again, 320 - 120, 240 - 60), 0xff8000u);
  EXPECT_EQ(test::pixelAt(again, 320 - 130, 240), 0x000000u);
  SDL_FreeSurface(again);
}

TEST_F(Window, AResizedWindowGetsANewScreenAndF11FillsTheDisplay) {
  auto opened = open(640, 480);
  test::TestEngine& t = *opened;
  t.show("s", [](engine::Group& view, engine::Scene&) { view.display().newRect(view, 256, 192, 100, 100); });
  t.engine->tick(true);
  SDL_Window* window = SDL_GetWindowFromID(1);  // the only window of this process
  ASSERT_NE(window, nullptr);

  SDL_SetWindowSize(window, 1000, 400);
  ASSERT_TRUE(tickUntil(*t.engine, [&] { return t.engine->screen().pixelWidth == 1000; }));
  const engine::Screen& wide = t.engine->screen();
  EXPECT_EQ(wide.pixelHeight, 400);
  EXPECT_LT(wide.originX, 0);  // margins left and right
  ASSERT_TRUE(t.engine->display().writeScreenshot(t.dir / "wide.png"));
  SDL_Surface* shot = test::loadPng(t.dir / "wide.png");
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 1000);
  EXPECT_EQ(shot->h, 400);
  EXPECT_EQ(test::pixelAt(shot, 500, 200), 0xffffffu);  // the square stays in the middle
  SDL_FreeSurface(shot);

  // F11 is the window's own key: fullscreen takes the whole 1024 x 768 display.
  SDL_Event f11{};
  f11.type = SDL_KEYDOWN;
  f11.key.keysym.sym = SDLK_F11;
  SDL_PushEvent(&f11);
  EXPECT_TRUE(tickUntil(*t.engine, [&] { return t.engine->screen().pixelWidth == 1024; }));
  EXPECT_EQ(t.engine->screen().pixelHeight, 768);
}

// A live resize in the middle of the map: the back button and the wallet keep to their
// edges and the back button answers a click in the very next frame.
TEST_F(Window, TheMapFollowsAResizeAtOnce) {
  WindowGame g(640, 480, "carte", R"({"tutorial": 1})");
  engine::Engine& e = *g.engine;
  ASSERT_TRUE(tickUntil(e, [&] { return e.scenes().currentName() == "carte" && !e.scenes().inTransition(); }));
  SDL_SetWindowSize(theWindow(), 1000, 400);
  ASSERT_TRUE(tickUntil(e, [&] { return e.screen().pixelWidth == 1000; }));
  const engine::Screen& s = e.screen();
  ASSERT_LT(s.leftEdge(), -50);
  engine::DisplayObject* back = e.scenes().findInCurrent("btBack");
  engine::DisplayObject* wallet = e.scenes().findInCurrent("wallet");
  ASSERT_TRUE(back && wallet);
  EXPECT_NEAR(back->contentBounds().xMin, s.leftEdge() + 8, 0.01);
  EXPECT_NEAR(back->contentBounds().yMin, s.topEdge() + 8, 0.01);
  EXPECT_NEAR(wallet->contentBounds().xMin, s.leftEdge() + 4, 0.01);
  EXPECT_NEAR(wallet->contentBounds().yMax, s.bottomEdge() - 4, 0.01);
  clickAt(e, centre(*back));
  e.tick(true);
  EXPECT_EQ(e.scenes().currentName(), "menu") << "the click on the back button went through";
}

// The same in a run: the HUD keeps to the edges of a window made taller, then fullscreen,
// and the pause button answers the next click.
TEST_F(Window, ARunFollowsAResizeAtOnce) {
  WindowGame g(1024, 576, "route66");
  engine::Engine& e = *g.engine;
  ASSERT_TRUE(tickUntil(e, [&] { return game::currentRunContext(e) && game::currentRunContext(e)->state.isPlaying; }));
  for (auto [w, h] : {std::pair{700, 700}, std::pair{1024, 768}}) {
    SDL_SetWindowSize(theWindow(), w, h);
    ASSERT_TRUE(tickUntil(e, [&] { return e.screen().pixelWidth == w && e.screen().pixelHeight == h; })) << w;
    const engine::Screen& s = e.screen();
    const game::RunHud& hud = game::currentRunContext(e)->hud;
    EXPECT_NEAR(centre(*hud.btJump).x, s.rightEdge() - 35, 0.01) << w;
    EXPECT_NEAR(centre(*hud.btJump).y, s.bottomEdge() - 35, 0.01) << w;
    EXPECT_NEAR(centre(*hud.btDash).x, s.leftEdge() + 35, 0.01) << w;
    EXPECT_NEAR(centre(*hud.btPause).x, s.rightEdge() - 32, 0.01) << w;
    EXPECT_NEAR(centre(*hud.btPause).y, s.topEdge() + 35, 0.01) << w;
  }
  clickAt(e, centre(*game::currentRunContext(e)->hud.btPause));
  e.tick(true);
  EXPECT_FALSE(game::currentRunContext(e)->state.isPlaying) << "the click paused the run";
}

// A pad through SDL's virtual joystick: plugged in while the game runs, its south button
// jumps, west dashes, Start pauses and resumes, and pulling it out pauses the run.
TEST_F(Window, APadPluggedInPlaysTheRunAndPullingItOutPausesIt) {
  WindowGame g(640, 480, "route66");
  engine::Engine& e = *g.engine;
  auto run = [&]() -> game::RunContext& { return *game::currentRunContext(e); };
  ASSERT_TRUE(tickUntil(e, [&] { return game::currentRunContext(e) && run().state.isPlaying; }));
  test::LogCapture log;
  const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
  ASSERT_GE(device, 0) << SDL_GetError();
  SDL_Joystick* joystick = SDL_JoystickOpen(device);
  ASSERT_NE(joystick, nullptr) << SDL_GetError();
  ASSERT_TRUE(tickUntil(e, [&] { return log.count("plugged in") == 1; })) << "the pad was not opened";

  auto button = [&](SDL_GameControllerButton b) {
    SDL_JoystickSetVirtualButton(joystick, b, SDL_PRESSED);
    e.tick(true);
    SDL_JoystickSetVirtualButton(joystick, b, SDL_RELEASED);
    e.tick(true);
  };
  // Standing on a quiet road, ready to jump.
  auto& r = run();
  r.state.distance = r.state.midPoint - 50;
  ASSERT_TRUE(tickUntil(e, [&] { return r.state.onGround && r.hud.btXJump->alpha == 0 && r.hero.state == game::HeroState::Normal; }));
  button(SDL_CONTROLLER_BUTTON_A);
  EXPECT_FALSE(r.state.onGround) << "south jumps";
  ASSERT_TRUE(tickUntil(e, [&] { return r.state.onGround && r.hud.btXJump->alpha == 0; }));
  r.hero.energy = r.state.maxEnergy;
  button(SDL_CONTROLLER_BUTTON_X);
  EXPECT_EQ(r.hero.state, game::HeroState::Ram) << "west dashes";
  button(SDL_CONTROLLER_BUTTON_START);
  EXPECT_FALSE(r.state.isPlaying) << "Start pauses";
  button(SDL_CONTROLLER_BUTTON_START);
  EXPECT_TRUE(r.state.isPlaying) << "and resumes";

  SDL_JoystickClose(joystick);
  ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0) << SDL_GetError();
  ASSERT_TRUE(tickUntil(e, [&] { return log.count("unplugged") == 1; }));
  EXPECT_FALSE(r.state.isPlaying) << "pulling the pad out pauses";
}

// A game played with a pad in a window is recorded; the recording replays it headless to the
// same trace, frame for frame.
TEST_F(Window, AGamePlayedWithAPadReplaysFromItsRecording) {
  test::TempDir dir;
  const std::vector<std::string> trace{"distance", "runSpeed", "hero.y", "hero.etat", "isPlaying", "data.moneyUsa"};
  const auto boot = [](engine::Engine& e, const std::string& start) { game::startGame(e, game::BootOptions{start}); };
  Options played;
  played.dataDir = dir / "played";
  played.seed = 9;
  played.frames = 200;
  played.startScene = "route66";
  played.width = 640;
  played.height = 480;
  played.sizeGiven = true;
  played.logLevel = engine::LogLevel::Error;
  played.record = dir / "recording.txt";
  played.trace = trace;
  played.traceOut = dir / "played.csv";
  std::ostringstream out, err;
  {
    ProgramRun run(played, boot, out, err);
    ASSERT_FALSE(run.start()) << err.str();
    pinLoadedLibraries();
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    SDL_Joystick* joystick = SDL_JoystickOpen(device);
    ASSERT_NE(joystick, nullptr) << SDL_GetError();
    // South jumps, west dashes, Start pauses and resumes.
    const struct {
      int frame;
      SDL_GameControllerButton button;
      Uint8 state;
    } presses[] = {{40, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED},      {43, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED},
                   {90, SDL_CONTROLLER_BUTTON_X, SDL_PRESSED},      {92, SDL_CONTROLLER_BUTTON_X, SDL_RELEASED},
                   {120, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED}, {121, SDL_CONTROLLER_BUTTON_START, SDL_RELEASED},
                   {150, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED}, {151, SDL_CONTROLLER_BUTTON_START, SDL_RELEASED},
                   {170, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED},     {180, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED}};
    for (int frame = 1;; ++frame) {
      for (const auto& p : presses)
        if (p.frame == frame) SDL_JoystickSetVirtualButton(joystick, p.button, p.state);
      if (!run.step()) break;
    }
    EXPECT_EQ(run.finish(), 0) << err.str();
    SDL_JoystickClose(joystick);
    SDL_JoystickDetachVirtual(device);
  }
  std::ifstream recording(dir / "recording.txt");
  const std::string text((std::istreambuf_iterator<char>(recording)), std::istreambuf_iterator<char>());
  ASSERT_NE(text.find("keydown PadSouth"), std::string::npos) << text;
  ASSERT_NE(text.find("keydown PadStart"), std::string::npos) << text;

  Options replay = played;
  replay.headless = true;
  replay.dataDir = dir / "replayed";
  replay.record.reset();
  replay.input = dir / "recording.txt";
  replay.traceOut = dir / "replayed.csv";
  ASSERT_EQ(runProgram(replay, boot, out, err), 0) << err.str();
  auto lines = [&](const char* name) {
    std::ifstream in(dir / name);
    std::vector<std::string> rows;
    for (std::string l; std::getline(in, l);) rows.push_back(l);
    return rows;
  };
  const auto playedRows = lines("played.csv");
  ASSERT_EQ(playedRows.size(), 201u);
  EXPECT_EQ(playedRows, lines("replayed.csv"));
}

// Standard error closed, or a pipe nobody reads any more: the game in a window still runs
// to its last frame and ends with status 0 (a timeout is the failure).
TEST_F(Window, TheGameEndsByItselfWithItsStandardErrorClosedOrABrokenPipe) {
  for (const bool closed : {true, false}) {
    test::TempDir dir;
    int fds[2] = {-1, -1};
    ASSERT_EQ(::pipe(fds), 0);
    ::close(fds[0]);  // a log nobody reads: every write to it is a broken pipe
    const pid_t pid = spawnGame({"--data-dir", (dir / "data").string(), "--start", "menu", "--frames", "20",
                                 "--size", "640x480", "--log-level", "info"},
                                closed ? -1 : fds[1]);
    ::close(fds[1]);
    ASSERT_GT(pid, 0);
    const auto status = waitFor(pid, 60);
    ASSERT_TRUE(status) << (closed ? "closed" : "broken pipe") << ": the game did not end";
    ASSERT_TRUE(WIFEXITED(*status)) << (closed ? "closed" : "broken pipe") << ": ended by signal "
                                    << (WIFSIGNALED(*status) ? WTERMSIG(*status) : 0);
    EXPECT_EQ(WEXITSTATUS(*status), 0) << (closed ? "closed" : "broken pipe");
  }
}

// SIGHUP (the terminal gone) ends the game in a window as closing it does: status 0, the
// window's size kept for the next start.
TEST_F(Window, AHangupEndsTheGameAsClosingTheWindowDoes) {
  test::TempDir dir;
  int fds[2] = {-1, -1};
  ASSERT_EQ(::pipe(fds), 0);
  const pid_t pid = spawnGame({"--data-dir", (dir / "data").string(), "--start", "menu", "--size", "640x480",
                               "--log-level", "info"},
                              fds[1]);
  ::close(fds[1]);
  ASSERT_GT(pid, 0);
  // Once the first frame is on the screen, the hangup.
  std::string log;
  pollfd p{fds[0], POLLIN, 0};
  while (log.find("first frame shown") == std::string::npos && ::poll(&p, 1, 30000) > 0) {
    char buffer[4096];
    const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    log.append(buffer, static_cast<size_t>(n));
  }
  ASSERT_NE(log.find("first frame shown"), std::string::npos) << log;
  ::kill(pid, SIGHUP);
  const auto status = waitFor(pid, 30);
  ::close(fds[0]);
  ASSERT_TRUE(status) << "the game did not end";
  ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << (WIFSIGNALED(*status) ? WTERMSIG(*status) : 0);
  EXPECT_EQ(WEXITSTATUS(*status), 0);
  // --data-dir keeps the settings of the run in that folder too.
  EXPECT_TRUE(std::filesystem::exists(dir / "data" / "window.cfg")) << "the window's size was not kept";
}

// A music of 0 channels given through --assets, in a window with sound (SDL's dummy
// driver): one warning, silence, and the game runs to its end with status 0.
TEST_F(Window, AMusicOfNoChannelsIsSilenceAndTheGameGoesOn) {
  test::TempDir dir;
  std::filesystem::create_directories(dir / "art" / "music");
  {
    std::ofstream wav(dir / "art" / "music" / "menu.wav", std::ios::binary);
    // RIFF, fmt: PCM, 0 channels, 22050 Hz, 8 bits; data: 16 bytes.
    const unsigned char header[] = {'R', 'I', 'F', 'F', 52, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',
                                    16,  0,   0,   0,   1,  0, 0, 0, 0x22, 0x56, 0, 0, 0, 0, 0, 0,
                                    0,   0,   8,   0,   'd', 'a', 't', 'a', 16, 0, 0, 0};
    wav.write(reinterpret_cast<const char*>(header), sizeof header);
    wav << std::string(16, '\x80');
  }
  int fds[2] = {-1, -1};
  ASSERT_EQ(::pipe(fds), 0);
  const pid_t pid = spawnGame({"--data-dir", (dir / "data").string(), "--assets", (dir / "art").string(), "--start",
                               "menu", "--frames", "20", "--size", "640x480", "--log-level", "warn"},
                              fds[1]);
  ::close(fds[1]);
  ASSERT_GT(pid, 0);
  std::string log;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) log.append(buffer, static_cast<size_t>(n));
  ::close(fds[0]);
  const auto status = waitFor(pid, 60);
  ASSERT_TRUE(status) << log;
  ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << (WIFSIGNALED(*status) ? WTERMSIG(*status) : 0) << "\n" << log;
  EXPECT_EQ(WEXITSTATUS(*status), 0) << log;
  size_t warned = 0;
  for (size_t at = 0; (at = log.find("music unreadable: music/menu.mp3 (it claims 0 channels", at)) != std::string::npos; ++at)
    ++warned;
  EXPECT_EQ(warned, 1u) << log;
}

// A window shrunk to 1 x 1 stops at the smallest the game is legible at, and no smaller
// size is remembered for the next start.
TEST_F(Window, AWindowShrunkToOnePixelIsNeitherThatSmallNorRememberedSo) {
  test::TempDir dir;
  Options o;
  o.dataDir = dir / "data";
  o.frames = 30;
  o.startScene = "menu";
  o.width = 640;
  o.height = 480;
  o.sizeGiven = true;
  o.logLevel = engine::LogLevel::Error;
  std::ostringstream out, err;
  {
    ProgramRun run(o, [](engine::Engine& e, const std::string& start) { game::startGame(e, game::BootOptions{start}); },
                   out, err);
    ASSERT_FALSE(run.start()) << err.str();
    pinLoadedLibraries();
    for (int frame = 1; run.step(); ++frame)
      if (frame == 5) SDL_SetWindowSize(theWindow(), 1, 1);
    int w = 0, h = 0;
    SDL_GetWindowSize(theWindow(), &w, &h);
    EXPECT_GE(w, engine::kMinWindowWidth);
    EXPECT_GE(h, engine::kMinWindowHeight);
    ASSERT_EQ(run.finish(), 0) << err.str();
  }
  const WindowSettings next = readWindowSettings(dir / "data");
  ASSERT_TRUE(next.width && next.height) << "the window was not remembered";
  EXPECT_GE(*next.width, engine::kMinWindowWidth);
  EXPECT_GE(*next.height, engine::kMinWindowHeight);
}

// A mapping file of 40,000 pads is read in under a second (SDL's own list took 13.4 s
// to take them one by one), and a pad plugged in later gets the one meant for it.
TEST_F(Window, FortyThousandPadMappingsAreReadQuicklyAndAPadGetsItsOwn) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
  // A joystick SDL has no mapping for: its id, as the file will name it.
  auto attach = [] {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_ARCADE_STICK;
    desc.naxes = 2;
    desc.nbuttons = 8;
    desc.vendor_id = 0x1234;
    desc.product_id = 0x5678;
    desc.name = "Unknown stick";
    return SDL_JoystickAttachVirtualEx(&desc);
  };
  int device = attach();
  ASSERT_GE(device, 0) << SDL_GetError();
  ASSERT_FALSE(SDL_IsGameController(device)) << "SDL maps this joystick by itself";
  char id[33] = {};
  SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(device), id, sizeof id);
  SDL_JoystickDetachVirtual(device);

  // BRUNT_LONG_TESTS=1: 200,000 of them, in five times as long.
  const int mappings = std::getenv("BRUNT_LONG_TESTS") ? 200000 : 40000;
  test::TempDir dir;
  {
    std::ofstream db(dir / "gamecontrollerdb.txt");
    const std::string platform = SDL_GetPlatform();
    char line[256];
    for (int i = 0; i < mappings - 1; ++i) {
      std::snprintf(line, sizeof line, "05000000%08x%016x,Pad %d,a:b0,b:b1,x:b2,y:b3,start:b7,platform:%s,\n",
                    static_cast<unsigned>(i), static_cast<unsigned>(i) * 7u, i, i % 3 == 0 ? "Windows" : platform.c_str());
      db << line;
    }
    db << id << ",Arcade stick from the file,a:b0,b:b1,x:b2,y:b3,back:b6,start:b7,platform:" << platform << ",\n";
  }
  engine::BackendOptions options = test::backendSize(640, 480);
  options.controllerMappings = dir / "gamecontrollerdb.txt";
  const auto begun = std::chrono::steady_clock::now();
  auto t = std::make_unique<test::TestEngine>(engine::makeWindowBackend(options));
  const auto took = std::chrono::steady_clock::now() - begun;
  pinLoadedLibraries();
  EXPECT_LT(took, std::chrono::seconds(mappings / 40000)) << "the window and its mappings took "
                                           << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
  test::LogCapture log;
  device = attach();
  ASSERT_GE(device, 0) << SDL_GetError();
  EXPECT_TRUE(tickUntil(*t->engine, [&] { return log.count("Arcade stick from the file plugged in") == 1; }))
      << "the pad did not get its mapping";
  SDL_JoystickDetachVirtual(device);
  t.reset();
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

// The game itself in a window, to its end: status 0. In the sanitizer build the leak check
// runs at its exit, and the small leaks of the system's graphics libraries must not fail it.
// 640 x 480 shows the content at 1.25, so every picture is stretched. The window's software
// renderer keeps the stretched pixels of what it shows at the same size two frames running
// and blends from those; what it shows must stay what SDL draws when it stretches every
// frame, as the offscreen backend does: the sheet's frame and not its neighbour, the
// see-through parts, the fade of the moment.
TEST_F(Window, StretchedPicturesKeptBetweenFramesLookAsWhenStretchedEveryFrame) {
  ::setenv("SDL_RENDER_DRIVER", "software", 1);
  auto opened = open(640, 480);
  ::unsetenv("SDL_RENDER_DRIVER");
  test::TestEngine offscreen(engine::makeOffscreenBackend(test::backendSize(640, 480)));
  struct Built {
    engine::RectShape* mover = nullptr;
    engine::Sprite* sprite = nullptr;
  };
  auto build = [](test::TestEngine& t, Built& out) {
    test::writePng(t.dir / "assets" / "anim" / "two.png", 32, 16, [](int x, int) { return x < 16 ? 0xff0000u : 0x0000ffu; });
    test::writePng(t.dir / "assets" / "decors" / "half.png", 20, 20,
                   [](int x, int y) { return x < 10 ? 0x00ffffffu : (y < 10 ? 0xff00ff00u : 0x80ffff00u); }, true);
    t.show("s", [&out](engine::Group& view, engine::Scene&) {
      auto& display = view.display();
      display.newRect(view, 256, 192, 512, 384)->fill = {0.2f, 0.2f, 0.3f, 1};
      auto sheet = display.newImageSheet("anim/two.png", 16, 16, 2);
      out.sprite = display.newSprite(view, engine::FrameSet{{sheet, 1, 2}}, {engine::Sequence{"all", 1, 2, 1000, 0}});
      out.sprite->setSequence("all");
      out.sprite->setFrame(2);
      out.sprite->x = 120;
      out.sprite->y = 120;
      out.sprite->xScale = out.sprite->yScale = 3.3f;
      for (int i = 0; i < 3; ++i) {
        auto* half = display.newImage(view, "decors/half.png", 60, 60);
        half->x = 250.0f + 70.0f * static_cast<float>(i);
        half->y = 200.3f;
      }
      out.mover = display.newRect(view, 20, 370, 10, 10);
      out.mover->fill = {1, 1, 1, 1};
    });
  };
  Built inWindow, inOffscreen;
  build(*opened, inWindow);
  build(offscreen, inOffscreen);
  for (int frame = 1; frame <= 6; ++frame) {
    for (Built* b : {&inWindow, &inOffscreen}) {
      b->mover->x += 10;  // every frame differs, so every frame is drawn
      b->sprite->alpha = frame >= 5 ? 0.5f : 1.0f;
    }
    for (test::TestEngine* t : {opened.get(), &offscreen}) t->engine->tick(true);
    opened->engine->backend().waitForNextFrame();
    if (frame != 2 && frame != 4 && frame != 6) continue;
    ASSERT_TRUE(opened->engine->display().writeScreenshot(opened->dir / "w.png"));
    ASSERT_TRUE(offscreen.engine->display().writeScreenshot(offscreen.dir / "o.png"));
    SDL_Surface* w = test::loadPng(opened->dir / "w.png");
    SDL_Surface* o = test::loadPng(offscreen.dir / "o.png");
    ASSERT_TRUE(w && o);
    ASSERT_EQ(w->w, o->w);
    int off = 0, worst = 0;
    for (int y = 0; y < o->h; ++y) {
      for (int x = 0; x < o->w; ++x) {
        const uint32_t a = test::pixelAt(w, x, y), b = test::pixelAt(o, x, y);
        int d = 0;
        for (int shift : {0, 8, 16})
          d = std::max(d, std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)));
        worst = std::max(worst, d);
        if (d > 4) ++off;
      }
    }
    EXPECT_EQ(off, 0) << "frame " << frame << ": pixels off by more than 4 levels (worst " << worst << ")";
    // The blue frame of the sheet, faded over the background from frame 5 on.
    const uint32_t middle = test::pixelAt(w, 150, 150);
    const int red = static_cast<int>(middle >> 16), blue = static_cast<int>(middle & 0xff);
    EXPECT_NEAR(red, frame >= 5 ? 51 / 2 : 0, 1) << std::hex << middle;
    EXPECT_NEAR(blue, frame >= 5 ? (255 + 76) / 2 : 255, 1) << std::hex << middle;
    SDL_FreeSurface(w);
    SDL_FreeSurface(o);
  }
}

TEST_F(Window, TheGameInAWindowEndsCleanly) {
  test::TempDir dir;
  const std::string command = std::string(BRUNT_BINARY_DIR) + "/app/the-brunt --data-dir " + (dir / "data").string() +
                              " --start menu --frames 20 --log-level error 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  const int raw = ::pclose(pipe);
  ASSERT_TRUE(WIFEXITED(raw)) << output;
  EXPECT_EQ(WEXITSTATUS(raw), 0) << output;
  EXPECT_EQ(output.find("LeakSanitizer"), std::string::npos) << output;
}

struct Finished {
  int status = -1;
  std::string output;
};

Finished runCommand(const std::string& command) {
  Finished f;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return f;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) f.output.append(buffer, n);
  const int raw = ::pclose(pipe);
  if (WIFEXITED(raw)) f.status = WEXITSTATUS(raw);
  return f;
}

std::string contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::filesystem::perms modeOf(const std::filesystem::path& p) {
  return std::filesystem::status(p).permissions() & std::filesystem::perms::all;
}

// A player of an earlier version has window.cfg beside the save. One start in a window moves
// it to the settings folder, opens the window it remembers (and writes that size back there),
// and leaves the save as it was.
TEST_F(Window, AnOldWindowFileBesideTheSaveMovesToTheSettingsFolder) {
  test::TempDir dir;
  const std::filesystem::path data = dir / "share" / "the-brunt", config = dir / "config" / "the-brunt";
  const std::string program = std::string(BRUNT_BINARY_DIR) + "/app/the-brunt";
  // The save as the game writes it, in a data folder the game made.
  Finished first = runCommand(program + " --headless --frames 2 --start menu --log-level error --data-dir " + data.string());
  ASSERT_EQ(first.status, 0) << first.output;
  EXPECT_EQ(modeOf(data), std::filesystem::perms::owner_all);
  ASSERT_TRUE(std::filesystem::exists(data / "gameData.json"));
  const std::string save = contents(data / "gameData.json");
  std::ofstream(data / "window.cfg") << "# The Brunt: the window of the last start\nwidth 800\nheight 600\nfullscreen 0\n";

  Finished second = runCommand("XDG_DATA_HOME=" + (dir / "share").string() + " XDG_CONFIG_HOME=" +
                               (dir / "config").string() + " " + program + " --start menu --frames 20 --log-level info");
  ASSERT_EQ(second.status, 0) << second.output;
  EXPECT_NE(second.output.find("backend window 800x600"), std::string::npos) << second.output;
  EXPECT_FALSE(std::filesystem::exists(data / "window.cfg"));
  const std::string moved = contents(config / "window.cfg");
  EXPECT_NE(moved.find("width 800\nheight 600\n"), std::string::npos) << moved;
  EXPECT_EQ(contents(data / "gameData.json"), save);
  EXPECT_EQ(modeOf(config), std::filesystem::perms::owner_all);
  EXPECT_EQ(modeOf(data), std::filesystem::perms::owner_all);

  // A settings folder that has its own window.cfg keeps it; the old one stays, unread.
  std::ofstream(data / "window.cfg") << "width 640\nheight 480\n";
  Finished third = runCommand("XDG_DATA_HOME=" + (dir / "share").string() + " XDG_CONFIG_HOME=" +
                              (dir / "config").string() + " " + program + " --start menu --frames 5 --log-level info");
  ASSERT_EQ(third.status, 0) << third.output;
  EXPECT_NE(third.output.find("backend window 800x600"), std::string::npos) << third.output;
  EXPECT_NE(third.output.find("left where it is"), std::string::npos) << third.output;
  EXPECT_EQ(contents(data / "window.cfg"), "width 640\nheight 480\n");
}

// A pad with a rumble motor, through SDL's virtual joystick: running into a car rumbles it,
// unless the player turned rumble off on the settings page.
struct RumbleSeen {
  int calls = 0;
  Uint16 strongest = 0;
};

int recordRumble(void* userdata, Uint16 low, Uint16 high) {
  auto* seen = static_cast<RumbleSeen*>(userdata);
  ++seen->calls;
  seen->strongest = std::max({seen->strongest, low, high});
  return 0;
}

TEST_F(Window, AHitRumblesAPadThatCanUnlessRumbleIsOff) {
  for (const bool on : {true, false}) {
    WindowGame g(640, 480, "route66", R"({"intro": 1, "tutorial": 1})", on ? "" : R"({"rumble": 0})");
    engine::Engine& e = *g.engine;
    auto run = [&]() -> game::RunContext& { return *game::currentRunContext(e); };
    ASSERT_TRUE(tickUntil(e, [&] { return game::currentRunContext(e) && run().state.isPlaying; }));
    test::LogCapture log;
    RumbleSeen seen;
    SDL_VirtualJoystickDesc pad{};
    pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    pad.naxes = 6;
    pad.nbuttons = 15;
    pad.userdata = &seen;
    pad.Rumble = recordRumble;
    const int device = SDL_JoystickAttachVirtualEx(&pad);
    ASSERT_GE(device, 0) << SDL_GetError();
    ASSERT_TRUE(tickUntil(e, [&] { return log.count("plugged in") == 1; })) << "the pad was not opened";
    EXPECT_TRUE(e.backend().canRumble());
    EXPECT_EQ(seen.calls, 0) << "nothing rumbles before a hit";

    // A car right in front of a hero running on the road: he runs into it.
    game::RunContext& r = run();
    ASSERT_TRUE(tickUntil(e, [&] { return r.state.onGround && r.hero.state == game::HeroState::Normal; }));
    r.pools.car.isAlive = true;
    r.pools.car.x = 200;
    r.pools.car.y = r.state.groundY - 50;
    r.state.runSpeed = 0;
    const double life = r.hero.life;
    e.tick(true);
    ASSERT_LT(r.hero.life, life) << "the hero was hit";
    if (on) {
      EXPECT_GE(seen.calls, 1);
      EXPECT_GT(seen.strongest, 0x8000) << "a hit rumbles hard";
    } else {
      EXPECT_EQ(seen.calls, 0) << "rumble is off";
    }
    ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0) << SDL_GetError();
    tickUntil(e, [&] { return log.count("unplugged") == 1; });
  }
}

// The mouse cursor: hidden while a run plays, back when the mouse moves, hidden again after
// two seconds still; shown while the run is paused and on the menus.
TEST_F(Window, TheCursorKeepsOffTheRoadAndShowsOnTheMenus) {
  {
    WindowGame g(640, 480, "menu", R"({"intro": 1})");
    engine::Engine& e = *g.engine;
    for (int i = 0; i < 10; ++i) e.tick(true);
    EXPECT_TRUE(e.backend().cursorShown()) << "on the menu";
  }
  WindowGame g(640, 480, "route66", R"({"intro": 1, "tutorial": 1})");
  engine::Engine& e = *g.engine;
  auto run = [&]() -> game::RunContext& { return *game::currentRunContext(e); };
  ASSERT_TRUE(tickUntil(e, [&] { return game::currentRunContext(e) && run().state.isPlaying; }));
  e.tick(true);
  EXPECT_FALSE(e.backend().cursorShown()) << "while the run plays";

  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.windowID = SDL_GetWindowID(theWindow());
  move.motion.x = 100;
  move.motion.y = 100;
  SDL_PushEvent(&move);
  e.tick(true);
  EXPECT_TRUE(e.backend().cursorShown()) << "the mouse moved";
  const auto moved = std::chrono::steady_clock::now();
  while (e.backend().cursorShown() && std::chrono::steady_clock::now() - moved < std::chrono::seconds(4)) {
    e.tick(true);
    e.backend().waitForNextFrame();
  }
  const double still = std::chrono::duration<double>(std::chrono::steady_clock::now() - moved).count();
  EXPECT_FALSE(e.backend().cursorShown()) << "hidden again once the mouse keeps still";
  EXPECT_GE(still, 1.9);
  EXPECT_LT(still, 3.0);

  game::pause(run());
  e.tick(true);
  EXPECT_TRUE(e.backend().cursorShown()) << "paused, the pause's buttons want the mouse";
}

}  // namespace
}  // namespace brunt::app
