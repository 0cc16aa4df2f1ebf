// A picture or sound that is missing or unreadable is named once, in plain words, the same
// in every backend; the game goes on with a placeholder or silence.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "app_test_support.hpp"

namespace brunt::app {
namespace {

using MakeBackend = std::function<std::unique_ptr<engine::Backend>()>;

// Holds a factory, not a backend, because TestEngine takes ownership and each test needs a fresh
// one.
struct BackendCase {
  const char* name;
  MakeBackend make;
};

// GoogleTest finds this by argument type and prints the name in place of the raw bytes of the
// case.
void PrintTo(const BackendCase& c, std::ostream* out) { *out << c.name; }

class AssetMessages : public ::testing::TestWithParam<BackendCase> {};

TEST_P(AssetMessages, NameTheFileOnceInPlainWords) {
  test::TestEngine t(GetParam().make());
  const auto root = t.dir.path() / "assets";
  std::filesystem::create_directories(root / "interface");
  std::filesystem::create_directories(root / "sound");
  test::writePng(root / "interface" / "good.png", 8, 8, [](int, int) { return 0x00ff00u; });
  std::ofstream(root / "interface" / "words.png") << "a note, not a picture";
  // Opening and closing the stream at once leaves a file of zero bytes, which has its own message.
  std::ofstream(root / "interface" / "empty.png");

  // The capture starts once the engine is built, so only messages from here on are counted.
  test::LogCapture log;
  t.show("s", [](engine::Group& view, engine::Scene&) {
    // The second round asks for the same files again; a count of 1 below shows that the repeat
    // stayed silent. bt_jump.png is never written, which makes it the missing picture.
    for (int twice = 0; twice < 2; ++twice) {
      for (const char* file : {"interface/good.png", "interface/words.png", "interface/empty.png",
                               "interface/bt_jump.png"})
        view.display().newImage(view, file, 20, 20);
    }
  });
  auto& audio = t.engine->audio();
  audio.loadSound("sound/jump1.mp3");
  audio.loadSound("sound/jump1.mp3");
  // Not even a music folder exists here, and the message still has to name the file.
  audio.loadStream("music/menu.mp3");

  EXPECT_EQ(log.count("picture not found: interface/bt_jump.png"), 1u);
  EXPECT_EQ(log.count("picture unreadable: interface/words.png (not a PNG)"), 1u);
  EXPECT_EQ(log.count("picture unreadable: interface/empty.png (an empty file)"), 1u);
  EXPECT_EQ(log.count("sound not found: sound/jump1.mp3"), 1u);
  EXPECT_EQ(log.count("music not found: music/menu.mp3"), 1u);
  // The readable picture must leave no message at all.
  EXPECT_EQ(log.count("good.png"), 0u);
  EXPECT_EQ(log.count(root.string()), 0u) << "the game's own paths, not the files behind them";
}

// Both backends go through the same expectations, so a message worded differently in one of them
// fails its case.
INSTANTIATE_TEST_SUITE_P(
    Backends, AssetMessages,
    ::testing::Values(BackendCase{"null", [] { return engine::makeNullBackend(test::backendSize(512, 384)); }},
                      BackendCase{"offscreen",
                                  [] { return engine::makeOffscreenBackend(test::backendSize(512, 384)); }}));

}  // namespace
}  // namespace brunt::app
