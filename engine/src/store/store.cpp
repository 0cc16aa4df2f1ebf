// The boxes of the store, each loaded once when first opened.
#include "engine/log.hpp"
#include "engine/store.hpp"

namespace brunt::engine {

Store::Store(std::filesystem::path dataDir) : dir_(std::move(dataDir)) {
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
  if (ec) log::error("store: cannot create the data folder " + dir_.string() + ": " + ec.message());
}

Store::~Store() = default;

Box& Store::open(std::string_view name) {
  auto it = boxes_.find(name);
  if (it != boxes_.end()) return *it->second;
  auto box = std::make_unique<Box>(std::string(name), dir_ / (std::string(name) + ".json"));
  box->load();
  return *boxes_.emplace(std::string(name), std::move(box)).first->second;
}

Box* Store::find(std::string_view name) const {
  auto it = boxes_.find(name);
  return it == boxes_.end() ? nullptr : it->second.get();
}

}  // namespace brunt::engine
