/*
 * Collects the pictures to generate, each with its frame size, its file sizes at normal and double
 * scale, and the function that paints it. Entries keep the order in which they were added.
 */
#include "asset_list.hpp"

#include <stdexcept>
#include <utility>

namespace brunt::artgen {

// "a/b.png" becomes "a/b-x2.png"; a path without a dot gets the suffix at its end.
std::string x2Name(const std::string& path) {
  const auto dot = path.rfind('.');
  if (dot == std::string::npos) return path + "-x2";
  return path.substr(0, dot) + "-x2" + path.substr(dot);
}

void AssetList::image(std::string path, int w, int h, PaintFn paint) {
  Asset a;
  a.path = std::move(path);
  a.frameW = w;
  a.frameH = h;
  a.fileW1 = w;
  a.fileH1 = h;
  a.fileW2 = 2 * w;
  a.fileH2 = 2 * h;
  a.paint = std::move(paint);
  assets_.push_back(std::move(a));
}

void AssetList::sheet(std::string path, int w, int h, int frames, PaintFn paint, int w2, int h2) {
  // Checked before anything is moved or added, so the message still has the path and the list
  // stays unchanged.
  if (frames < 1) throw std::invalid_argument("a sheet needs frames: " + path);
  Asset a;
  a.path = std::move(path);
  a.frameW = w;
  a.frameH = h;
  a.fileW1 = w;
  a.fileH1 = h;
  // Zero or less means twice the normal size: w 50 with w2 0 gives 100.
  a.fileW2 = w2 > 0 ? w2 : 2 * w;
  a.fileH2 = h2 > 0 ? h2 : 2 * h;
  a.frames = frames;
  a.isSheet = true;
  a.paint = std::move(paint);
  assets_.push_back(std::move(a));
}

void AssetList::sheetCells(std::string path, double w, double h, int cellW, int cellH, int cellW2,
                           int cellH2, int frames, PaintFn paint) {
  Asset a;
  a.path = std::move(path);
  a.frameW = w;
  a.frameH = h;
  a.fileW1 = cellW;
  a.fileH1 = cellH;
  a.fileW2 = cellW2;
  a.fileH2 = cellH2;
  a.frames = frames;
  a.isSheet = true;
  a.paint = std::move(paint);
  assets_.push_back(std::move(a));
}

}  // namespace brunt::artgen
