/*
 * Turns a list of outputs into PNG sheets and into the rows that describe them. writeAll hands the
 * outputs to workers, the largest first; each call of writeOutput makes its own surface, paints
 * the frames cell by cell and saves the file. manifestLines computes the sheet sizes from the same
 * fields, so rows and pictures agree.
 */
#include "sheet_writer.hpp"

#include <cairo.h>

#include <algorithm>
#include <system_error>

#include "tools/parallel.hpp"

namespace brunt::artgen {

std::string writeOutput(const Output& o, const std::filesystem::path& outDir) {
  const Asset& a = *o.asset;
  const int width = o.columns * o.frameW;
  const int height = o.rows * o.frameH;
  cairo_surface_t* surf =
      cairo_image_surface_create(a.opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(surf) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surf);
    return o.path + ": cannot make a " + std::to_string(width) + "x" + std::to_string(height) + " picture";
  }
  cairo_t* cr = cairo_create(surf);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
  for (int f = 0; f < o.frames; ++f) {
    cairo_save(cr);
    // Cells fill row by row: with 5 columns, frame 7 lands in column 2 of row 1, counted from 0.
    cairo_translate(cr, (f % o.columns) * o.frameW, (f / o.columns) * o.frameH);
    cairo_rectangle(cr, 0, 0, o.frameW, o.frameH);
    cairo_clip(cr);
    // The drawing is centred in its cell, so a "-x2" cell a pixel narrower than twice the
    // normal one loses half a pixel on each side.
    cairo_translate(cr, (o.frameW - o.scale * a.w) / 2.0, (o.frameH - o.scale * a.h) / 2.0);
    // Scaling comes after the centring, so that offset is in output pixels while the drawing keeps
    // its own units.
    cairo_scale(cr, o.scale, o.scale);
    a.draw(cr, f);
    cairo_restore(cr);
  }
  std::string error;
  // A cairo context keeps its first error, so one test after the loop covers all frames.
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
    error = o.path + ": painting failed: " + cairo_status_to_string(cairo_status(cr));
  cairo_destroy(cr);
  if (error.empty()) {
    const auto file = outDir / o.path;
    std::error_code ec;
    // A failure here does not throw; it shows up as a failed write below.
    std::filesystem::create_directories(file.parent_path(), ec);
    const auto st = cairo_surface_write_to_png(surf, file.string().c_str());
    if (st != CAIRO_STATUS_SUCCESS) error = o.path + ": cannot write " + file.string() + ": " + cairo_status_to_string(st);
  }
  cairo_surface_destroy(surf);
  return error;
}

std::vector<std::string> writeAll(const std::vector<Output>& outputs, const std::filesystem::path& outDir,
                                  unsigned threads) {
  // Biggest pictures first, so the workers finish together.
  std::vector<std::size_t> order(outputs.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  auto pixels = [&](std::size_t i) {
    const Output& o = outputs[i];
    // The cast comes first so that the whole product is computed in long long.
    return static_cast<long long>(o.columns) * o.frameW * o.rows * o.frameH;
  };
  std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) { return pixels(x) > pixels(y); });

  // Each worker writes only the slot of its own output, so no lock is needed and errors keep the
  // order of the outputs.
  std::vector<std::string> errors(outputs.size());
  tools::runParallel(order.size(), threads,
                     [&](std::size_t k) { errors[order[k]] = writeOutput(outputs[order[k]], outDir); });

  std::vector<std::string> failed;
  for (auto& e : errors)
    if (!e.empty()) failed.push_back(e);
  return failed;
}

std::vector<tools::ManifestLine> manifestLines(const std::vector<Output>& outputs) {
  std::vector<tools::ManifestLine> lines;
  for (const Output& o : outputs)
    lines.push_back({o.path, o.columns * o.frameW, o.rows * o.frameH, o.frameW, o.frameH, o.frames});
  return lines;
}

}  // namespace brunt::artgen
