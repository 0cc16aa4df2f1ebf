// The game data box at start: the first launch writes every default once before the
// logo, a later launch keeps what it finds (price lists too), fills what is missing and
// keeps keys it does not know; a corrupt box or values of the wrong kind never stop the
// game and the file as it was is kept aside.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/store.hpp"
#include "game/support/game_fixture.hpp"

namespace brunt::test {
namespace {

using List = std::vector<double>;

// Boots the game on a prepared data folder, then checks the box in memory, the files on the disk
// and the log. Loading, repair and the first save all happen during the boot, so a test that needs
// a stored file writes it beforehand. Kept copies are compared with the original text byte for
// byte, and a file that cannot be opened reads as empty, which makes such a comparison fail. To
// check what a next launch would find, a test quits the game and opens the same folder with a
// second store.
std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Values the game's tables give, picked by hand across every kind of key.
struct Expected {
  const char* key;
  engine::StoreValue value;
};
// This is a sample of the defaults, not the full set. The key counts in the first-launch test
// notice a key added or dropped elsewhere.
const Expected kSomeDefaults[] = {
    {"volume", 1.0},
    {"tutorial", 0.0},
    {"moneyYen", 0.0},
    {"posRoad", List{1000, 1000}},
    {"posMontreal", List{1000, 1000}},
    {"posParis", List{1000, 1000}},
    {"scoreEndless", 0.0},
    {"jumpDash", 0.0},
    {"angryNerdGoal", 2000.0},
    {"roadRageGoal", 500.0},
    {"bruntHoleGoal", 50.0},
    {"globeTrotterGoal", 20000.0},
    {"meters", 0.0},
    {"costSpeed1", List{300, 0, 0}},
    {"costSpeed4", List{400, 500, 600}},
    {"costSpeed5", List{400, 500, 600}},
    {"costSpeed6", List{600, 600, 1000}},
    {"costLife3", List{600, 700, 300}},
    {"costDash5", List{600, 600, 800}},
    {"costMulti4", List{1000, 1000, 1000}},
    {"costSpeedStart2", List{600, 400, 0}},
    {"costSpeedHit1", List{350, 250, 0}},
    {"costWack1", List{600, 0, 0}},
    {"costFall1", List{500, 500, 0}},
    {"costDynamite1", List{50, 50, 0}},
    {"costBoost1", List{100, 100, 0}},
};

class GameDataTest : public GameFixture {};

TEST_F(GameDataTest, FirstLaunchWritesEveryDefaultOnceBeforeTheLogo) {
  boot();
  EXPECT_EQ(scene(), "logo");
  // All the defaults go out in a single save, not one save per key.
  EXPECT_EQ(data().saveCount(), 1);
  EXPECT_FALSE(std::filesystem::exists(dataFile("gameData.json.bak"))) << "one save: nothing to back up";

  // Read back from the disk, as the next launch will.
  quit();
  // A separate store sees only what reached the disk, so a value left in the game's memory cannot
  // pass for a saved one.
  engine::Store disk(dataDir());
  engine::Box& saved = disk.open("gameData");
  EXPECT_EQ(saved.openReport(), "loaded");
  for (const auto& e : kSomeDefaults) {
    // The next line dereferences the result, so a missing key has to end the test here.
    ASSERT_TRUE(saved.read(e.key)) << e.key;
    EXPECT_EQ(*saved.read(e.key), e.value) << e.key;
  }
  // 49 settings, wallets, progress, upgrades and achievement keys, and 29 price lists:
  // six upgrades with 6, 4, 5, 4, 3 and 3 levels, the two unlocks and the two items.
  const auto keys = saved.keys();
  EXPECT_EQ(keys.size(), 78u);
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test. The levels add up to 6 + 4 + 5 + 4 + 3 + 3 = 25, and the two unlocks and two items bring
  // the lists to 29.
  EXPECT_EQ(std::count_if(keys.begin(), keys.end(), [](const std::string& k) { return k.rfind("cost", 0) == 0; }), 29);
}

TEST_F(GameDataTest, LaterLaunchKeepsStoredValuesFillsMissingKeysAndKeepsUnknownOnes) {
  const std::string before = R"({
    "moneyUsa": 1500, "volume": 0.3, "road66": 1, "meters": 1234.5,
    "posRoad": [12, 34], "costSpeed1": [1, 2, 3], "costLife4": [9, 9, 9],
    "newerKey": 5, "newerNote": "from a later version"
  })";
  writeData(before);
  boot();
  EXPECT_EQ(data().number("moneyUsa"), 1500);
  EXPECT_DOUBLE_EQ(data().number("volume"), 0.3);
  EXPECT_DOUBLE_EQ(data().number("meters"), 1234.5);
  EXPECT_EQ(data().list("posRoad"), (List{12, 34}));
  EXPECT_EQ(data().list("costSpeed1"), (List{1, 2, 3})) << "a stored price list is never replaced";
  EXPECT_EQ(data().list("costLife4"), (List{9, 9, 9}));
  // Missing keys got their defaults.
  EXPECT_EQ(data().list("costBoost1"), (List{100, 100, 0}));
  EXPECT_EQ(data().number("angryNerdGoal"), 2000);
  EXPECT_EQ(data().kind("scoreParis"), engine::ValueKind::Number);
  // Unknown keys survive the save.
  EXPECT_EQ(data().number("newerKey"), 5);
  const std::string after = readFile(dataFile("gameData.json"));
  EXPECT_NE(after.find("\"newerNote\":\"from a later version\""), std::string::npos) << after;
  EXPECT_EQ(data().saveCount(), 1);
  EXPECT_EQ(readFile(dataFile("gameData.json.bak")), before) << "the save keeps the old file as the backup";
}

