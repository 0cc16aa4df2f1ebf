#pragma once
// `--record FILE`: everything the player does, written as an input script that replays the
// same game (`--seed N --input FILE`): touches, key presses and releases, focus changes and
// new window sizes, each on the frame it reached the game. The first line is a comment with
// the seed and the window size; the last one says after which frame the game ended.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/engine.hpp"

namespace brunt::app {

class Recorder {
 public:
  // `frame` tells the frame being prepared or run. Throws std::runtime_error when the file
  // cannot be written.
  Recorder(engine::Engine& engine, const std::filesystem::path& file, uint64_t seed, std::function<int64_t()> frame);
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  // After each frame: a new window size seen during it, and the file flushed.
  void afterFrame();
  // False once a write failed.
  bool good() const { return static_cast<bool>(out_); }

 private:
  void line(const std::string& text);
  engine::Engine& engine_;
  std::filesystem::path file_;
  std::ofstream out_;
  std::function<int64_t()> frame_;
  int width_, height_;
  int64_t lastFrame_ = 0;
};

}  // namespace brunt::app
