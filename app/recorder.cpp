/*
 * Turns live input into script lines that can be replayed. The constructor writes a header and
 * hooks an observer into the engine's input; from then on the callbacks format events and hand
 * them to line, which stamps the current frame number. The caller runs afterFrame once a frame has
 * ended to catch a new window size, and the destructor unhooks the observer and writes the closing
 * comment.
 */
#include "app/recorder.hpp"

#include <cstdio>
#include <stdexcept>

namespace brunt::app {
namespace {

// Nine significant digits bring a float back exactly.
std::string coordinate(float v) {
  char buf[32];
  // For example, 0.1f is written as 0.100000001.
  std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
  return buf;
}

const char* phaseWord(engine::TouchPhase phase) {
  switch (phase) {
    case engine::TouchPhase::Began:
      return "down";
    case engine::TouchPhase::Moved:
      return "move";
    case engine::TouchPhase::Ended:
      return "up";
    case engine::TouchPhase::Cancelled:
      return "cancel";
  }
  return "up";
}

}  // namespace

Recorder::Recorder(engine::Engine& engine, const std::filesystem::path& file, uint64_t seed,
                   std::function<int64_t()> frame)
    : engine_(engine),
      file_(file),
      out_(file, std::ios::binary | std::ios::trunc),
      frame_(std::move(frame)),
      width_(engine.screen().pixelWidth),
      height_(engine.screen().pixelHeight) {
  // Throws before the observer is installed below, so a failed start leaves no callback holding
  // this.
  if (!out_) throw std::runtime_error("--record: cannot write '" + file.string() + "'");
  out_ << "# The Brunt, recorded: replay with the-brunt --seed " << seed << " --size " << width_ << 'x' << height_
       << " --input " << file.filename().string() << '\n';
  out_.flush();
  engine::Input::Observer o;
  o.touch = [this](engine::TouchPhase phase, int id, float x, float y) {
    line(std::string(phaseWord(phase)) + ' ' + std::to_string(id) + ' ' + coordinate(x) + ' ' + coordinate(y));
  };
  o.key = [this](const engine::KeyEvent& key) {
    // The game acts on neither the repeats of a held key nor anything else about them.
    if (key.repeat) return;
    line(std::string(key.down ? "keydown " : "keyup ") + key.keyName);
  };
  o.system = [this](engine::SystemEvent e) {
    if (e == engine::SystemEvent::FocusLost) line("focus lost");
    if (e == engine::SystemEvent::FocusGained) line("focus gained");
  };
  engine_.input().setObserver(std::move(o));
}

Recorder::~Recorder() {
  // The callbacks capture this and the engine lives on, so they must go before the members do.
  engine_.input().setObserver({});
  if (out_) {
    out_ << "# ended after frame " << lastFrame_ << " (replay with --frames " << lastFrame_ << ")\n";
    out_.flush();
  }
}

void Recorder::line(const std::string& text) {
  out_ << frame_() << ' ' << text << '\n';
  out_.flush();
}

void Recorder::afterFrame() {
  // Kept for the destructor, which then needs no call to frame_.
  lastFrame_ = frame_();
  const engine::Screen& s = engine_.screen();
  // Compared with the last size written, at first the header's, so an unchanged window adds no
  // line.
  if (s.pixelWidth != width_ || s.pixelHeight != height_) {
    width_ = s.pixelWidth;
    height_ = s.pixelHeight;
    line("size " + std::to_string(width_) + ' ' + std::to_string(height_));
  }
}

}  // namespace brunt::app
