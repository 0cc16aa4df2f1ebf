#pragma once
// The nerds' cars: a model is a side profile with its windows, wheels and trim. The same
// painter draws the cars on the road (facing left, towards the hero) and the crushed cars
// piled up in the end wall.
#include <cairo.h>

#include <string>
#include <vector>

#include "canvas.hpp"

namespace brunt::artgen {

enum class CarExtra { None, Fins, TaxiSign, CargoLogo, Flames, RoofRack, Surfboard };

struct CarModel {
  std::vector<Pt> body;    // side profile, front at +x, ground at y 100, about 200 long
  std::vector<Pt> window;  // the glass of the cabin
  double doorX = 0;        // the door seam, 0 for none
  double wheelA = 45, wheelB = 160, wheelR = 15;
  Rgb paint, trim;
  CarExtra extra = CarExtra::None;
  std::string logo;        // text painted on a van's side
  Pt driver{0, 0};         // where a nerd's head shows in the window, {0,0}: nobody
  Rgb driverHair = hex(0x3B2A20);
};

// Paints the model in its own frame (front at +x, wheels standing on y 100). `wreck` from
// 0 to 1 dents it, cracks the glass and blackens it.
// A wreck (wreck above 0.3) smokes from its engine unless `smoke` is false (a pile of cars
// smokes from its top instead).
void drawCar(cairo_t* cr, const CarModel& m, double wreck = 0.0, unsigned seed = 1, bool smoke = true);

// The eight models: two for each of Road 66, Montreal, Paris and the endless course.
CarModel carModel(const std::string& folder, int number);

}  // namespace brunt::artgen
