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

// The installed page's icon that the phone cuts to its own shape (a circle, a rounded
// square): the badge's orange fills the whole picture and the head stays inside the
// middle circle of 80 % every such shape keeps.
void maskableIcon(cairo_t* cr, const Frame& f) {
  const double s = f.w;
  const double lw = s * 0.03;
  cairo_rectangle(cr, 0, 0, s, s);
  fillInk(cr, pal::orange.base, 0);
  fig::bruntHead(cr, s / 2, s / 2 + s * 0.015, s * 0.5, fig::Face::Angry, lw * 0.8);
}

}  // namespace

void addIcons(AssetList& list) {
  // 16 and 32, 24 and 48, 64 and 128, 128 and 256 pixels.
  for (int size : {16, 24, 64, 128})
    list.image("icons/the-brunt-" + std::to_string(size) + ".png", size, size, icon);
  // The installed page's: 96 and 192, 256 and 512 pixels, and the maskable 256 and 512.
  for (int size : {96, 256}) list.image("icons/web-app-" + std::to_string(size) + ".png", size, size, icon);
  list.image("icons/web-app-maskable-256.png", 256, 256, maskableIcon);
}

}  // namespace brunt::artgen
