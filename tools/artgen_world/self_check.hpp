#pragma once
// `--check DIR`: reads the manifest back and makes sure every listed picture is there, is a
// PNG of the listed size with a grid that matches its frames, and is neither one colour
// nor fully transparent (tools/picture_check.hpp); that every picture the generator knows
// is listed; that the tiles of a ring join; and that in no frame the hero's fists cover his
// face or hide behind his head.
#include <filesystem>
#include <string>
#include <vector>

#include "asset.hpp"

namespace brunt::artgen {

struct CheckReport {
  int checked = 0;
  std::vector<std::string> problems;
};

CheckReport checkAssets(const std::filesystem::path& dir, const std::vector<Output>& expected);

}  // namespace brunt::artgen
