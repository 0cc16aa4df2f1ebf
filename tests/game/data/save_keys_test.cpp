// The game data box is read and written through its owners in game/data/ (the progress,
// the settings, the story marks): no screen or rule elsewhere spells a save key. A key
// written in a scene drifts from the tables its ranges, defaults and achievements are
// checked against; this holds the line for every source file of the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace brunt::test {
namespace {

namespace fs = std::filesystem;

// A call of the box that takes a key: number, store, storeIfAbsent, increment, erase,
// read, kind, list.
const std::regex kBoxCall(R"(\b(number|store|storeIfAbsent|increment|erase|read|kind|list)\s*\(\s*")");
const std::regex kBoxReach(R"(gameData\s*\.\s*(number|store|storeIfAbsent|increment|erase|read|kind|list)\s*\()");

std::vector<std::string> offenders(const fs::path& gameDir) {
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(gameDir)) {
    const fs::path& p = entry.path();
    if (!entry.is_regular_file() || (p.extension() != ".cpp" && p.extension() != ".hpp")) continue;
    if (fs::relative(p, gameDir).begin()->string() == "data") continue;
    std::ifstream in(p);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      if (std::regex_search(line, kBoxCall) || std::regex_search(line, kBoxReach))
        found.push_back(fs::relative(p, gameDir).string() + ":" + std::to_string(n) + ": " + line);
    }
  }
  return found;
}

TEST(SaveKeysTest, NoFileOutsideTheDataFolderReadsOrWritesTheBoxByKey) {
  const fs::path game = fs::path(BRUNT_SOURCE_DIR) / "game";
  ASSERT_TRUE(fs::is_directory(game / "data")) << game;
  std::ostringstream list;
  for (const std::string& o : offenders(game)) list << "  " << o << "\n";
  EXPECT_TRUE(list.str().empty()) << "save keys spelled outside game/data/:\n" << list.str();
}

TEST(SaveKeysTest, TheCheckFindsAKeyWrittenByHand) {
  // The rule itself, on a folder made for it: a scene that writes a key is found, the same
  // call inside data/ is not.
  const fs::path dir = fs::temp_directory_path() / ("brunt-save-keys-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  fs::create_directories(dir / "menus");
  std::ofstream(dir / "data" / "owner.cpp") << "box_.store(\"volume\", 1);\n";
  std::ofstream(dir / "menus" / "a_scene.cpp") << "int x;\n  shared_->gameData.store(key, 1);\n";
  std::ofstream(dir / "menus" / "b_scene.hpp") << "  if (data.number(\"fallScore\", 0) < s) {}\n";
  const std::vector<std::string> found = offenders(dir);
  fs::remove_all(dir);
  ASSERT_EQ(found.size(), 2u);
  for (const std::string& f : found) EXPECT_EQ(f.rfind("menus/", 0), 0u) << f;
}

}  // namespace
}  // namespace brunt::test
