#include "asset_list.hpp"
namespace brunt::artgen {
void addAchievements(AssetList&) {}
}  // namespace brunt::artgen
