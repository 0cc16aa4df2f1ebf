#include "asset_list.hpp"
namespace brunt::artgen {
void addStory(AssetList&) {}
}  // namespace brunt::artgen
