// Every picture the game loads from our folders is in the list, at the size the game
// draws it; a picture dropped from a family by mistake shows up here.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "asset_list.hpp"

namespace brunt::artgen {
namespace {

// Checks the list of painted assets against a hand-kept table of what the game expects. The table
// is built by wanted(), partly spelled out and partly generated from numbered or named families.
// The first test indexes allAssets() by path and looks up the table's entries there, comparing
// normal frame size, frame count and sheet flag. The second does the same lookup for a short table
// of double-resolution sizes. The check runs one way: an asset that is painted but absent from the
// tables passes unnoticed, so a new picture needs an entry here to be covered.
struct Wanted {
  // Lookup key, compared exactly with Asset::path: relative, with the extension, and naming the
  // normal file rather than its "-x2" double.
  std::string path;
  int w, h;     // frame size in content units
  // Also decides the expected sheet flag: a value above 1 means the asset must be registered as a
  // sheet.
  int frames;   // 1 for plain pictures
};

// Order matters only for which missing picture is reported first. A repeated entry would simply be
// checked twice.
std::vector<Wanted> wanted() {
  std::vector<Wanted> v = {
      {"interface/loading.png", 700, 384, 1},
      {"interface/lifebar/vieLiquid.png", 1, 13, 1},
      {"interface/dashbar/dashLiquid.png", 1, 27, 1},
      {"interface/tntActif.png", 28, 29, 1},
      {"interface/boostActif.png", 28, 29, 1},
      {"interface/flag.png", 16, 20, 1},
      {"interface/journal/btRetry.png", 55, 25, 1},
      {"interface/journal/btShop.png", 55, 25, 1},
      {"interface/journal/btMenu.png", 55, 25, 1},
      {"interface/journal/bt_next.png", 55, 25, 1},
      {"interface/btPause.png", 60, 60, 1},
      {"interface/btPlay.png", 60, 59, 1},
      {"interface/btBack.png", 61, 60, 1},
      {"interface/speedometre.png", 81, 81, 11},
      {"interface/score.png", 160, 18, 1},
      {"interface/us.png", 160, 18, 1},
      {"interface/can.png", 160, 18, 1},
      {"interface/eur.png", 160, 18, 1},
      {"interface/distance.png", 160, 18, 1},
      {"interface/trajet.png", 320, 27, 1},
      {"interface/bruntHead.png", 37, 43, 1},
      {"interface/bt_jump.png", 60, 59, 1},
      {"interface/bt_dash.png", 60, 59, 1},
      {"interface/x_bt.png", 31, 41, 1},
      {"interface/minigame.png", 579, 368, 1},
      {"interface/playMinigame.png", 138, 32, 1},
      {"interface/wall.png", 720, 384, 1},
      {"interface/volume/moin.png", 34, 34, 1},
      {"interface/volume/plus.png", 34, 34, 1},
      {"interface/bt_tutorial.png", 95, 30, 1},
      {"interface/btNewspaper.png", 95, 30, 1},
      {"interface/postCard66.png", 230, 150, 1},
      {"interface/postCardMontreal.png", 230, 150, 1},
      {"interface/postCardMontreal_2.png", 230, 150, 1},
      {"interface/postCardParis.png", 230, 150, 1},
      {"interface/wallet.png", 110, 76, 1},
      {"interface/menu/wall.png", 700, 384, 1},
      {"interface/menu/table.png", 700, 110, 1},
      {"interface/menu/map.png", 150, 105, 1},
      {"interface/menu/trophy.png", 70, 100, 1},
      {"interface/menu/clock.png", 80, 80, 1},
      {"interface/menu/computer.png", 130, 105, 1},
      {"interface/menu/optionsSign.png", 100, 70, 1},
      {"interface/carte/wall.png", 700, 384, 1},
      {"interface/carte/map.png", 470, 300, 1},
      {"interface/carte/markerTexas.png", 50, 50, 1},
      {"interface/carte/markerMontreal.png", 50, 50, 1},
      {"interface/carte/markerParis.png", 50, 50, 1},
      {"interface/carte/btRun.png", 80, 34, 1},
      {"interface/carte/btEndless.png", 100, 34, 1},
      {"interface/carte/tutoWindow.png", 300, 190, 1},
      {"interface/carte/btYes.png", 80, 36, 1},
      {"interface/carte/btNo.png", 80, 36, 1},
      {"tutorial/scratchRun.png", 158, 138, 12},
      {"tutorial/scratchJump.png", 158, 138, 18},
      {"tutorial/scratchDash.png", 158, 138, 5},
      {"tutorial/arrow.png", 106, 71, 20},
      {"minigame/wacknerd/gameBg.png", 512, 384, 1},
      {"minigame/wacknerd/backScreen.png", 512, 384, 1},
      {"minigame/bruntfall/gameover.png", 269, 29, 1},
      {"minigame/bruntfall/replay.png", 123, 19, 1},
      {"minigame/bruntfall/quit.png", 85, 19, 1},
      {"minigame/bruntfall/arcadeBorder.png", 128, 384, 1},
      {"minigame/bruntfall/spriteBrunt8bit3.png", 60, 79, 6},
      {"minigame/bruntfall/screen.png", 40, 42, 1},
      {"minigame/bruntfall/car.png", 200, 111, 1},
      {"minigame/bruntfall/nerd_1.png", 60, 86, 1},
      {"minigame/bruntfall/nerd_2.png", 60, 86, 1},
      {"minigame/bruntfall/coinSheet.png", 30, 37, 4},
      {"minigame/bruntfall/heartUpgrade.png", 30, 24, 1},
      {"minigame/bruntfall/ground.png", 512, 56, 1},
      {"minigame/bruntfall/background.png", 512, 384, 1},
      {"minigame/bruntfall/wall.png", 512, 172, 1},
      {"minigame/bruntfall/score.png", 68, 12, 1},
      {"minigame/bruntfall/leftx.png", 70, 50, 1},
      {"minigame/bruntfall/bt_pause.png", 46, 46, 1},
      {"minigame/bruntfall/bt_quit.png", 45, 45, 1},
      {"minigame/bruntfall/bt_resume.png", 46, 46, 1},
  };
  // The bar grows 25 units per level, so level 0 is 50 wide and level 4 is 50 + 25 * 4 = 150.
  for (int level = 0; level <= 4; ++level)
    v.push_back({"interface/lifebar/barreVie_" + std::to_string(level) + ".png", 50 + 25 * level, 16, 1});
  // Six levels, 32 units apart: 64 wide at level 0 up to 64 + 32 * 5 = 224 at level 5.
  for (int level = 0; level <= 5; ++level)
    v.push_back({"interface/dashbar/barreDash_" + std::to_string(level) + ".png", 64 + 32 * level, 29, 1});
  for (int n = 1; n <= 3; ++n) {
    // The size is that of one frame, not of the whole sheet of ten.
    v.push_back({"interface/midlevel_" + std::to_string(n) + ".png", 204, 46, 10});
    v.push_back({"interface/endlevel_" + std::to_string(n) + ".png", 204, 46, 10});
  }
  // The win and fail pages need separate loops because their sets differ: "tutorial" has only a
  // win page here and "endless" only a fail page.
  for (const char* c : {"road66", "montreal", "paris", "tutorial"})
    v.push_back({std::string("interface/journal/newspaper_wins_") + c + ".png", 350, 293, 1});
  for (const char* c : {"road66", "montreal", "paris", "endless"})
    v.push_back({std::string("interface/journal/newspaper_fails_") + c + ".png", 350, 293, 1});
  for (const char* p : {"journal1", "journal2", "journal3", "journal4", "journalFin", "newspaper_end", "credit",
                        "newspaper_thanks"})
    v.push_back({std::string("story/") + p + ".png", 350, 293, 1});
  // Two unrelated families share this loop just because both are numbered 1 to 9; if one grows,
  // split them.
  for (int n = 1; n <= 9; ++n) {
    v.push_back({"tutorial/pannel_" + std::to_string(n) + ".png", 180, 100, 1});
    v.push_back({"minigame/wacknerd/nerd_" + std::to_string(n) + ".png", 70, 107, 1});
  }
  // The zero is part of the literal, so this yields life_01 to life_04; a number of 10 or more
  // would come out with three digits.
  for (int n = 1; n <= 4; ++n) v.push_back({"minigame/bruntfall/life_0" + std::to_string(n) + ".png", 92, 26, 1});
  for (const char* t : {"trophyNerds", "trophyCar", "trophyFall", "trophyTrajet", "trophyWack", "trophyBruntFall",
                        "trophyCoins", "trophyBrunt", "trophyUnknow"})
    v.push_back({std::string("interface/achievement/") + t + ".png", 80, 100, 1});
  // The number is the highest level, not a count. Levels start at 0, so {"speedLimit", 6} asks for
  // seven pictures, speedLimit_0 to speedLimit_6, and {"boost", 1} for two.
  const std::pair<const char*, int> shopKeys[] = {{"speedLimit", 6}, {"lifeLimit", 4}, {"dashLimit", 5},
                                                  {"multiplier", 4}, {"startSpeed", 3}, {"hitSpeed", 3},
                                                  {"dynamite", 1},   {"boost", 1},      {"miniGame01", 1},
                                                  {"miniGame02", 1}};
  for (const auto& [key, top] : shopKeys)
    for (int level = 0; level <= top; ++level)
      v.push_back({"interface/shop/" + std::string(key) + "_" + std::to_string(level) + ".png", 70, 60, 1});
  return v;
}

TEST(Coverage, EveryPictureTheGameLoadsIsPaintedAtItsSize) {
  const AssetList list = allAssets();
  // Holds pointers into the list's own storage, so the list must outlive the map and stay
  // unchanged while it is used.
  std::map<std::string, const Asset*> byPath;
  // Should two assets share a path, the later one replaces the earlier and is the one compared.
  for (const Asset& a : list.assets()) byPath[a.path] = &a;
  for (const Wanted& w : wanted()) {
    auto it = byPath.find(w.path);
    // Must be an ASSERT, since the iterator is dereferenced next. A missing picture therefore ends
    // the test, while the size mismatches below are collected across pictures.
    ASSERT_NE(it, byPath.end()) << w.path << " is not painted";
    const Asset& a = *it->second;
    EXPECT_EQ(a.fileW1, w.w) << w.path;
    EXPECT_EQ(a.fileH1, w.h) << w.path;
    EXPECT_EQ(a.frames, w.frames) << w.path;
    // Catches a picture registered the wrong way even when its numbers agree, such as a one-frame
    // sheet where a plain image is expected.
    EXPECT_EQ(a.isSheet, w.frames > 1) << w.path;
  }
}

// Doubles are stated separately because they can't always be derived: a midlevel frame is 204 x
// 46, yet its double is 412 x 91 rather than 408 x 92.
TEST(Coverage, DoubleSizesTheGameNames) {
  const AssetList list = allAssets();
  std::map<std::string, const Asset*> byPath;
  for (const Asset& a : list.assets()) byPath[a.path] = &a;
  struct X2 {
    const char* path;
    // Size of one frame in the double file, as in Wanted, not of the whole sheet.
    int w, h;
  };
  // the few whose double is not exactly twice as large
  const X2 cases[] = {{"interface/speedometre.png", 161, 161}, {"interface/midlevel_2.png", 412, 91},
                      {"interface/endlevel_3.png", 412, 91},   {"tutorial/arrow.png", 210, 141},
                      {"tutorial/scratchJump.png", 316, 276},  {"minigame/bruntfall/spriteBrunt8bit3.png", 120, 158},
                      {"minigame/bruntfall/coinSheet.png", 60, 74}, {"interface/volume/volume.png", 348, 136}};
  for (const X2& c : cases) {
    auto it = byPath.find(c.path);
    ASSERT_NE(it, byPath.end()) << c.path;
    EXPECT_EQ(it->second->fileW2, c.w) << c.path;
    EXPECT_EQ(it->second->fileH2, c.h) << c.path;
  }
}

}  // namespace
}  // namespace brunt::artgen
