// Any bytes as the saved "gameData.json": opening never crashes nor recurses on the
// input's depth, and once the game has readied the box and saved it, the file loads again
// with every key of the game, each number within its key's range.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/log.hpp"
#include "engine/store.hpp"
#include "game/data/game_data.hpp"
#include "game/data/game_data_defaults.hpp"
#include "game/data/game_data_ranges.hpp"

namespace fs = std::filesystem;
#include "fuzz/fuzz_check.hpp"

using namespace brunt;

namespace {

const fs::path& folder() {
  static const fs::path dir = [] {
    // In memory where there is such a folder: every save flushes to the disk, and a disk
    // would make that the whole cost of a run.
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "brunt-fuzz-save-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(folder(), ec);
    });
    return fs::path(pattern);
  }();
  return dir;
}


}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::log::setLevel(engine::LogLevel::Off);
  const fs::path dir = folder() / "data";
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::create_directories(dir);
  std::ofstream(dir / "gameData.json", std::ios::binary).write(reinterpret_cast<const char*>(data),
                                                                static_cast<std::streamsize>(size));
  {
    engine::Store store(dir);
    engine::Box& box = store.open("gameData");
    game::prepareGameData(box);
    check(box.saveCount() == 1);
  }
  engine::Store store(dir);
  engine::Box& box = store.open("gameData");
  check(box.openReport() == "loaded");
  check(game::wrongKindKeys(box).empty() && game::outOfRangeKeys(box).empty());
  for (const auto& d : game::gameDataDefaults()) check(box.kind(d.key) != engine::ValueKind::Absent);
  return 0;
}
