// The houses of a city: as many different ones as the widest screen can show at once, none
// seen twice, and the pictures' rows fill their pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "city_facades.hpp"

namespace brunt::artgen {
namespace {

// The widest background the game draws, in content units.
constexpr double kWidestScreen = 720;

TEST(CityFacades, EveryTwoHousesOfACityDifferAtAGlance) {
  for (City city : {City::Montreal, City::Paris}) {
    SCOPED_TRACE(city == City::Montreal ? "Montreal" : "Paris");
    struct House {
      Facade f;
      int picture;
    };
    std::vector<House> houses;
    double narrowest = 1e9;
    for (int picture = 1; picture <= 6; ++picture) {
      const std::vector<Facade> row = cityFacades(city, picture);
      ASSERT_FALSE(row.empty()) << "picture " << picture;
      const PictureSize size = buildingPictures(city)[static_cast<std::size_t>(picture - 1)];
      for (std::size_t i = 0; i < row.size(); ++i) {
        const Facade& f = row[i];
        EXPECT_GE(f.x, 0) << "picture " << picture;
        EXPECT_LE(f.x + f.w, size.w) << "picture " << picture;
        EXPECT_LE(f.h, size.h) << "picture " << picture;
        narrowest = std::min(narrowest, f.w);
        houses.push_back({f, picture});
      }
    }
    // The pictures follow each other in any order once the second set replaces the first,
    // so every house is some other's neighbour: any two must differ in two things at least.
    for (std::size_t a = 0; a < houses.size(); ++a)
      for (std::size_t b = a + 1; b < houses.size(); ++b)
        EXPECT_GE(differences(houses[a].f, houses[b].f), 2)
            << "houses " << a << " (picture " << houses[a].picture << ") and " << b << " (picture "
            << houses[b].picture << ") look alike";
    // a screen shows at most one house more than fits whole across it
    const int onScreen = static_cast<int>(std::ceil(kWidestScreen / narrowest)) + 1;
    EXPECT_GE(static_cast<int>(houses.size()), onScreen);
  }
}

}  // namespace
}  // namespace brunt::artgen
