#pragma once
// A small levelled log on standard error. One program-wide level, set from the
// command line; messages below it are dropped.
#include <string>
#include <string_view>

namespace brunt::engine {

enum class LogLevel { Debug = 0, Info = 1, Warn = 2, Error = 3, Off = 4 };

namespace log {
void setLevel(LogLevel level);
LogLevel level();
// Parses "debug", "info", "warn", "error", "off"; returns false on anything else.
bool parseLevel(std::string_view text, LogLevel& out);
void write(LogLevel level, std::string_view message);
inline void debug(std::string_view m) { write(LogLevel::Debug, m); }
inline void info(std::string_view m) { write(LogLevel::Info, m); }
inline void warn(std::string_view m) { write(LogLevel::Warn, m); }
inline void error(std::string_view m) { write(LogLevel::Error, m); }
// Lets tests capture what was logged (nullptr restores standard error).
using Sink = void (*)(LogLevel, std::string_view, void* user);
void setSink(Sink sink, void* user);
}  // namespace log

}  // namespace brunt::engine
