#pragma once
// A throwaway asset folder with the files a test names. Each is the head of a 1 x 1 PNG:
// enough for the display's size check, and the fake renderer reads nothing else.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

namespace brunt::engine::testing {

class TempAssets {
 public:
  TempAssets() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string leaf = std::string(info->test_suite_name()) + "." + info->name();
    for (char& ch : leaf) {
      if (ch == '/') ch = '_';
    }
    root_ = std::filesystem::temp_directory_path() / ("brunt-assets-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++)) / leaf;
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
  }
  ~TempAssets() {
    std::error_code ec;
    std::filesystem::remove_all(root_.parent_path(), ec);
  }
  TempAssets(const TempAssets&) = delete;
  TempAssets& operator=(const TempAssets&) = delete;

  // Creates root/sub/gamePath ("" for the root itself) and returns its full path.
  std::filesystem::path add(std::string_view sub, std::string_view gamePath) {
    const auto file = dir(sub) / gamePath;
    std::filesystem::create_directories(file.parent_path());
    static constexpr char kPngHead[] = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x01\0\0\0\x01";
    std::ofstream(file, std::ios::binary).write(kPngHead, sizeof kPngHead - 1);
    return file;
  }
  std::filesystem::path dir(std::string_view sub) const { return sub.empty() ? root_ : root_ / sub; }

 private:
  static int& counter() {
    static int n = 0;
    return n;
  }
  std::filesystem::path root_;
};

}  // namespace brunt::engine::testing
