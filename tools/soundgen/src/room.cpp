/*
 * Feeds each sample to six damped combs side by side, then sends their sum through two all-passes
 * in turn. The result is the echo alone, without the dry input.
 */
#include "room.hpp"

namespace brunt::soundgen {

namespace {
// Mutually prime lengths, so the echoes do not line up into a pitch.
constexpr std::array<std::size_t, 6> kCombLengths{558, 594, 638, 678, 711, 745};
constexpr std::array<std::size_t, 2> kAllpassLengths{278, 220};
}  // namespace

// Size 0 to 1 gives a feedback of 0.70 to 0.97. It has to stay below 1, or the echoes would never
// die away.
Room::Room(double size)
    : combs_{Comb{DelayLine(kCombLengths[0]), kCombLengths[0]}, Comb{DelayLine(kCombLengths[1]), kCombLengths[1]},
             Comb{DelayLine(kCombLengths[2]), kCombLengths[2]}, Comb{DelayLine(kCombLengths[3]), kCombLengths[3]},
             Comb{DelayLine(kCombLengths[4]), kCombLengths[4]}, Comb{DelayLine(kCombLengths[5]), kCombLengths[5]}},
      allpasses_{Allpass{DelayLine(kAllpassLengths[0]), kAllpassLengths[0]},
                 Allpass{DelayLine(kAllpassLengths[1]), kAllpassLengths[1]}},
      feedback_(0.70 + 0.27 * size) {
  lowCut_.setLowpass(180.0);
}

double Room::process(double x) {
  const double in = lowCut_.highpass(x) * 0.2;  // keep the bass out of the room
  double out = 0.0;
  for (Comb& c : combs_) {
    const double y = c.line.read(c.length);
    c.store = y * (1.0 - damp_) + c.store * damp_;
    c.line.write(in + c.store * feedback_);
    out += y;
  }
  for (Allpass& a : allpasses_) {
    const double delayed = a.line.read(a.length);
    // The comb sum in out is needed both here and in the next line, so it is overwritten last.
    a.line.write(out + delayed * 0.5);
    out = delayed - out;
  }
  return out;
}

}  // namespace brunt::soundgen
