#pragma once
// The scenery of each course as data: rings of pictures behind (or over) the road that
// scroll at a fraction of the run's speed and go round. One build places every ring of a
// course's look and one scroll moves them (game/run/scenery.cpp); a new city is a new table
// here, not new code.
#include <array>
#include <span>
#include <string_view>

namespace brunt::game {

// Where a ring's pictures are placed from: their centre, or their bottom-left corner (the
// far layers, whose x is then their left edge).
enum class RingAnchor { Centre, BottomLeft };
// Where a ring lies in the back layer: behind the road's blocks or over them (the cities'
// buildings, in front of the pavement).
enum class RingLayer { BehindRoad, OverRoad };

struct RingPicture {
  std::string_view file;  // in the course's scenery folder
  float w, h;
  float x, y;    // where it starts
  float goneAt;  // it goes round once its x is below this
  int follows;   // the picture of the ring it is then placed behind ..
  float gap;     // .. at that picture's x + width + gap
  // Placed before the picture it follows has moved this frame: one step further back.
  bool lagsOneStep = false;
  bool hidden = false;  // the second of a pair, until the middle wall
};

struct SceneryRing {
  std::span<const RingPicture> pictures;  // from back to front, and the order they move in
  RingAnchor anchor;
  float divisor;  // it moves run speed / divisor a frame
  RingLayer layer;
  // Pictures 2k and 2k + 1 are a pair, the second hidden: once the middle wall is broken, a
  // pair whose picture goes round shows its second from then on.
  bool swapsPairsAtMidWall = false;
};

inline constexpr float kFarDivisor = 110, kGroundDivisor = 30, kWallDivisor = 9, kBuildingDivisor = 8;

// ---- Road 66: hills, ground and the roadside ----
// The first two hills make up for the step of the hill they follow.
inline constexpr std::array<RingPicture, 4> kRoad66Hills{{
    {"backgroundRoad66Montagnes_1.png", 671, 90, -100, 225, -(671.f + 100), 3, -2, true},
    {"backgroundRoad66Montagnes_2.png", 671, 90, -100 + 668, 225, -(671.f + 100), 0, -2, true},
    {"backgroundRoad66Montagnes_1.png", 671, 90, -100 + 2 * 668, 225, -(671.f + 100), 1, 0},
    {"backgroundRoad66Montagnes_2.png", 671, 90, -100 + 3 * 668, 225, -(671.f + 100), 2, 0},
}};
inline constexpr std::array<RingPicture, 4> kRoad66Ground{{
    {"backgroundSol_1.png", 671, 139, 0, 245, -(671.f / 2 + 100), 3, -6},
    {"backgroundSol_2.png", 671, 139, 667, 245, -(671.f / 2 + 100), 0, -6},
    {"backgroundSol_1.png", 671, 139, 2 * 667, 245, -(671.f / 2 + 100), 1, -6},
    {"backgroundSol_2.png", 671, 139, 3 * 667, 245, -(671.f / 2 + 100), 2, -6},
}};
// Two buildings and a poster, 1000 apart.
inline constexpr std::array<RingPicture, 3> kRoad66Roadside{{
    {"road66batiment1.png", 229, 218, 300, 205, -229, 2, 1000},
    {"road66batiment2.png", 394, 170, 300 + 229 + 1000, 225, -800, 0, 1000},
    {"afficheRoad66.png", 32, 97, 300 + 229 + 1000 + 394 + 1000, 270, -250, 1, 1000},
}};
inline constexpr std::array<SceneryRing, 3> kRoad66Scenery{{
    {kRoad66Hills, RingAnchor::BottomLeft, kFarDivisor, RingLayer::BehindRoad},
    {kRoad66Ground, RingAnchor::Centre, kGroundDivisor, RingLayer::BehindRoad},
    {kRoad66Roadside, RingAnchor::Centre, kBuildingDivisor, RingLayer::BehindRoad},
}};

// ---- The cities: a skyline, a wall and buildings ----
inline constexpr std::array<RingPicture, 4> kMontrealSkyline{{
    {"backMontreal_2.png", 639, 203, -100, 210, -(639.f + 100), 3, -25},
    {"backMontreal_1.png", 639, 196, -100 + 629, 210, -(639.f + 100), 0, -25},
    {"backMontreal_2.png", 639, 203, -100 + 2 * 629, 210, -(639.f + 100), 1, -25},
    {"backMontreal_1.png", 639, 196, -100 + 3 * 629, 210, -(639.f + 100), 2, -25},
}};
inline constexpr std::array<RingPicture, 4> kParisSkyline{{
    {"background.png", 671, 293, -100, 210, -(671.f + 100), 3, -25},
    {"background_2.png", 671, 293, -100 + 661, 210, -(671.f + 100), 0, -25},
    {"background.png", 671, 293, -100 + 2 * 661, 210, -(671.f + 100), 1, -25},
    {"background_2.png", 671, 293, -100 + 3 * 661, 210, -(671.f + 100), 2, -25},
}};
inline constexpr std::array<RingPicture, 3> kCityWall{{
    {"wall2.png", 506, 174, 0, 295, -506, 2, -40},
    {"wall2.png", 506, 174, 506, 295, -506, 0, -10},
    {"wall2.png", 506, 174, 2 * 506, 295, -506, 1, -10},
}};
// Three pairs A, B, C; a pair follows the first picture of the pair before it. B waits
// longer off screen.
inline constexpr std::array<RingPicture, 6> kMontrealBuildings{{
    {"batiment_1.png", 462, 311, 0, 150, -462, 4, 0},
    {"batiment_4.png", 448, 314, 0, 150, -448, 4, 0, false, true},
    {"batiment_2.png", 866, 315, 462 + 500, 150, -800, 0, 400},
    {"batiment_5.png", 852, 398, 462 + 490, 105, -800, 0, 400, false, true},
    {"batiment_3.png", 954, 353, 462 + 500 + 866 + 150, 130, -954, 2, 150},
    {"batiment_6.png", 901, 333, 462 + 500 + 866 + 150, 140, -901, 2, 150, false, true},
}};
inline constexpr std::array<RingPicture, 6> kParisBuildings{{
    {"batiment_1.png", 457, 491, 0, 62, -457, 4, 100},
    {"batiment_4.png", 455, 507, 0, 55, -455, 4, 100, false, true},
    {"batiment_2.png", 438, 519, 457 + 100, 47, -800, 0, 100},
    {"batiment_5.png", 449, 471, 457 + 100, 68, -800, 0, 100, false, true},
    {"batiment_3.png", 393, 503, 457 + 100 + 438 + 150, 53, -393, 2, 150},
    {"batiment_6.png", 510, 539, 457 + 100 + 438 + 150, 34, -510, 2, 150, false, true},
}};
// Six pictures in a row, all shown; the second and the fifth wait longer off screen.
inline constexpr std::array<RingPicture, 6> kEndlessBuildings{{
    {"batiment_1.png", 462, 311, 0, 150, -462, 5, 200},
    {"batiment_4.png", 448, 314, 462 + 300, 150, -800, 0, 200},
    {"batiment_6.png", 866, 315, 462 + 300 + 448 + 300, 150, -866, 1, 300},
    {"batiment_5.png", 852, 398, 462 + 300 + 448 + 300 + 866 + 300, 105, -852, 2, 200},
    {"batiment_2.png", 954, 353, 462 + 300 + 448 + 300 + 866 + 300 + 852 + 300, 130, -800, 3, 200},
    {"batiment_3.png", 901, 333, 462 + 300 + 448 + 300 + 866 + 300 + 852 + 300 + 954 + 300, 140, -901, 4, 200},
}};
inline constexpr std::array<SceneryRing, 3> kMontrealScenery{{
    {kMontrealSkyline, RingAnchor::BottomLeft, kFarDivisor, RingLayer::BehindRoad},
    {kCityWall, RingAnchor::Centre, kWallDivisor, RingLayer::BehindRoad},
    {kMontrealBuildings, RingAnchor::Centre, kBuildingDivisor, RingLayer::OverRoad, true},
}};
inline constexpr std::array<SceneryRing, 3> kParisScenery{{
    {kParisSkyline, RingAnchor::BottomLeft, kFarDivisor, RingLayer::BehindRoad},
    {kCityWall, RingAnchor::Centre, kWallDivisor, RingLayer::BehindRoad},
    {kParisBuildings, RingAnchor::Centre, kBuildingDivisor, RingLayer::OverRoad, true},
}};
inline constexpr std::array<SceneryRing, 3> kEndlessScenery{{
    {kMontrealSkyline, RingAnchor::BottomLeft, kFarDivisor, RingLayer::BehindRoad},
    {kCityWall, RingAnchor::Centre, kWallDivisor, RingLayer::BehindRoad},
    {kEndlessBuildings, RingAnchor::Centre, kBuildingDivisor, RingLayer::OverRoad},
}};

inline constexpr size_t kMaxRings = 3, kMaxRingPictures = 6;

}  // namespace brunt::game
