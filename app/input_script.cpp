/*
 * Turns script text into events sorted by frame, or throws at the first line it cannot accept.
 * parseInputScript cuts the text into lines, refuses control bytes, skips blanks and comments and
 * hands the rest to parseLine. That finds the action in kActions, checks the number of arguments
 * against its row and only then reads them, filling just the fields the action uses.
 * refuseEventsAfter is a separate pass over the finished list, for callers that know how long the
 * run is.
 */
#include "app/input_script.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "engine/key_names.hpp"
#include "engine/number_text.hpp"

namespace brunt::app {
namespace {

// Splits at runs of spaces and tabs and never yields an empty word: "  5  tap  x " gives "5",
// "tap" and "x". The words are views into the line, so its text must outlive them.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
    if (j > i) out.push_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

// The number has to fill the whole text: "12a" fails because parsing stops at the 'a'. Empty text,
// a leading '+' and a value too big for Int fail too, but a minus sign passes, so callers check
// the range themselves.
template <typename Int>
bool wholeNumber(std::string_view text, Int& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

float coordinate(std::string_view text, const char* what, int line) {
  float v = 0;
  if (!engine::parseFloat(text, v) || !std::isfinite(v))
    throw InputScriptError(line, std::string(what) + " '" + std::string(text) + "' is not a number");
  return v;
}

struct ActionForm {
  std::string_view word;
  ScriptAction action;
  const char* args;  // what it takes, for the messages
  size_t count;      // how many words after the action (0: one or more, the rest of the line)
};

// A new action needs a row here, its word in parseLine's unknown-action message, a case in
// parseLine's switch and one in Harness::deliver.
constexpr ActionForm kActions[] = {
    {"down", ScriptAction::Down, "ID X Y", 3},        {"move", ScriptAction::Move, "ID X Y", 3},
    {"up", ScriptAction::Up, "ID X Y", 3},            {"cancel", ScriptAction::Cancel, "ID X Y", 3},
    {"press", ScriptAction::Press, "NAME", 1},        {"tap", ScriptAction::Tap, "NAME", 1},
    {"swipe", ScriptAction::Swipe, "X1 Y1 X2 Y2", 4}, {"key", ScriptAction::Key, "KEYNAME", 0},
    {"keydown", ScriptAction::KeyDown, "KEYNAME", 0}, {"keyup", ScriptAction::KeyUp, "KEYNAME", 0},
    {"focus", ScriptAction::Focus, "lost|gained", 1}, {"size", ScriptAction::Size, "W H", 2},
};

// The line must hold at least one word, since w[0] is read unchecked; parseInputScript skips blank
// lines first.
ScriptEvent parseLine(std::string_view text, int line) {
  const auto w = words(text);
  ScriptEvent e;
  e.line = line;
  if (!wholeNumber(w[0], e.frame)) throw InputScriptError(line, "frame '" + std::string(w[0]) + "' is not a whole number");
  if (e.frame < 1) throw InputScriptError(line, "frame must be 1 or more, got " + std::string(w[0]));
  if (w.size() < 2) throw InputScriptError(line, "no action after the frame");
  const auto form = std::find_if(std::begin(kActions), std::end(kActions), [&](const ActionForm& f) { return f.word == w[1]; });
  if (form == std::end(kActions))
    throw InputScriptError(line, "unknown action '" + std::string(w[1]) +
                                     "' (down, move, up, cancel, press, tap, swipe, key, keydown, keyup, focus or size)");
  e.action = form->action;
  // The frame and the action are not arguments: "5 down 0 100 200" has five words, so 3 are given,
  // as the row for down asks.
  const size_t given = w.size() - 2;
  const std::string usage = std::string(form->word) + " " + form->args;
  // The switch below indexes w[2] to w[5] without checks of its own and relies on these two tests.
  if (form->count == 0 ? given == 0 : given < form->count)
    throw InputScriptError(line, "missing arguments: " + usage);
  if (form->count != 0 && given > form->count)
    throw InputScriptError(line, "too many arguments: " + usage);

  switch (e.action) {
    case ScriptAction::Down:
    case ScriptAction::Move:
    case ScriptAction::Up:
    case ScriptAction::Cancel:
      if (!wholeNumber(w[2], e.id) || e.id < 0)
        throw InputScriptError(line, "ID '" + std::string(w[2]) + "' is not a whole number 0 or more");
      e.x = coordinate(w[3], "X", line);
      e.y = coordinate(w[4], "Y", line);
      break;
    case ScriptAction::Press:
    case ScriptAction::Tap:
      e.name = std::string(w[2]);
      break;
    case ScriptAction::Swipe:
      e.x = coordinate(w[2], "X1", line);
      e.y = coordinate(w[3], "Y1", line);
      e.x2 = coordinate(w[4], "X2", line);
      e.y2 = coordinate(w[5], "Y2", line);
      break;
    case ScriptAction::Focus:
      if (w[2] != "lost" && w[2] != "gained")
        throw InputScriptError(line, "focus takes 'lost' or 'gained', got '" + std::string(w[2]) + "'");
      e.focused = w[2] == "gained";
      break;
    case ScriptAction::Size:
      if (!wholeNumber(w[2], e.width) || !wholeNumber(w[3], e.height) || e.width < 1 || e.height < 1 ||
          e.width > 16384 || e.height > 16384)
        throw InputScriptError(line, "size takes two whole numbers of pixels from 1 to 16384, got '" +
                                         std::string(w[2]) + " " + std::string(w[3]) + "'");
      break;
    case ScriptAction::Key:
    case ScriptAction::KeyDown:
    case ScriptAction::KeyUp:
      // SDL key names may hold a space ("Left Shift"): the rest of the line is the name.
      for (size_t i = 2; i < w.size(); ++i) {
        // Words are joined with one space, so a name typed with several spaces or a tab between
        // its parts still matches.
        if (i > 2) e.name += ' ';
        e.name += w[i];
      }
      // Checked while parsing, so a misspelt key stops the script before any frame runs.
      if (!engine::isKeyName(e.name))
        throw InputScriptError(line, "unknown key '" + e.name + "' (key names as SDL spells them: Space, Up, Escape, ...; a pad's buttons: PadSouth, PadStart, PadUp, ...)");
      break;
  }
  return e;
}

}  // namespace

namespace {

// A byte no script needs (anything below a space but the tab, and DEL): most likely a
// binary file or a paste gone wrong, and invisible in a message if let through.
void refuseControlBytes(std::string_view text, int line) {
  for (const char c : text) {
    // Where char is signed, bytes from 0x80 up are negative and would count as below 0x20; without
    // the cast every UTF-8 name would be refused.
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && c != '\t') || byte == 0x7f) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "0x%02x", byte);
      throw InputScriptError(line, std::string("control byte ") + hex + " in the line");
    }
  }
}

}  // namespace

