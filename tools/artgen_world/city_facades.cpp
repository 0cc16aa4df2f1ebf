#include "city_facades.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace brunt::artgen {
namespace {

const Rgb kMaples[] = {hex(0xE67E22), hex(0xC0392B), hex(0xF1C40F), hex(0xD35400), hex(0xA93226)};
const Rgb kZinc = hex(0x7E93AE);

// How many facades a picture holds, and the number of the first one in its city.
int partsOf(City city, int picture) {
  const PictureSize s = buildingPictures(city)[static_cast<std::size_t>(picture - 1)];
  if (city == City::Montreal) return std::max(1, static_cast<int>(std::round(s.w / 230)));
  return s.w > 480 ? 2 : (picture % 2 ? 2 : 1);
}
int firstOf(City city, int picture) {
  int n = 0;
  for (int k = 1; k < picture; ++k) n += partsOf(city, k);
  return n;
}

// Montreal: brick and greystone, their outside stairs, corner shops. The wall colour runs
// through seven, the windows through three kinds, the window frames through five and the
// street fronts through eight, so any two of the city's twenty houses differ in two of
// these at least, and two houses side by side never share a wall colour.
Facade montrealHouse(int n, double x, double w, double h, int picture, Prng& rnd) {
  static const Rgb walls[] = {hex(0xA5402D), hex(0x8E4B3A), hex(0xB9A38C), hex(0x7D3C2E),
                              hex(0xC26A4A), hex(0x9C8B7A), hex(0x6E5A4E)};
  static const Rgb frames[] = {hex(0x1F618D), hex(0x145A32), hex(0x7B241C), hex(0x2E4053), hex(0xF4F6F6)};
  static const char* fronts[] = {"DEPANNEUR", "", "BAGELS", "CAFE", "", "POUTINE", "FRIPERIE", "LIBRAIRIE"};
  static const WindowKind windows[] = {WindowKind::Square, WindowKind::Arched, WindowKind::Paired};
  Facade f;
  f.x = x + 2;
  f.w = w - 4;
  f.h = h * rnd.range(0.74, 1.0) - 2;
  f.floors = f.h > 300 ? 4 : 3;
  f.wallColour = walls[n % 7];
  // the pale stones are greystone, the rest brick
  f.wall = (n % 7 == 2 || n % 7 == 5) ? WallKind::Stone : WallKind::Brick;
  f.windows = windows[n % 3];
  f.frame = frames[n % 5];
  f.trim = hex(0xE5DCCD);
  f.shop = fronts[n % 8];
  f.awning = kMaples[static_cast<std::size_t>(n % 5)];
  f.stairs = f.shop.empty() || n % 4 == 1;
  f.shutters = n % 4 == 3;
  f.shutter = hex(0x2E6B4F);
  f.litWindows = picture > 3;
  f.roof = n % 4 == 2 ? RoofKind::Gable : RoofKind::Flat;
  f.roofColour = hex(0x5D6D7E);
  f.seed = static_cast<unsigned>(picture * 10 + n);
  return f;
}

// Paris: dressed stone in five tints, three kinds of windows, balconies or none, shutters
// on some, zinc or slate roofs, and a shop of its own under each: any two of the city's ten
// houses differ in two of these at least.
Facade parisHouse(int n, double x, double w, double h, bool first, int picture, Prng& rnd) {
  static const Rgb stones[] = {hex(0xE6DCC3), hex(0xE3C79A), hex(0xC9C6BF), hex(0xE8C4B4), hex(0xF4F0E6)};
  static const WindowKind windows[] = {WindowKind::Arched, WindowKind::Square, WindowKind::Paired};
  static const char* shops[] = {"CAFE", "BOULANGERIE", "PHARMACIE", "FROMAGES", "LIBRAIRIE",
                                "BISTROT", "FLEURS", "CHOCOLATS", "BRASSERIE", "PATISSERIE"};
  static const Rgb awnings[] = {hex(0xA93226), hex(0x1F618D), hex(0x239B56), hex(0x7D3C98), hex(0xB9770E)};
  Facade f;
  f.x = x + 2;
  f.w = w - 4;
  f.h = (first ? h - 4 : h * rnd.range(0.82, 0.94)) - 30;
  f.floors = f.h > 420 ? 6 : 5;
  f.wall = WallKind::Stone;
  f.wallColour = stones[n % 5];
  f.windows = windows[n % 3];
  f.trim = hex(0xF7F1E3);
  f.frame = hex(0x5D6D7E);
  f.glass = hex(0x9FB7CF);
  f.roof = RoofKind::Mansard;
  f.roofColour = n % 2 ? hex(0x4F5B6B) : kZinc;
  f.balconies = (n / 2) % 2 == 0;
  f.shutters = n % 4 == 1;
  f.shutter = n % 2 ? hex(0x5F7F96) : hex(0x4E7D5B);
  f.shop = shops[n % 10];
  f.awning = awnings[static_cast<std::size_t>(n % 5)];
  f.litWindows = picture > 3;
  f.seed = static_cast<unsigned>(100 + picture * 10 + n);
  return f;
}

}  // namespace

const std::vector<PictureSize>& buildingPictures(City city) {
  static const std::vector<PictureSize> montreal{{462, 311}, {866, 315}, {954, 353}, {448, 314}, {852, 398}, {901, 333}};
  static const std::vector<PictureSize> paris{{457, 491}, {438, 519}, {393, 503}, {455, 507}, {449, 471}, {510, 539}};
  return city == City::Montreal ? montreal : paris;
}

std::vector<Facade> cityFacades(City city, int picture) {
  const PictureSize s = buildingPictures(city)[static_cast<std::size_t>(picture - 1)];
  const int parts = partsOf(city, picture);
  const int first = firstOf(city, picture);
  Prng rnd = Prng::forName(city == City::Montreal ? "rowMontreal" : "rowParis", static_cast<std::uint64_t>(picture));
  std::vector<Facade> out;
  for (int i = 0; i < parts; ++i) {
    const double x = s.w * i / parts, w = s.w / parts;
    if (city == City::Montreal) {
      Facade f = montrealHouse(first + i, x, w, s.h, picture, rnd);
      if (i == parts / 2) f.h = s.h - 2;  // one full-height house a row
      out.push_back(f);
    } else {
      out.push_back(parisHouse(first + i, x, w, s.h, i == 0, picture, rnd));
    }
  }
  return out;
}

int differences(const Facade& a, const Facade& b) {
  // colours closer than this read as the same paint from across the street
  auto far = [](Rgb x, Rgb y) { return std::hypot(x.r - y.r, x.g - y.g, x.b - y.b) * 255 > 24; };
  auto front = [](const Facade& f) { return (f.shop.empty() ? 0 : 1) + (f.stairs ? 2 : 0); };
  return far(a.wallColour, b.wallColour) + far(a.frame, b.frame) + far(a.roofColour, b.roofColour) +
         (a.windows != b.windows) + (a.roof != b.roof) + (front(a) != front(b)) + (a.shutters != b.shutters) +
         (a.balconies != b.balconies);
}

}  // namespace brunt::artgen
