// The cars on the road: two models in each course, facing the hero, with a nerd at the
// wheel; and the tutorial's wooden crate that stands in for a car.
#include <string>

#include "asset.hpp"
#include "car_painter.hpp"

namespace brunt::artgen {
namespace {

constexpr double kCarW = 212, kCarH = 102;

void drawCrate(cairo_t* cr) {
  const Rgb wood = hex(0xC8893E), dark = hex(0x8E5B26);
  fillOnly(cr, [](cairo_t* c) { pathEllipse(c, 55, 101, 54, 4); }, kInk, 0.25);
  paint(cr, [](cairo_t* c) { pathRect(c, 6, 4, 98, 96); }, toon(wood));
  // Planks, the frame and the cross brace.
  for (int i = 1; i < 4; ++i) strokeLine(cr, {{8, 4 + i * 24.0}, {102, 4 + i * 24.0}}, dark, 1.6);
  paint(cr, [](cairo_t* c) {
    pathRect(c, 6, 4, 98, 12);
    pathRect(c, 6, 88, 98, 12);
  }, toon(dark, 2.4));
  paint(cr, [](cairo_t* c) { pathPoly(c, {{10, 84}, {22, 84}, {100, 20}, {88, 20}}); }, toon(dark, 2.4));
  for (Pt p : std::vector<Pt>{{12, 10}, {98, 10}, {12, 94}, {98, 94}})
    fillOnly(cr, [&](cairo_t* c) { pathEllipse(c, p.x, p.y, 1.8, 1.8); }, kInk);
}

}  // namespace

void addCarAssets(std::vector<Asset>& out) {
  for (const char* folder : {"road66", "montreal", "paris", "endless"}) {
    for (int n = 1; n <= 2; ++n) {
      Asset a;
      a.path = std::string("obstacle/") + folder + "/car_" + std::to_string(n) + ".png";
      a.w = kCarW;
      a.h = kCarH;
      const CarModel m = carModel(folder, n);
      a.draw = [m](cairo_t* cr, int) {
        // Facing left: the nerd drives towards the hero.
        cairo_translate(cr, kCarW - 1, 0);
        cairo_scale(cr, -1, 1);
        drawCar(cr, m);
      };
      out.push_back(std::move(a));
    }
  }
  Asset box;
  box.path = "obstacle/tutorial/box.png";
  box.w = 110;
  box.h = 104;
  box.draw = [](cairo_t* cr, int) { drawCrate(cr); };
  out.push_back(std::move(box));
}

}  // namespace brunt::artgen
