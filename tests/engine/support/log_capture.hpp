/*
 * Takes over the log sink for as long as the object lives and copies each line with its level, so
 * a test can count or search them afterwards.
 */
#pragma once
// Catches what the engine logs while it lives.
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.hpp"

namespace brunt::engine::testing {

class LogCapture {
 public:
  LogCapture() {
    previous_ = log::level();
    // Lowered to Debug so that detailed lines arrive too.
    log::setLevel(LogLevel::Debug);
    log::setSink(&LogCapture::sink, this);
  }
  // Detaches first, so no line reaches a dying object. The sink becomes null, not whatever was set
  // before.
  ~LogCapture() {
    log::setSink(nullptr, nullptr);
    log::setLevel(previous_);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  struct Line {
    LogLevel level;
    std::string text;
  };
  std::vector<Line> lines;

  int count(LogLevel level) const {
    int n = 0;
    for (const auto& l : lines) n += l.level == level ? 1 : 0;
    return n;
  }
  bool contains(std::string_view part) const {
    for (const auto& l : lines) {
      if (l.text.find(part) != std::string::npos) return true;
    }
    return false;
  }

 private:
  static void sink(LogLevel level, std::string_view text, void* user) {
    static_cast<LogCapture*>(user)->lines.push_back({level, std::string(text)});
  }
  LogLevel previous_;
};

}  // namespace brunt::engine::testing
