#pragma once
// What the asset tests share: a fresh data folder for one start of the game, and the game's
// log kept out of the test's output (what matters is reported as findings).
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/log.hpp"

namespace brunt::test {

class TempDataDir {
 public:
  TempDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brunt-assets-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary data folder");
    dir_ = pattern;
  }
  ~TempDataDir() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  TempDataDir(const TempDataDir&) = delete;
  TempDataDir& operator=(const TempDataDir&) = delete;
  const std::filesystem::path& path() const { return dir_; }

 private:
  std::filesystem::path dir_;
};

struct QuietLog {
  QuietLog() { engine::log::setSink([](engine::LogLevel, std::string_view, void*) {}, nullptr); }
  ~QuietLog() { engine::log::setSink(nullptr, nullptr); }
  QuietLog(const QuietLog&) = delete;
  QuietLog& operator=(const QuietLog&) = delete;
};

}  // namespace brunt::test
