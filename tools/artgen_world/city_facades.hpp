#pragma once
// The houses of Montreal and Paris. Each city's six building pictures are rows of facades
// numbered through the whole city, and every facade of a city takes its own wall colour,
// windows and street front from its number, so no house is seen twice: whatever pictures
// stand side by side on the widest screen, no two neighbours are alike.
#include <vector>

#include "facade.hpp"

namespace brunt::artgen {

enum class City { Montreal, Paris };

struct PictureSize {
  double w, h;
};
// The six building pictures of a city, "batiment_1.png" to "batiment_6.png".
const std::vector<PictureSize>& buildingPictures(City city);

// The facades of building picture `picture` (1 to 6), left to right, standing on its bottom.
std::vector<Facade> cityFacades(City city, int picture);

// In how many of the things that tell houses apart at a glance two facades differ: the
// colours of the wall, the window frames and the roof, the kind of windows and of roof, the
// street front (a shop, a door, outside stairs), shutters and balconies. The sign's words
// do not count: nobody reads them at a run.
int differences(const Facade& a, const Facade& b);

}  // namespace brunt::artgen
