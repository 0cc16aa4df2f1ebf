/*
 * Collects the assets from the subject modules into one list sorted by path, and expands such a
 * list into the pictures to write, at normal and double size. Each output points back at its
 * asset, so the asset vector must outlive the outputs and not be resized meanwhile.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "asset.hpp"
#include "tools/sheet_grid.hpp"

namespace brunt::artgen {

// Turns "a/b.png" into "a/b-x2.png", and throws if ".png" does not occur.
std::string doubledName(const std::string& path) {
  const auto dot = path.rfind(".png");
  if (dot == std::string::npos) throw std::invalid_argument("not a png path: " + path);
  return path.substr(0, dot) + "-x2.png";
}

Asset plain(std::string path, double w, double h, FrameFn fn, bool opaque) {
  Asset a;
  a.path = std::move(path);
  a.w = w;
  a.h = h;
  a.opaque = opaque;
  a.draw = std::move(fn);
  return a;
}

std::vector<Output> outputsOf(const std::vector<Asset>& assets) {
  std::vector<Output> out;
  auto add = [&out](Output o) {
    const tools::SheetGrid grid = tools::sheetGrid(o.frameW, o.frameH, o.frames);
    o.columns = grid.columns;
    o.rows = grid.rows;
    out.push_back(o);
  };
  for (const Asset& a : assets) {
    // An explicit frame size wins over the rounded one. Double size builds on the rounded value,
    // so a width of 10.4 gives 10 and then 20, not 21.
    const int w1 = a.frameW1 > 0 ? a.frameW1 : static_cast<int>(std::lround(a.w));
    const int h1 = a.frameH1 > 0 ? a.frameH1 : static_cast<int>(std::lround(a.h));
    if (a.normal) add({a.path, 1.0, w1, h1, a.frames, 1, 1, &a});
    if (a.doubled)
      add({a.doubledPath.empty() ? doubledName(a.path) : a.doubledPath, 2.0, a.frameW2 > 0 ? a.frameW2 : 2 * w1,
           a.frameH2 > 0 ? a.frameH2 : 2 * h1, a.frames, 1, 1, &a});
  }
  std::sort(out.begin(), out.end(), [](const Output& x, const Output& y) { return x.path < y.path; });
  return out;
}

std::vector<Asset> worldCatalogue() {
  std::vector<Asset> all;
  addHeroAssets(all);
  addNerdAssets(all);
  addCarAssets(all);
  addObstacleAssets(all);
  addWallAssets(all);
  addRoad66Assets(all);
  addMontrealAssets(all);
  addParisAssets(all);
  addIntroAndTutorialAssets(all);
  addEffectAssets(all);
  addLogoAssets(all);
  std::sort(all.begin(), all.end(), [](const Asset& x, const Asset& y) { return x.path < y.path; });
  // Sorting has put equal paths side by side, so comparing neighbours finds every duplicate.
  for (std::size_t i = 1; i < all.size(); ++i)
    if (all[i].path == all[i - 1].path) throw std::logic_error("picture painted twice: " + all[i].path);
  return all;
}

}  // namespace brunt::artgen
