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
                           "--start: no scene named 'nowhere'"}));

}  // namespace
}  // namespace brunt::app
