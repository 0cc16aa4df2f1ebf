#pragma once
// How the engine's loader reads a sprite sheet: frames left to right, then top to
// bottom, as many columns as fit in 4096 pixels (never more than there are frames).
#include <algorithm>
#include <cmath>

namespace brunt::tools {

inline constexpr int kMaxSheetWidth = 4096;

struct SheetGrid {
  int columns = 1;
  int rows = 1;
  int width = 0;   // pixels
  int height = 0;
};

inline SheetGrid sheetGrid(int frameW, int frameH, int frames) {
  SheetGrid g;
  const int fit = std::max(1, kMaxSheetWidth / std::max(1, frameW));
  g.columns = std::max(1, std::min(frames, fit));
  g.rows = (frames + g.columns - 1) / g.columns;
  g.width = g.columns * frameW;
  g.height = g.rows * frameH;
  return g;
}

// Frame n (1-based) of a sheet: its column and row.
inline int frameColumn(const SheetGrid& g, int n) { return (n - 1) % g.columns; }
inline int frameRow(const SheetGrid& g, int n) { return (n - 1) / g.columns; }

}  // namespace brunt::tools