TEST_F(GameDataTest, ValuesOfTheWrongKindTakeTheirDefaultsAfterTheFileIsKeptAside) {
  // A list of the wrong length counts as the wrong kind too: costLife1 has two entries where
  // prices have three, and posParis has three where positions have two. The last two keys are
  // valid and must come through unchanged, which shows that the repair works key by key.
  const std::string before = R"({
    "volume": [1, 2], "posRoad": 5, "costLife1": [1, 2], "posParis": [1, 2, 3],
    "tutorial": "yes", "moneyEur": null, "score66": {"best": 3},
    "moneyCan": 77, "costLife2": [5, 6, 7]
  })";
  writeData(before);
  boot();
  EXPECT_EQ(scene(), "logo") << "the game starts";
  // The copy holds the text from before the repair, so the replaced values can still be recovered
  // from it.
  EXPECT_EQ(readFile(dataFile("gameData.json.wrong-kind-1")), before);

  struct Case {
    const char* key;
    engine::StoreValue value;
  } cases[] = {
      {"volume", 1.0},          {"posRoad", List{1000, 1000}}, {"costLife1", List{400, 0, 0}},
      {"posParis", List{1000, 1000}}, {"tutorial", 0.0},     {"moneyEur", 0.0},
      {"score66", 0.0},         {"moneyCan", 77.0},            {"costLife2", List{5, 6, 7}},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(data().read(c.key)) << c.key;
    EXPECT_EQ(*data().read(c.key), c.value) << c.key;
  }
  // The names come in alphabetical order, not in the order of the file, and the two valid keys are
  // not among them.
  EXPECT_TRUE(logged("costLife1, moneyEur, posParis, posRoad, score66, tutorial, volume")) << "the log names them";
}

// Beyond what a double holds (1e400) is out of range like any other number too large.
TEST_F(GameDataTest, NumbersOutOfTheirRangeAreBroughtIntoItAfterTheFileIsKeptAside) {
  const std::string before = R"({
    "moneyUsa": 1e400, "moneyCan": -50, "moneyEur": 420, "volume": 3.5, "speedLimit": 9,
    "lifeLimit": -1, "dashLimit": 2.5, "road66": 7, "meters": 1234.5, "costSpeed2": [300, -400, 1e20],
    "posRoad": [1000, -1e999]
  })";
  writeData(before);
  boot();
  EXPECT_EQ(scene(), "logo");
  EXPECT_EQ(readFile(dataFile("gameData.json.out-of-range-1")), before);
  struct Case {
    const char* key;
    engine::StoreValue value;
  } cases[] = {
      {"moneyUsa", 1e12},  {"moneyCan", 0.0},  {"moneyEur", 420.0},  {"volume", 1.0},
      {"speedLimit", 6.0}, {"lifeLimit", 0.0}, {"dashLimit", 2.5},   {"road66", 1.0},
      {"meters", 1234.5},  {"costSpeed2", List{300, 0, 1e12}},       {"posRoad", List{1000, -10000}},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(data().read(c.key)) << c.key;
    EXPECT_EQ(*data().read(c.key), c.value) << c.key;
  }
  EXPECT_TRUE(logged("out of range: costSpeed2, lifeLimit, moneyCan, moneyUsa, posRoad, road66, speedLimit, volume"));
  // The screens show what the box now holds: the menu's wallet, the largest amount there
  // is, shortened to fit its panel.
  boot("menu");
  frames(1);
  const auto* wallet = dynamic_cast<const engine::Text*>(find("walletUsa"));
  ASSERT_NE(wallet, nullptr);
  EXPECT_EQ(wallet->text(), "1T");
}

