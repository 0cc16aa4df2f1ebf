#pragma once
// A small room: parallel damped combs into two all-passes. Enough air to put the
// instruments of a track in one place.
#include <array>

#include "dsp.hpp"

namespace brunt::soundgen {

class Room {
 public:
  explicit Room(double size);  // 0 (a booth) .. 1 (a hall)
  double process(double x);

 private:
  struct Comb {
    DelayLine line;
    std::size_t length;
    double store = 0.0;
  };
  struct Allpass {
    DelayLine line;
    std::size_t length;
  };
  std::array<Comb, 6> combs_;
  std::array<Allpass, 2> allpasses_;
  double feedback_;
  double damp_ = 0.35;
  OnePole lowCut_;
};

}  // namespace brunt::soundgen
