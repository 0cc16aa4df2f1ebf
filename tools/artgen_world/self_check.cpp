#include "self_check.hpp"

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "sheet_writer.hpp"

namespace brunt::artgen {
namespace {

struct Entry {
  int width = 0, height = 0, frameW = 0, frameH = 0, frames = 0;
};

// True when every pixel of the picture has the same value.
bool isOneColour(cairo_surface_t* s) {
  cairo_surface_flush(s);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const bool alpha = cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32;
  const std::uint32_t mask = alpha ? 0xFFFFFFFFu : 0x00FFFFFFu;
  std::uint32_t first = 0;
  std::memcpy(&first, data, 4);
  first &= mask;
  for (int y = 0; y < h; ++y) {
    const unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
    for (int x = 0; x < w; ++x) {
      std::uint32_t px = 0;
      std::memcpy(&px, row + 4 * x, 4);
      if ((px & mask) != first) return false;
    }
  }
  return true;
}

}  // namespace

CheckReport checkAssets(const std::filesystem::path& dir, const std::vector<Output>& expected) {
  CheckReport rep;
  const auto manifestFile = dir / kManifestPath;
  std::ifstream in(manifestFile);
  if (!in) {
    rep.problems.push_back("no manifest at " + manifestFile.string());
    return rep;
  }
  std::map<std::string, Entry> listed;
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (line.empty()) continue;
    std::istringstream s(line);
    std::string path;
    Entry e;
    if (!(s >> path >> e.width >> e.height >> e.frameW >> e.frameH >> e.frames) || e.frames < 1 || e.frameW < 1 ||
        e.frameH < 1) {
      rep.problems.push_back("manifest line " + std::to_string(lineNo) + " is malformed: " + line);
      continue;
    }
    listed[path] = e;
  }

  for (const Output& o : expected) {
    const auto it = listed.find(o.path);
    if (it == listed.end()) {
      rep.problems.push_back(o.path + ": missing from the manifest");
      continue;
    }
    const Entry& e = it->second;
    if (e.width != o.columns * o.frameW || e.height != o.rows * o.frameH || e.frameW != o.frameW ||
        e.frameH != o.frameH || e.frames != o.frames)
      rep.problems.push_back(o.path + ": listed with other sizes than the generator paints");
  }

  for (const auto& [path, e] : listed) {
    ++rep.checked;
    int columns = 0, rows = 0;
    sheetGrid(e.frames, e.frameW, columns, rows);
    if (columns * e.frameW != e.width || rows * e.frameH != e.height)
      rep.problems.push_back(path + ": listed size does not match a grid of " + std::to_string(e.frames) + " frames");
    const auto file = dir / path;
    if (!std::filesystem::exists(file)) {
      rep.problems.push_back(path + ": file is missing");
      continue;
    }
    cairo_surface_t* s = cairo_image_surface_create_from_png(file.string().c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
      rep.problems.push_back(path + ": not a readable PNG (" + cairo_status_to_string(cairo_surface_status(s)) + ")");
      cairo_surface_destroy(s);
      continue;
    }
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    if (w != e.width || h != e.height)
      rep.problems.push_back(path + ": is " + std::to_string(w) + "x" + std::to_string(h) + ", listed as " +
                             std::to_string(e.width) + "x" + std::to_string(e.height));
    else if (isOneColour(s))
      rep.problems.push_back(path + ": is one flat colour");
    cairo_surface_destroy(s);
  }
  return rep;
}

}  // namespace brunt::artgen
