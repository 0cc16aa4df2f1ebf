#pragma once
// Engine time is exact: whole microseconds computed from the frame count, 30 frames a
// second, never a float that accumulates.
#include <cstdint>

namespace brunt::engine {

inline constexpr int kFramesPerSecond = 30;

constexpr int64_t frameToMicros(int64_t frame) { return frame * 1'000'000 / kFramesPerSecond; }
constexpr int64_t msToMicros(int64_t ms) { return ms * 1000; }

}  // namespace brunt::engine