TEST_F(GameDataTest, AStartSceneThatDoesNotExistWritesNothing) {
  writeData(R"({"moneyUsa": 5})");
  boot("nowhere");
  // An exact match also shows that no missing defaults were filled in on the disk.
  EXPECT_EQ(readFile(dataFile("gameData.json")), R"({"moneyUsa": 5})");
  EXPECT_FALSE(std::filesystem::exists(dataFile("gameData.json.bak")));
  EXPECT_TRUE(logged("no scene named 'nowhere'"));
}

// The stage's save notice, or null.
const engine::Group* saveNotice(engine::Engine& engine) {
  // Only direct children of the stage are searched. The stage drops the notice when its time is
  // up, so callers look it up again after running frames instead of keeping the pointer.
  auto& stage = engine.display().stage();
  for (size_t i = 0; i < stage.numChildren(); ++i)
    if (stage.child(i)->name == "saveNotice") return dynamic_cast<const engine::Group*>(stage.child(i));
  return nullptr;
}

TEST_F(GameDataTest, AFailedSaveShowsANoticeOverTheScenesForFourSeconds) {
  boot("menu");
  frames(2);
  EXPECT_EQ(saveNotice(engine()), nullptr);
  // The save's place is taken: the rename over it fails.
  std::filesystem::remove(dataFile("gameData.json"));
  // The file has to be removed first, because a directory cannot be created where a regular file
  // stands. The save's final rename then meets a directory and fails.
  std::filesystem::create_directories(dataFile("gameData.json") / "in-the-way");
  EXPECT_FALSE(data().save());
  frames(1);
  const engine::Group* notice = saveNotice(engine());
  ASSERT_NE(notice, nullptr);
  // The words are the group's second child, so reordering the notice's parts breaks this lookup.
  const auto* words = dynamic_cast<const engine::Text*>(notice->child(1));
  ASSERT_NE(words, nullptr);
  EXPECT_EQ(words->text(), "Progress could not be saved: Is a directory");
  EXPECT_EQ(engine().display().stage().child(engine().display().stage().numChildren() - 1), notice) << "on top";
  EXPECT_TRUE(logged("save failed: cannot rename over"));
  // At 30 frames a second, four seconds are 120 frames. The notice appeared one frame ago and must
  // outlast 119 more, then go on the next.
  frames(119);
  EXPECT_NE(saveNotice(engine()), nullptr);
  frames(1);
  EXPECT_EQ(saveNotice(engine()), nullptr);
}

TEST_F(GameDataTest, ACorruptBoxStartsTheGameFromTheDefaultsAndIsKeptAside) {
  // The garbage text is split after "\x7f" because E is a hex digit and would otherwise be read as
  // part of the escape.
  struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"truncated", R"({"moneyUsa": 1500, "road66": 1, "posRoad": [12,)"},
      {"garbage", "\x7f" "ELF\x02\x01\x01 not a box at all"},
  };
  for (const auto& c : cases) {
    // Each case needs an empty folder: a copy left by the case before would already hold the name
    // ending in "unreadable-1".
    std::filesystem::remove_all(dataDir());
    std::filesystem::create_directories(dataDir());
    writeData(c.text);
    boot();
    EXPECT_EQ(scene(), "logo") << c.what;
    EXPECT_EQ(readFile(dataFile("gameData.json.unreadable-1")), c.text) << c.what;
    EXPECT_EQ(data().number("road66"), 0) << c.what;
    EXPECT_EQ(data().list("costSpeed6"), (List{600, 600, 1000})) << c.what;
    EXPECT_TRUE(logged("unreadable")) << c.what;
    // The box on the disk is whole again.
    quit();
    engine::Store disk(dataDir());
    // The report "loaded" means the damaged file was replaced by a readable one, so the next
    // launch has nothing to repair.
    EXPECT_EQ(disk.open("gameData").openReport(), "loaded") << c.what;
  }
}

}  // namespace
}  // namespace brunt::test
