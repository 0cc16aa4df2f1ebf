/*
 * Checks how command-line words become either run options, a usage error or a text to print. The
 * tests go through parse, which builds an argument array and supplies a made-up environment, so
 * results don't hang on the variables of the machine running them. One table covers the refused
 * lines; the separate tests cover defaults, the choice of folders, a full headless line and the
 * two options that print and stop. No game is started here.
 */
#include "app/command_line.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brunt::app {
namespace {

// The third member, the config folder, is left unset; tests that need it build their own
// Environment.
const Environment kEnv{std::string("/xdg"), std::string("/home/player")};

// The program name goes in before the pointers are gathered, because inserting into args later
// could move the strings and leave argv dangling. No null closes argv, so the parser has to go by
// the count.
ParsedCommandLine parse(std::vector<std::string> args, const Environment& env = kEnv) {
  args.insert(args.begin(), "the-brunt");
  std::vector<const char*> argv;
  for (const auto& a : args) argv.push_back(a.c_str());
  return parseCommandLine(static_cast<int>(argv.size()), argv.data(), env);
}

// Usually names the option at fault, but may be the refused value, as with "-3", or the option
// that is lacking: --headless alone must be answered with "--frames".
struct BadLine {
  std::vector<std::string> args;
  std::string named;  // what the message must name
};

class CommandLineErrors : public ::testing::TestWithParam<BadLine> {};

// A refused line yields no options at all, even if part of it was valid. Its message goes in error
// while output stays empty, so a caller can send the two to different streams.
TEST_P(CommandLineErrors, ExitTwoWithAMessageNamingTheProblem) {
  const auto result = parse(GetParam().args);
  EXPECT_FALSE(result.options.has_value());
  EXPECT_EQ(result.exitCode, kUsageError);
  EXPECT_NE(result.error.find(GetParam().named), std::string::npos) << result.error;
  EXPECT_TRUE(result.output.empty());
}

// Among the less obvious rows: text left over after a valid size ("1024x768x2") is refused, so is
// a repeated --seed, and so is an empty name inside a trace list. Screenshot frames count from 1,
// which rules out 0, and with --frames 10 a shot at frame 11 would never come. The /no/such paths
// rely on not existing on the test machine.
INSTANTIATE_TEST_SUITE_P(
    EachBadOption, CommandLineErrors,
    ::testing::Values(BadLine{{"--size", "abc"}, "--size"}, BadLine{{"--size", "1024x"}, "--size"},
                      BadLine{{"--size", "0x768"}, "--size"}, BadLine{{"--size", "1024x768x2"}, "--size"},
                      BadLine{{"--size", "99999x768"}, "--size"}, BadLine{{"--headless"}, "--frames"},
                      BadLine{{"--frames", "ten"}, "--frames"}, BadLine{{"--frames", "-3"}, "-3"},
                      BadLine{{"--frames", "2.5"}, "--frames"}, BadLine{{"--seed", "x1"}, "--seed"},
                      BadLine{{"--seed"}, "--seed"}, BadLine{{"--seed", "1", "--seed", "2"}, "--seed"},
                      BadLine{{"--screenshot", "12"}, "--screenshot"},
                      BadLine{{"--screenshot", "0:a.png"}, "--screenshot"},
                      BadLine{{"--screenshot", "x:a.png"}, "--screenshot"},
                      BadLine{{"--screenshot", "5:"}, "--screenshot"},
                      BadLine{{"--frames", "10", "--screenshot", "11:a.png"}, "--screenshot"},
                      BadLine{{"--log-level", "loud"}, "--log-level"}, BadLine{{"--trace", "a,,b"}, "--trace"},
                      BadLine{{"--trace", ""}, "--trace"}, BadLine{{"--trace-out", "t.csv"}, "--trace"},
                      BadLine{{"--input", "/no/such/script.txt"}, "--input"},
                      BadLine{{"--assets", "/no/such/folder"}, "--assets"}, BadLine{{"--start", ""}, "--start"},
                      BadLine{{"--data-dir", ""}, "--data-dir"}, BadLine{{"--bogus"}, "--bogus"},
                      BadLine{{"stray"}, "stray"}));

// An empty command line is a valid one. Seed and frames must stay unset rather than become 0, so
// that "not given" can be told from a number.
TEST(CommandLine, DefaultsForAPlayer) {
  const auto result = parse({});
  // The ASSERT above ends the test on failure, since dereferencing an empty optional is undefined.
  ASSERT_TRUE(result.options.has_value()) << result.error;
  const Options& o = *result.options;
  EXPECT_FALSE(o.headless);
  EXPECT_EQ(o.width, 1024);
  EXPECT_EQ(o.height, 768);
  EXPECT_EQ(o.dataDir, std::filesystem::path("/xdg/the-brunt"));
  EXPECT_FALSE(o.seed.has_value());
  EXPECT_TRUE(o.startScene.empty());
  EXPECT_FALSE(o.frames.has_value());
  EXPECT_EQ(o.logLevel, engine::LogLevel::Info);
}

// The data folder variable is passed over when it is missing, empty or relative, and the path is
// then built from the home folder. The config folder, third in the braces, follows the same rule
// with .config in place of .local/share: "/cfg" is used, the relative "cfg" is not.
TEST(CommandLine, DataFolderFallsBackToHomeWithoutAnAbsoluteXdgFolder) {
  EXPECT_EQ(defaultDataDir({std::nullopt, std::string("/home/p")}), std::filesystem::path("/home/p/.local/share/the-brunt"));
  EXPECT_EQ(defaultDataDir({std::string(""), std::string("/home/p")}), std::filesystem::path("/home/p/.local/share/the-brunt"));
  EXPECT_EQ(defaultDataDir({std::string("relative/dir"), std::string("/home/p")}),
            std::filesystem::path("/home/p/.local/share/the-brunt"));
  const Environment withConfig{std::string("/xdg"), std::string("/home/p"), std::string("/cfg")};
  EXPECT_EQ(defaultConfigDir(withConfig), std::filesystem::path("/cfg/the-brunt"));
  EXPECT_EQ(defaultConfigDir({std::string("/xdg"), std::string("/home/p"), std::string("cfg")}),
            std::filesystem::path("/home/p/.config/the-brunt"));
  EXPECT_EQ(defaultConfigDir({std::string("/xdg"), std::string("/home/p")}), std::filesystem::path("/home/p/.config/the-brunt"));
}

// Settings go to their own folder, except with --data-dir, which keeps everything of a run
// in the one folder given.
TEST(CommandLine, SettingsFolderIsApartUnlessADataFolderIsGiven) {
  // Three different roots, so that a folder built from the wrong variable shows up in the
  // comparison.
  const Environment env{std::string("/xdg"), std::string("/home/p"), std::string("/cfg")};
  const auto plain = parse({}, env);
  ASSERT_TRUE(plain.options) << plain.error;
  EXPECT_EQ(plain.options->dataDir, std::filesystem::path("/xdg/the-brunt"));
  EXPECT_EQ(plain.options->configDir, std::filesystem::path("/cfg/the-brunt"));
  const auto given = parse({"--data-dir", "/tmp/d"}, env);
  ASSERT_TRUE(given.options) << given.error;
  EXPECT_EQ(given.options->configDir, std::filesystem::path("/tmp/d"));
}

TEST(CommandLine, EveryOptionOfAHeadlessRun) {
  // The seed is the largest unsigned 64-bit value, which a signed or narrower parse would lose.
  // The space after the comma in the trace list must be trimmed from "runSpeed". --screenshot may
  // be repeated, unlike --seed, and a shot at frame 600 of 600 is still in range.
  const auto result = parse({"--headless", "--size", "800x600", "--data-dir", "/tmp/d", "--seed", "18446744073709551615",
                             "--start", "route66", "--frames", "600", "--trace", "hero.y, runSpeed,@btXJump.alpha",
                             "--trace-out", "t.csv", "--screenshot", "120:a.png", "--screenshot", "600:b.png",
                             "--list-probes", "--log-level", "warn"});
  ASSERT_TRUE(result.options.has_value()) << result.error;
  const Options& o = *result.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.width, 800);
  EXPECT_EQ(o.height, 600);
  EXPECT_EQ(o.dataDir, std::filesystem::path("/tmp/d"));
  // Comparing the optional itself with a number also fails when it is unset, so no separate
  // has_value check is needed.
  EXPECT_EQ(o.seed, 18446744073709551615ull);
  EXPECT_EQ(o.startScene, "route66");
  EXPECT_EQ(o.frames, 600);
  EXPECT_EQ(o.trace, (std::vector<std::string>{"hero.y", "runSpeed", "@btXJump.alpha"}));
  EXPECT_EQ(o.traceOut, std::filesystem::path("t.csv"));
  ASSERT_EQ(o.screenshots.size(), 2u);
  EXPECT_EQ(o.screenshots[0].frame, 120);
  EXPECT_EQ(o.screenshots[0].file, std::filesystem::path("a.png"));
  EXPECT_EQ(o.screenshots[1].frame, 600);
  EXPECT_EQ(o.screenshots[1].file, std::filesystem::path("b.png"));
  EXPECT_TRUE(o.listProbes);
  EXPECT_EQ(o.logLevel, engine::LogLevel::Warn);
}

// Only the first colon separates frame from file: "3:shots/a:b.png" gives frame 3 and
// "shots/a:b.png". It also shows that a screenshot is accepted without --frames.
TEST(CommandLine, ScreenshotFileMayHoldAColon) {
  const auto result = parse({"--screenshot", "3:shots/a:b.png"});
  ASSERT_TRUE(result.options.has_value()) << result.error;
  EXPECT_EQ(result.options->screenshots.at(0).file, std::filesystem::path("shots/a:b.png"));
}

// These two return no options, just as an error does; the exit code of 0 and the text in output
// tell them apart. The version text is matched whole, and binary_test.cpp expects the same string,
// so both change together.
TEST(CommandLine, VersionAndHelpPrintAndStop) {
  const auto version = parse({"--version"});
  EXPECT_FALSE(version.options.has_value());
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.output, "The Brunt 1.1\n");

  const auto help = parse({"--help"});
  EXPECT_FALSE(help.options.has_value());
  EXPECT_EQ(help.exitCode, 0);
  // Help is only searched for some option names, which leaves its wording and layout free to
  // change.
  for (const char* option : {"--headless", "--size", "--screenshot", "--list-probes", "--log-level", "--trace-out"})
    EXPECT_NE(help.output.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace brunt::app
