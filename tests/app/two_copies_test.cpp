// Two copies of the game on one data folder: the second says so and ends with status 1
// before it reads or writes the save; once the first has gone, a start works again.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app_test_support.hpp"

extern char** environ;

namespace brunt::app {
namespace {

const std::string kBrunt = std::string(BRUNT_BINARY_DIR) + "/app/the-brunt";

std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Status and everything it printed.
std::pair<int, std::string> runToEnd(const std::string& args) {
  std::string output;
  FILE* pipe = ::popen((kBrunt + " " + args + " 2>&1").c_str(), "r");
  if (!pipe) return {-1, ""};
  std::array<char, 4096> buffer{};
  for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) output.append(buffer.data(), n);
  const int raw = ::pclose(pipe);
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, output};
}

TEST(TwoCopies, TheSecondCopyOnAFolderStopsWithoutTouchingTheSave) {
  test::TempDir dir;
  const std::string data = (dir / "data").string();
  // The first copy plays on (the menu saves nothing while it waits).
  std::vector<std::string> first{kBrunt, "--headless", "--data-dir", data, "--start", "menu",
                                 "--frames", "100000000", "--log-level", "off"};
  std::vector<char*> argv;
  for (auto& a : first) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  ASSERT_EQ(::posix_spawn(&pid, kBrunt.c_str(), nullptr, nullptr, argv.data(), environ), 0);
  const auto saved = dir / "data" / "gameData.json";
  for (int i = 0; i < 500 && !std::filesystem::exists(saved); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(std::filesystem::exists(saved)) << "the first copy never saved";
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const std::string before = readFile(saved);
  const auto stamp = std::filesystem::last_write_time(saved);

  const auto [status, output] = runToEnd("--headless --data-dir " + data + " --frames 5 --log-level off");
  EXPECT_EQ(status, 1) << output;
  EXPECT_NE(output.find("another copy of the game is already running with the data folder " + data), std::string::npos)
      << output;
  EXPECT_EQ(readFile(saved), before);
  EXPECT_EQ(std::filesystem::last_write_time(saved), stamp);
  EXPECT_FALSE(std::filesystem::exists(dir / "data" / "gameData.json.bak")) << "nothing saved a second time";

  ::kill(pid, SIGKILL);
  int raw = 0;
  ::waitpid(pid, &raw, 0);
  const auto again = runToEnd("--headless --data-dir " + data + " --frames 5 --log-level off");
  EXPECT_EQ(again.first, 0) << again.second;
}

}  // namespace
}  // namespace brunt::app
