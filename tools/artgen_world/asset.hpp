#pragma once
// One picture of the world art: a plain image, a sprite sheet (frames in a grid) or one
// picture of a frame list. Each is painted as a vector drawing in content units, once at
// scale 1 for the normal file and once at scale 2 for its "-x2" file.
#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace brunt::artgen {

// Paints frame `frame` (0-based) in content units, the frame spanning [0, w] x [0, h].
using FrameFn = std::function<void(cairo_t* cr, int frame)>;

struct Asset {
  std::string path;  // the game's path of the normal file, e.g. "player/courir_v4.png"
  double w = 0, h = 0;  // frame size in content units
  int frames = 1;       // 1 for a plain image
  int frameW1 = 0, frameH1 = 0;  // pixel frame size of the normal file; 0: w, h
  int frameW2 = 0, frameH2 = 0;  // pixel frame size of the "-x2" file; 0: twice the normal
  bool normal = true;   // write the normal file
  bool doubled = true;  // write the "-x2" file
  std::string doubledPath;  // the "-x2" file's path when the game names it itself
  bool opaque = false;      // no transparency: written without an alpha channel
  // Tiles the game lays side by side in any order, overlapping by up to `ringOverlap`
  // units: every tile of one ring keeps the same columns at both edges over that width, so
  // the joins never show (`--check` verifies it).
  std::string ring;
  double ringOverlap = 0;
  FrameFn draw;
};

// One file to write, laid out in the engine's sheet grid (tools/sheet_grid.hpp).
struct Output {
  std::string path;
  double scale = 1;
  int frameW = 0, frameH = 0;
  int frames = 1;
  int columns = 1, rows = 1;
  const Asset* asset = nullptr;
};

std::string doubledName(const std::string& path);
// A picture of one frame, w x h units, painted by `fn`.
Asset plain(std::string path, double w, double h, FrameFn fn, bool opaque = false);
std::vector<Output> outputsOf(const std::vector<Asset>& assets);

// The subjects; each adds its pictures to the list.
void addHeroAssets(std::vector<Asset>& out);
void addNerdAssets(std::vector<Asset>& out);
void addCarAssets(std::vector<Asset>& out);
void addObstacleAssets(std::vector<Asset>& out);
void addWallAssets(std::vector<Asset>& out);
void addRoad66Assets(std::vector<Asset>& out);
void addMontrealAssets(std::vector<Asset>& out);
void addParisAssets(std::vector<Asset>& out);
void addIntroAndTutorialAssets(std::vector<Asset>& out);
void addEffectAssets(std::vector<Asset>& out);
void addLogoAssets(std::vector<Asset>& out);

// Every picture of the world art, sorted by path.
std::vector<Asset> worldCatalogue();

}  // namespace brunt::artgen
