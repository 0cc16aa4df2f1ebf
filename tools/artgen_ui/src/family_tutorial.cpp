#include "asset_list.hpp"
namespace brunt::artgen {
void addTutorial(AssetList&) {}
}  // namespace brunt::artgen
