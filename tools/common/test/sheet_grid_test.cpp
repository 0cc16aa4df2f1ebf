// The grid the engine's loader reads a sprite sheet in: both art generators lay their
// sheets out by it.
#include <gtest/gtest.h>

#include "tools/sheet_grid.hpp"

namespace brunt::tools {
namespace {

struct GridCase {
  int frameW, frameH, frames;
  int columns, rows, width, height;
};

TEST(SheetGrid, FollowsTheLoadersRule) {
  const GridCase cases[] = {
      {81, 81, 11, 11, 1, 891, 81},        // speedometer: all in one row
      {412, 91, 10, 9, 2, 3708, 182},      // warning at double size: 9 fit in 4096
      {210, 141, 20, 19, 2, 3990, 282},    // tutorial arrow at double size
      {316, 276, 18, 12, 2, 3792, 552},    // sketch jump at double size
      {64, 62, 1, 1, 1, 64, 62},           // a single frame
      {4096, 10, 3, 1, 3, 4096, 30},       // exactly one per row
      {5000, 10, 2, 1, 2, 5000, 20},       // wider than the limit: still one per row
  };
  for (const GridCase& c : cases) {
    const SheetGrid g = sheetGrid(c.frameW, c.frameH, c.frames);
    EXPECT_EQ(g.columns, c.columns) << c.frameW << "x" << c.frames;
    EXPECT_EQ(g.rows, c.rows) << c.frameW << "x" << c.frames;
    EXPECT_EQ(g.width, c.width);
    EXPECT_EQ(g.height, c.height);
  }
  const SheetGrid g = sheetGrid(412, 91, 10);
  EXPECT_EQ(frameColumn(g, 9), 8);
  EXPECT_EQ(frameRow(g, 9), 0);
  EXPECT_EQ(frameColumn(g, 10), 0);
  EXPECT_EQ(frameRow(g, 10), 1);
}

}  // namespace
}  // namespace brunt::tools
