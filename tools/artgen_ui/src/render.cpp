/*
 * Draws all frames of an asset on one sheet and saves it, once for each of two resolutions. The
 * asset's paint callback works in the same frameW x frameH units both times; only the scale to
 * file pixels changes.
 */
#include "render.hpp"

#include <cairo.h>

#include <memory>
#include <stdexcept>

#include "paint_kit.hpp"
#include "png_io.hpp"
#include "tools/prng.hpp"
#include "tools/sheet_grid.hpp"

namespace brunt::artgen {
namespace {

tools::ManifestLine renderVariant(const Asset& asset, const std::string& relPath, int cellW, int cellH,
                                  const std::filesystem::path& root) {
  const tools::SheetGrid grid = tools::sheetGrid(cellW, cellH, asset.frames);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, grid.width, grid.height);
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> guard(surface, cairo_surface_destroy);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot make a " + std::to_string(grid.width) + "x" +
                             std::to_string(grid.height) + " surface for " + relPath);
  // Hashed from asset.path, not relPath, so both resolutions get the same seeds.
  const std::uint64_t base = tools::hashName(asset.path);
  for (int n = 1; n <= asset.frames; ++n) {
    // A new context per frame drops the previous frame's clip and transform.
    cairo_t* cr = cairo_create(surface);
    kit::prepare(cr);
    cairo_translate(cr, tools::frameColumn(grid, n) * cellW, tools::frameRow(grid, n) * cellH);
    // Keeps a frame's drawing out of its neighbours; set before the scale, so it is in file
    // pixels.
    cairo_rectangle(cr, 0, 0, cellW, cellH);
    cairo_clip(cr);
    cairo_scale(cr, cellW / asset.frameW, cellH / asset.frameH);
    Frame f;
    f.index = n - 1;
    f.count = asset.frames;
    f.w = asset.frameW;
    f.h = asset.frameH;
    f.seed = base ^ (0x5851F42D4C957F2Dull * static_cast<std::uint64_t>(n));
    asset.paint(cr, f);
    // A context keeps its first error, so one check covers the whole callback, but it must be read
    // before the destroy.
    const cairo_status_t st = cairo_status(cr);
    cairo_destroy(cr);
    if (st != CAIRO_STATUS_SUCCESS)
      throw std::runtime_error("drawing " + relPath + " failed: " + cairo_status_to_string(st));
  }
  const std::filesystem::path file = root / relPath;
  std::filesystem::create_directories(file.parent_path());
  writePng(surface, file);
  tools::ManifestLine line;
  line.path = relPath;
  line.width = grid.width;
  line.height = grid.height;
  // A picture that isn't a sheet reports its full size as its frame.
  line.frameW = asset.isSheet ? cellW : grid.width;
  line.frameH = asset.isSheet ? cellH : grid.height;
  line.frames = asset.frames;
  return line;
}

}  // namespace

std::vector<tools::ManifestLine> renderAsset(const Asset& asset, const std::filesystem::path& root) {
  std::vector<tools::ManifestLine> lines;
  lines.push_back(renderVariant(asset, asset.path, asset.fileW1, asset.fileH1, root));
  lines.push_back(renderVariant(asset, x2Name(asset.path), asset.fileW2, asset.fileH2, root));
  return lines;
}

}  // namespace brunt::artgen
