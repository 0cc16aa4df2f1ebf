#pragma once
// gamecontrollerdb.txt, SDL's mapping format, read once and within a bound. SDL keeps its
// mappings in a list it searches for every one added, so a file of 40,000 of them took
// 13.4 s to hand over; instead the file is indexed by controller id at start, and SDL is
// given, in one call, only the mappings of the joysticks plugged in (at start, and each
// time one arrives). Lines for another platform are left out, as SDL would.
#include <SDL.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace brunt::engine::backends {

class PadMappings {
 public:
  // A mapping file larger than this is no list of pads (the common one is under 1 MB).
  static constexpr std::size_t kMaxFileBytes = 32u << 20;

  // Reads and indexes the file; false (said in the log) when it cannot be read.
  bool load(const std::filesystem::path& file);
  // Hands SDL the mappings this joystick (a device index) matches, if any; returns how many.
  int addFor(int deviceIndex);
  std::size_t size() const { return byId_.size(); }

 private:
  std::string text_;
  // By the 32 hex digits of the controller id, lower case; the lines, in file order.
  std::unordered_map<std::string, std::vector<std::string_view>> byId_;
};

}  // namespace brunt::engine::backends
