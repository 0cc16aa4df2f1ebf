#include "self_check.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "hero_rig.hpp"
#include "sheet_writer.hpp"
#include "tools/art_manifest.hpp"
#include "tools/picture_check.hpp"

namespace brunt::artgen {
namespace {

// One pixel as four bytes (alpha unused in an opaque picture).
std::uint32_t pixel(cairo_surface_t* s, int x, int y) {
  const unsigned char* row = cairo_image_surface_get_data(s) + static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(s);
  std::uint32_t px = 0;
  std::memcpy(&px, row + 4 * x, 4);
  if (cairo_image_surface_get_format(s) != CAIRO_FORMAT_ARGB32) px |= 0xFF000000u;
  return px;
}

// Two pixels alike but for rounding (each channel within 2 of the other).
bool alike(std::uint32_t a, std::uint32_t b) {
  for (int shift = 0; shift < 32; shift += 8) {
    const int ca = static_cast<int>((a >> shift) & 0xFF), cb = static_cast<int>((b >> shift) & 0xFF);
    if (std::abs(ca - cb) > 2) return false;
  }
  return true;
}

// The first column of the band (at x0, `count` columns) that differs from `reference`
// (column refX of `ref`), or -1.
int firstDiffering(cairo_surface_t* s, int x0, int count, cairo_surface_t* ref, int refX) {
  const int h = cairo_image_surface_get_height(s);
  for (int x = x0; x < x0 + count; ++x)
    for (int y = 0; y < h; ++y)
      if (!alike(pixel(s, x, y), pixel(ref, refX, y))) return x;
  return -1;
}

// Ring tiles: every tile of one ring, at one scale, has the same column at both edges over
// the overlap and one pixel more; whatever the order and the overlap, the joins match.
void checkRings(const std::filesystem::path& dir, const std::vector<Output>& expected, CheckReport& rep) {
  std::map<std::pair<std::string, double>, std::vector<const Output*>> rings;
  for (const Output& o : expected)
    if (o.asset && !o.asset->ring.empty()) rings[{o.asset->ring, o.scale}].push_back(&o);
  for (const auto& [key, tiles] : rings) {
    cairo_surface_t* ref = nullptr;
    std::string refPath;
    for (const Output* o : tiles) {
      cairo_surface_t* s = cairo_image_surface_create_from_png((dir / o->path).string().c_str());
      if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        continue;  // already reported as unreadable
      }
      cairo_surface_flush(s);
      const int w = cairo_image_surface_get_width(s);
      const int band = std::min(w, static_cast<int>(std::ceil(o->asset->ringOverlap * o->scale)) + 1);
      if (!ref) {
        ref = s;
        refPath = o->path;
      }
      if (cairo_image_surface_get_height(s) != cairo_image_surface_get_height(ref)) {
        rep.problems.push_back(o->path + ": not as high as " + refPath + ", of the same ring");
      } else {
        const int left = firstDiffering(s, 0, band, ref, 0);
        const int right = firstDiffering(s, w - band, band, ref, 0);
        if (left >= 0 || right >= 0)
          rep.problems.push_back(o->path + ": column " + std::to_string(left >= 0 ? left : right) +
                                 " differs from the first column of " + refPath + "; the tiles of ring '" +
                                 key.first + "' would show their joins");
      }
      if (s != ref) cairo_surface_destroy(s);
    }
    if (ref) cairo_surface_destroy(ref);
  }
}

// The hero in every frame of every picture that shows him: each frame is painted again onto
// a one-pixel surface (the drawing is thrown away) while a log keeps the poses, and every
// pose is judged by the rig's own geometry.
void checkHeroPoses(const std::vector<Output>& expected, CheckReport& rep) {
  cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  std::set<const Asset*> seen;  // a picture and its "-x2" file are one drawing
  for (const Output& o : expected) {
    if (!o.asset || !o.asset->draw || !seen.insert(o.asset).second) continue;
    for (int f = 0; f < o.asset->frames; ++f) {
      HeroPoseLog log;
      cairo_t* cr = cairo_create(scratch);
      o.asset->draw(cr, f);
      cairo_destroy(cr);
      for (const HeroPose& pose : log.poses())
        for (const std::string& fault : faceClashes(pose))
          rep.problems.push_back(o.asset->path + " frame " + std::to_string(f + 1) + ": " + fault);
    }
  }
  cairo_surface_destroy(scratch);
}

}  // namespace

CheckReport checkAssets(const std::filesystem::path& dir, const std::vector<Output>& expected) {
  CheckReport rep;
  const auto manifestFile = dir / kManifestPath;
  const tools::ManifestRead read = tools::readManifest(manifestFile);
  if (!read.opened) {
    rep.problems.push_back("no manifest at " + manifestFile.string());
    return rep;
  }
  rep.problems = read.problems;
  std::map<std::string, tools::ManifestLine> listed;
  for (const tools::ManifestLine& l : read.lines) listed[l.path] = l;

  for (const Output& o : expected) {
    const auto it = listed.find(o.path);
    if (it == listed.end()) {
      rep.problems.push_back(o.path + ": missing from the manifest");
      continue;
    }
    const tools::ManifestLine& e = it->second;
    if (e.width != o.columns * o.frameW || e.height != o.rows * o.frameH || e.frameW != o.frameW ||
        e.frameH != o.frameH || e.frames != o.frames)
      rep.problems.push_back(o.path + ": listed with other sizes than the generator paints");
  }

  for (const auto& [path, e] : listed) {
    ++rep.checked;
    const tools::PictureCheck c = tools::checkListedPicture(dir, e);
    rep.problems.insert(rep.problems.end(), c.problems.begin(), c.problems.end());
  }
  checkRings(dir, expected, rep);
  checkHeroPoses(expected, rep);
  return rep;
}

}  // namespace brunt::artgen
