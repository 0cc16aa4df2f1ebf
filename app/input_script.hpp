#pragma once
// The input script of the headless harness: one event a line, `FRAME ACTION ARGS`.
// Blank lines and lines starting with '#' are skipped. Every event is delivered before
// frame FRAME runs, in file order.
//
//   down ID X Y | move ID X Y | up ID X Y | cancel ID X Y   a finger, content coordinates
//   press NAME     touch-down at the centre of the named object; its touch-up before FRAME+1
//   tap NAME       down and up at its centre, both before FRAME
//   swipe X1 Y1 X2 Y2   down, move and up, all before FRAME
//   key KEYNAME    press and release (SDL key names: Space, Up, Right, Escape, ...)
//   keydown KEYNAME | keyup KEYNAME   the press or the release alone
//   focus lost | focus gained         the window loses or regains the focus
//   size W H       the window takes a new size in pixels (as a resize or F11 does)
// An unknown key name is an error.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace brunt::app {

enum class ScriptAction { Down, Move, Up, Cancel, Press, Tap, Swipe, Key, KeyDown, KeyUp, Focus, Size };

struct ScriptEvent {
  int line = 0;  // 1-based line in the file
  int64_t frame = 0;
  ScriptAction action = ScriptAction::Down;
  int id = 0;                    // down, move, up, cancel
  float x = 0, y = 0;            // down, move, up, cancel; swipe start
  float x2 = 0, y2 = 0;          // swipe end
  std::string name;              // press and tap: object; key: key name
  bool focused = false;          // focus: gained
  int width = 0, height = 0;     // size
};

// "input:LINE: what is wrong"
class InputScriptError : public std::runtime_error {
 public:
  InputScriptError(int line, const std::string& what)
      : std::runtime_error("input:" + std::to_string(line) + ": " + what), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

// Events in delivery order (by frame, then file order). Throws InputScriptError at the
// first malformed line: an unknown action or key name, a missing or extra argument, a
// control byte. A leading byte-order mark is skipped.
std::vector<ScriptEvent> parseInputScript(std::string_view text);

// Throws InputScriptError for the first event due after `lastFrame` (it would never run).
void refuseEventsAfter(const std::vector<ScriptEvent>& events, int64_t lastFrame);

}  // namespace brunt::app
