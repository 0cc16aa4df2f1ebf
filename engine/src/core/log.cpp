/*
 * Filters log messages by severity and hands those that pass to an installed sink, or to stderr
 * when there is none. The level, the sink and its user pointer share one static state, built on
 * first use and guarded by one mutex. The sink runs with that mutex held, so it must not log or
 * change the level or sink itself.
 */
#include "engine/log.hpp"

#include <cstdio>
#include <mutex>

namespace brunt::engine::log {

namespace {

struct LogState {
  std::mutex mutex;  // the sound device's thread may log too
  LogLevel level = LogLevel::Info;
  Sink sink = nullptr;
  void* user = nullptr;
};

LogState& state() {
  static LogState s;
  return s;
}

const char* tag(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warn: return "warn";
    case LogLevel::Error: return "error";
    case LogLevel::Off: break;
  }
  return "off";
}

}  // namespace

void setLevel(LogLevel level) {
  std::lock_guard lock(state().mutex);
  state().level = level;
}

LogLevel level() {
  std::lock_guard lock(state().mutex);
  return state().level;
}

// The match is exact and case-sensitive; on failure out keeps its old value, so a caller can
// preset a default.
bool parseLevel(std::string_view text, LogLevel& out) {
  static constexpr struct {
    std::string_view name;
    LogLevel level;
  } kLevels[] = {{"debug", LogLevel::Debug}, {"info", LogLevel::Info}, {"warn", LogLevel::Warn},
                 {"error", LogLevel::Error}, {"off", LogLevel::Off}};
  for (const auto& l : kLevels) {
    if (l.name == text) {
      out = l.level;
      return true;
    }
  }
  return false;
}

void write(LogLevel lvl, std::string_view message) {
  if (lvl == LogLevel::Off) return;
  std::lock_guard lock(state().mutex);
  LogState& s = state();
  // Relies on the enum's values rising with severity; a message equal to the threshold passes.
  if (static_cast<int>(lvl) < static_cast<int>(s.level)) return;
  if (s.sink != nullptr) {
    s.sink(lvl, message, s.user);
    return;
  }
  std::fprintf(stderr, "[%s] %.*s\n", tag(lvl), static_cast<int>(message.size()), message.data());
}

void setSink(Sink sink, void* user) {
  std::lock_guard lock(state().mutex);
  state().sink = sink;
  state().user = user;
}

}  // namespace brunt::engine::log
