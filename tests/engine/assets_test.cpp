// Asset look-up: the override folder before the generated one, ".mp3" sounds supplied as
// ".ogg" or ".wav", and ".wav" ones as ".ogg".
#include <gtest/gtest.h>

#include "engine/assets.hpp"
#include "engine/support/log_capture.hpp"
#include "engine/support/temp_assets.hpp"

namespace brunt::engine {
namespace {

using testing::LogCapture;
using testing::TempAssets;

// One row of the table. The files are created first, then asked is looked up. A row with a null
// foundRoot expects a miss, and its foundPath is not read.
struct SoundCase {
  const char* what;
  std::vector<std::pair<const char*, const char*>> files;  // (root, path): "o" override, "b" builtin
  const char* asked;
  const char* foundRoot;  // nullptr: not found
  const char* foundPath;
};

class SoundLookup : public ::testing::TestWithParam<SoundCase> {};

TEST_P(SoundLookup, TriesEachNameInARootBeforeTheNextRoot) {
  const SoundCase& c = GetParam();
  TempAssets files;
  for (const auto& [root, path] : c.files) files.add(root, path);
  // A row may put files in one root only, so both folders are created here and a miss means the
  // name was not found, not that a root was absent.
  std::filesystem::create_directories(files.dir("o"));
  std::filesystem::create_directories(files.dir("b"));
  // The constructor takes the builtin root first, although the override root is searched first.
  AssetLocator assets(files.dir("b"), files.dir("o"));
  const auto found = assets.findSound(c.asked);
  if (c.foundRoot == nullptr) {
    EXPECT_FALSE(found) << c.what;
    // The miss is recorded under the name that was asked for, not under the substitutes tried. The
    // return matters, because found is empty here and is dereferenced below.
    EXPECT_EQ(assets.missing().count(c.asked), 1u) << c.what;
    return;
  }
  ASSERT_TRUE(found) << c.what;
  EXPECT_EQ(*found, files.dir(c.foundRoot) / c.foundPath) << c.what;
  EXPECT_EQ(assets.requested().count(c.asked), 1u) << c.what;
}

// The root outranks the extension. With jump1.mp3 in "b" and jump1.wav in "o", asking for
// jump1.mp3 runs through the names in "o", finds the wav there and does not reach the exact name
// in "b".
INSTANTIATE_TEST_SUITE_P(
    Cases, SoundLookup,
    ::testing::Values(
        SoundCase{"exact name", {{"b", "sound/jump1.mp3"}, {"b", "sound/jump1.ogg"}}, "sound/jump1.mp3", "b",
                  "sound/jump1.mp3"},
        SoundCase{"ogg for mp3", {{"b", "sound/jump1.ogg"}, {"b", "sound/jump1.wav"}}, "sound/jump1.mp3", "b",
                  "sound/jump1.ogg"},
        SoundCase{"wav for mp3", {{"b", "sound/jump1.wav"}}, "sound/jump1.mp3", "b", "sound/jump1.wav"},
        SoundCase{"override wav beats builtin mp3", {{"b", "sound/jump1.mp3"}, {"o", "sound/jump1.wav"}},
                  "sound/jump1.mp3", "o", "sound/jump1.wav"},
        SoundCase{"ogg for wav", {{"b", "sound/hit.ogg"}}, "sound/hit.wav", "b", "sound/hit.ogg"},
        SoundCase{"an override wav beats a builtin ogg", {{"b", "sound/hit.ogg"}, {"o", "sound/hit.wav"}},
                  "sound/hit.wav", "o", "sound/hit.wav"},
        SoundCase{"no mp3 for a wav name", {{"b", "sound/hit.mp3"}}, "sound/hit.wav", nullptr, nullptr},
        SoundCase{"only sound names are substituted", {{"b", "sound/hit.ogg"}}, "sound/hit.flac", nullptr, nullptr},
        SoundCase{"nothing anywhere", {{"b", "sound/other.ogg"}}, "sound/jump1.mp3", nullptr, nullptr},
        SoundCase{"no climbing out of the root", {{"", "secret.mp3"}}, "../secret.mp3", nullptr, nullptr}));

TEST(AssetLookup, OverrideFolderComesFirstThenTheGeneratedOne) {
  TempAssets files;
  files.add("b", "decors/sky.png");
  files.add("b", "decors/road.png");
  files.add("o", "decors/road.png");
  AssetLocator assets(files.dir("b"), files.dir("o"));
  EXPECT_EQ(*assets.find("decors/sky.png"), files.dir("b") / "decors/sky.png");
  EXPECT_EQ(*assets.find("decors/road.png"), files.dir("o") / "decors/road.png");
  EXPECT_FALSE(assets.find("decors/moon.png"));
  // Joining an absolute path to a root with operator/ yields the absolute path itself, so the
  // locator has to refuse it even where such a file exists.
  EXPECT_FALSE(assets.find("/etc/passwd"));
  // Hits and misses both count as requests: sky, road, moon and the absolute path make four.
  EXPECT_EQ(assets.requested().size(), 4u);
  EXPECT_EQ(assets.missing(), (std::set<std::string>{"/etc/passwd", "decors/moon.png"}));
}

TEST(AssetLookup, AVariantIsPreferredOnlyWithinTheSameRoot) {
  TempAssets files;
  files.add("b", "decors/road.png");
  files.add("b", "decors/road-x2.png");
  files.add("o", "decors/road.png");  // the player's own art wins over the generated variant
  files.add("b", "decors/sky-x2.png");
  AssetLocator assets(files.dir("b"), files.dir("o"));
  // "o" has no road-x2.png but does have road.png, which is enough to end the search before the
  // variant in "b" is considered.
  EXPECT_EQ(*assets.findPreferring("decors/road-x2.png", "decors/road.png"), files.dir("o") / "decors/road.png");
  EXPECT_EQ(*assets.findPreferring("decors/sky-x2.png", "decors/sky.png"), files.dir("b") / "decors/sky-x2.png");
  // The variant that was passed over leaves no trace in the requests.
  EXPECT_EQ(assets.requested().count("decors/road-x2.png"), 0u);
}

TEST(AssetLookup, EachMissingPathIsWarnedAboutOnce) {
  LogCapture logs;
  AssetLocator assets("/nonexistent", std::nullopt);
  assets.warnMissing("picture", "player/ghost.png");
  assets.warnMissing("picture", "player/ghost.png");
  assets.warnMissing("sound", "sound/ghost.mp3");
  // Three calls name two different paths, so the repeated picture adds nothing to the count.
  EXPECT_EQ(logs.count(LogLevel::Warn), 2);
  EXPECT_TRUE(logs.contains("player/ghost.png"));
  EXPECT_TRUE(logs.contains("sound/ghost.mp3"));
}

}  // namespace
}  // namespace brunt::engine
