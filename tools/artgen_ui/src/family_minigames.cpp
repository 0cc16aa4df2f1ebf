#include "asset_list.hpp"
namespace brunt::artgen {
void addMinigames(AssetList&) {}
}  // namespace brunt::artgen
