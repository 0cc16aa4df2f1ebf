// The game's icon: the hero's angry head on an orange badge. The window shows it, and the
// install puts it under the desktop's icon folders at 16 to 256 pixels. Each size is
// painted for itself (the outline thickens as the icon shrinks, so the head still reads at
// 16 pixels); a picture and its "-x2" file give two of the sizes.
#include <string>

#include "asset_list.hpp"
#include "figures.hpp"
#include "paint_kit.hpp"

namespace brunt::artgen {
namespace {

using namespace kit;

void icon(cairo_t* cr, const Frame& f) {
  const double s = f.w;
  // Lines a fixed share of the picture, but never finer than a pixel of the small sizes.
  const double lw = s <= 24 ? s * 0.08 : s * 0.045;
  cairo_new_path(cr);
  circlePath(cr, s / 2, s / 2, s / 2 - lw);
  fillInk(cr, pal::orange.base, lw);
  fig::bruntHead(cr, s / 2, s / 2 + s * 0.02, s * 0.66, fig::Face::Angry, lw * 0.8);
}

}  // namespace

void addIcons(AssetList& list) {
  // 16 and 32, 24 and 48, 64 and 128, 128 and 256 pixels.
  for (int size : {16, 24, 64, 128})
    list.image("icons/the-brunt-" + std::to_string(size) + ".png", size, size, icon);
}

}  // namespace brunt::artgen
