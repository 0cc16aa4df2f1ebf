// A real window: under a private Xvfb server, the window backend opens, draws a frame of a
// scene with a coloured rectangle and reads it back. Skipped where Xvfb is not installed.
#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app_test_support.hpp"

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

TEST(Window, DrawsAFrameOfAColouredRectangle) {
  const auto program = findProgram("Xvfb");
  if (!program) GTEST_SKIP() << "Xvfb is not installed";
  Xvfb server(*program);
  ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
  ::setenv("DISPLAY", server.display().c_str(), 1);
  ::setenv("SDL_VIDEODRIVER", "x11", 1);

  test::TestEngine t(engine::makeWindowBackend(test::backendSize(640, 480)));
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
  pinLoadedLibraries();
  ASSERT_TRUE(backend.renderer().writeScreenshot(t.dir / "window.png"));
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
  // A still for a transition is a copy of the frame on the device.
  const auto still = backend.renderer().snapshot();
  ASSERT_NE(still, nullptr);
  EXPECT_EQ(still->width, 640);
}

}  // namespace
}  // namespace brunt::app
