// Any bytes as an input script: parsed, or refused with an "input:LINE: " message whose
// line is one of the script's; every event parsed is one the harness can deliver.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/input_script.hpp"
#include "engine/key_names.hpp"

#include "fuzz/fuzz_check.hpp"

using namespace brunt;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  int lines = 1;
  for (char c : text) lines += c == '\n' ? 1 : 0;
  try {
    const auto events = app::parseInputScript(text);
    int64_t previous = 0;
    for (const auto& e : events) {
      check(e.line >= 1 && e.line <= lines);
      check(e.frame >= 1 && e.frame >= previous);
      previous = e.frame;
      check(std::isfinite(e.x) && std::isfinite(e.y) && std::isfinite(e.x2) && std::isfinite(e.y2));
      if (e.action == app::ScriptAction::Key) check(engine::isKeyName(e.name));
      for (char c : e.name) check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f);
    }
    app::refuseEventsAfter(events, 100);
  } catch (const app::InputScriptError& e) {
    check(e.line() >= 1 && e.line() <= lines);
    check(std::string_view(e.what()).rfind("input:" + std::to_string(e.line()) + ": ", 0) == 0);
  }
  return 0;
}
