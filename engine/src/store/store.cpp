// The boxes of the store, each loaded once when first opened, and the lock that keeps a
// second copy of the game out of the same data folder.
#include "engine/log.hpp"
#include "engine/store.hpp"
#include "src/store/box_file.hpp"

namespace brunt::engine {

struct Store::Lock {
  explicit Lock(const std::filesystem::path& file) : lock(file) {}
  boxfile::FolderLock lock;
};

Store::Store(std::filesystem::path dataDir) : dir_(std::move(dataDir)) {
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
  if (ec) log::error("store: cannot create the data folder " + dir_.string() + ": " + ec.message());
  // Two copies saving into one folder would overwrite each other's progress: the second
  // one stops before it reads or writes anything.
  lock_ = std::make_unique<Lock>(dir_ / "store.lock");
  if (lock_->lock.heldElsewhere())
    throw StoreError("another copy of the game is already running with the data folder " + dir_.string() +
                     "; close it first (or give this one another --data-dir)");
  // A lock that cannot be taken would not stop a second copy either: refused the same way.
  if (!lock_->lock.error().empty())
    throw StoreError("the data folder " + dir_.string() + " cannot be locked (" + lock_->lock.error() +
                     "), so a second copy of the game could overwrite this one's progress; remove or repair " +
                     (dir_ / "store.lock").string() + " (or give this copy another --data-dir)");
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
