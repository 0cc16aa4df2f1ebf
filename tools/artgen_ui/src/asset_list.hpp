#pragma once
// The list of pictures this generator paints. Each entry knows its game path, its
// frame size in content units, the frame size of its "-x2" file, its frame count and
// the drawing that paints one frame in content units.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

typedef struct _cairo cairo_t;

namespace brunt::artgen {

struct Frame {
  int index = 0;        // 0-based
  int count = 1;
  double w = 0, h = 0;  // content units
  std::uint64_t seed = 0;  // same for both resolutions of one frame
};

using PaintFn = std::function<void(cairo_t*, const Frame&)>;

struct Asset {
  std::string path;
  double frameW = 0, frameH = 0;  // content units
  int fileW1 = 0, fileH1 = 0;     // frame size in the normal file (pixels)
  int fileW2 = 0, fileH2 = 0;     // frame size in the "-x2" file (pixels)
  int frames = 1;
  bool isSheet = false;
  PaintFn paint;
};

class AssetList {
 public:
  // A plain picture (also one frame of a frame list): w x h, and 2w x 2h for "-x2".
  void image(std::string path, int w, int h, PaintFn paint);
  // A sprite sheet of `frames` frames of w x h; the "-x2" frames are w2 x h2 (the game
  // names a few that are not exactly twice as large).
  void sheet(std::string path, int w, int h, int frames, PaintFn paint, int w2 = 0, int h2 = 0);
  // A sheet whose frames are w x h content units but sit in cells of cellW pixels.
  void sheetCells(std::string path, double w, double h, int cellW, int cellH, int cellW2, int cellH2,
                  int frames, PaintFn paint);

  const std::vector<Asset>& assets() const { return assets_; }

 private:
  std::vector<Asset> assets_;
};

// "a/b.png" -> "a/b-x2.png"
std::string x2Name(const std::string& path);

// Every family adds its pictures.
void addHud(AssetList& list);
void addResults(AssetList& list);
void addShop(AssetList& list);
void addAchievements(AssetList& list);
void addMenus(AssetList& list);
void addStory(AssetList& list);
void addTutorial(AssetList& list);
void addMinigames(AssetList& list);  // also adds BruntFall
void addBruntFall(AssetList& list);
void addIcons(AssetList& list);  // the game's icon for the window and the desktop

inline AssetList allAssets() {
  AssetList list;
  addHud(list);
  addResults(list);
  addShop(list);
  addAchievements(list);
  addMenus(list);
  addStory(list);
  addTutorial(list);
  addMinigames(list);
  addIcons(list);
  return list;
}

}  // namespace brunt::artgen
