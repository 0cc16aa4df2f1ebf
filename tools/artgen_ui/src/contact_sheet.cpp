/*
 * Collects the multi-frame pictures named by two manifests, works out a layout for each one, then
 * paints them one below the other into a single PNG. The layout comes first because the height of
 * the Cairo surface has to be known before drawing starts; the paint loop then moves down by the
 * same heights. A missing manifest or an unreadable picture is reported and passed over, while
 * finding no sheets at all or failing to write the PNG gives a return value of 1.
 */
#include "contact_sheet.hpp"

#include <cairo.h>

#include <algorithm>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "paint_kit.hpp"
#include "tools/art_manifest.hpp"

namespace brunt::artgen {
namespace {

using namespace kit;

constexpr int kWidth = 2000;     // the sheet's width; wider rows of frames wrap
constexpr int kMargin = 16, kGap = 6, kTitle = 22, kNumber = 12;

// Two grids meet here: `columns` finds a frame inside the source picture, while `perRow` and
// `rows` place it on the contact sheet, so they must not be swapped.
struct Sheet {
  tools::ManifestLine line;
  int columns = 1;  // of the picture's own grid
  int rows = 1;     // of the contact sheet's layout
  int perRow = 1;
  int height = 0;   // of its block on the contact sheet
};

// The sheets to show: every picture with more than one frame, by its normal file, or its
// "-x2" file where the game has no normal one.
std::vector<Sheet> sheetsOf(const std::filesystem::path& assets, std::vector<std::string>& problems) {
  std::vector<tools::ManifestLine> lines;
  for (const char* m : {"manifest/artgen_world.txt", "manifest/artgen_ui.txt"}) {
    const tools::ManifestRead read = tools::readManifest(assets / m);
    if (!read.opened) {
      problems.push_back(std::string("no manifest ") + (assets / m).string());
      continue;
    }
    lines.insert(lines.end(), read.lines.begin(), read.lines.end());
  }
  std::set<std::string> normals;
  for (const auto& l : lines)
    if (l.frames > 1 && l.path.find("-x2.") == std::string::npos) normals.insert(l.path);
  std::vector<Sheet> out;
  for (const auto& l : lines) {
    if (l.frames < 2) continue;
    const std::size_t x2 = l.path.find("-x2.");
    // Drops an "-x2" file whose normal twin is listed: for "a/b-x2.png" the pieces "a/b" and
    // ".png" join to "a/b.png". The set is filled beforehand because the twin may come later in
    // the lines.
    if (x2 != std::string::npos && normals.count(l.path.substr(0, x2) + l.path.substr(x2 + 3))) continue;
    Sheet s;
    s.line = l;
    s.columns = std::max(1, l.width / std::max(1, l.frameW));
    // n frames need n * frameW + (n - 1) * kGap, so one gap is added to the room before dividing.
    // Frames 60 wide give 1974 / 66 = 29 per row, and 30 of them then take 2 rows. A frame too
    // wide for the sheet still gets a row of its own.
    s.perRow = std::max(1, (kWidth - 2 * kMargin + kGap) / (l.frameW + kGap));
    s.rows = (l.frames + s.perRow - 1) / s.perRow;
    s.height = kTitle + s.rows * (l.frameH + kNumber + kGap) + kMargin;
    out.push_back(s);
  }
  std::sort(out.begin(), out.end(), [](const Sheet& a, const Sheet& b) { return a.line.path < b.line.path; });
  return out;
}

// Gives transparent pixels a visible background. The clip trims the last squares, so a width of 60
// gets seven full squares and a half one.
void checker(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  colour(cr, hex(0xd0d0d0));
  cairo_paint(cr);
  cairo_new_path(cr);
  for (double yy = y; yy < y + h; yy += 8)
    for (double xx = x; xx < x + w; xx += 8)
      if ((static_cast<int>((xx - x) / 8) + static_cast<int>((yy - y) / 8)) % 2 == 0) cairo_rectangle(cr, xx, yy, 8, 8);
  colour(cr, hex(0xb4b4b4));
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace

int writeContactSheet(const std::filesystem::path& assets, const std::filesystem::path& out) {
  std::vector<std::string> problems;
  const std::vector<Sheet> sheets = sheetsOf(assets, problems);
  for (const auto& p : problems) std::cerr << "brunt-artgen-ui --contact: " << p << "\n";
  if (sheets.empty()) {
    std::cerr << "brunt-artgen-ui --contact: no sprite sheets in " << assets.string() << "\n";
    return 1;
  }
  int height = kMargin;
  for (const Sheet& s : sheets) height += s.height;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, height);
  cairo_t* cr = cairo_create(surface);
  colour(cr, hex(0xf4f1ea));
  cairo_paint(cr);
  // Plain system-font labels: the contact sheet names files, it is not part of the game.
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  int y = kMargin;
  int shown = 0;
  for (const Sheet& s : sheets) {
    const tools::ManifestLine& l = s.line;
    colour(cr, pal::ink);
    cairo_set_font_size(cr, 14);
    cairo_move_to(cr, kMargin, y + 15);
    const std::string title = l.path + "   " + std::to_string(l.frames) + " frames of " + std::to_string(l.frameW) +
                              " x " + std::to_string(l.frameH);
    cairo_show_text(cr, title.c_str());
    cairo_surface_t* picture = cairo_image_surface_create_from_png((assets / l.path).string().c_str());
    // Cairo hands back a surface in an error state rather than null, so it is destroyed below
    // either way; the block keeps its checkers and numbers when the picture cannot be read.
    const bool readable = cairo_surface_status(picture) == CAIRO_STATUS_SUCCESS;
    if (!readable) std::cerr << "brunt-artgen-ui --contact: cannot read " << l.path << "\n";
    for (int f = 0; f < l.frames; ++f) {
      const int x = kMargin + (f % s.perRow) * (l.frameW + kGap);
      const int fy = y + kTitle + (f / s.perRow) * (l.frameH + kNumber + kGap);
      checker(cr, x, fy, l.frameW, l.frameH);
      if (readable) {
        const int sx = (f % s.columns) * l.frameW, sy = (f / s.columns) * l.frameH;
        cairo_save(cr);
        cairo_rectangle(cr, x, fy, l.frameW, l.frameH);
        cairo_clip(cr);
        // Shifts the whole picture so that its pixel (sx, sy) lands on (x, fy); the clip hides the
        // neighbouring frames.
        cairo_set_source_surface(cr, picture, x - sx, fy - sy);
        cairo_paint(cr);
        cairo_restore(cr);
      }
      colour(cr, pal::ink, 0.7);
      cairo_set_font_size(cr, 10);
      cairo_move_to(cr, x, fy + l.frameH + 10);
      cairo_show_text(cr, std::to_string(f + 1).c_str());
    }
    cairo_surface_destroy(picture);
    y += s.height;
    ++shown;
  }
  cairo_destroy(cr);
  const bool ok = cairo_surface_write_to_png(surface, out.string().c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  if (!ok) {
    std::cerr << "brunt-artgen-ui --contact: cannot write " << out.string() << "\n";
    return 1;
  }
  std::cout << "brunt-artgen-ui --contact: " << shown << " sheets in " << out.string() << "\n";
  return 0;
}

}  // namespace brunt::artgen