std::vector<ScriptEvent> parseInputScript(std::string_view text) {
  std::vector<ScriptEvent> events;
  int line = 0;
  size_t pos = 0;
  // An editor's byte-order mark is no part of the first line.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") pos = 3;
  while (pos <= text.size()) {
    // With no newline left, find returns npos, the largest size_t, and min turns it into the end
    // of the text.
    const size_t end = std::min(text.find('\n', pos), text.size());
    std::string_view current = text.substr(pos, end - pos);
    // Counted before anything is skipped, so blank and comment lines keep the numbers in messages
    // equal to those in an editor.
    ++line;
    pos = end + 1;
    // Has to come before the control byte check, which would refuse the carriage return of a CRLF
    // line ending.
    if (!current.empty() && current.back() == '\r') current.remove_suffix(1);
    // Comment lines are checked too, as they are skipped only afterwards.
    refuseControlBytes(current, line);
    const auto w = words(current);
    if (w.empty() || w[0].front() == '#') continue;
    events.push_back(parseLine(current, line));
    if (end == text.size()) break;
  }
  std::stable_sort(events.begin(), events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  return events;
}

}  // namespace brunt::app

namespace brunt::app {

// An event on the last frame itself is fine: with lastFrame 100, frame 100 passes and 101 throws.
void refuseEventsAfter(const std::vector<ScriptEvent>& events, int64_t lastFrame) {
  for (const auto& e : events)
    if (e.frame > lastFrame)
      throw InputScriptError(e.line, "frame " + std::to_string(e.frame) + " comes after the last frame (" +
                                         std::to_string(lastFrame) + "); the event would never be delivered");
}

}  // namespace brunt::app
