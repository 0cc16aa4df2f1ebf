#include "asset_list.hpp"
namespace brunt::artgen {
void addShop(AssetList&) {}
}  // namespace brunt::artgen
