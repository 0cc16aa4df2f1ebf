// Sprites: the frame shown comes from exact engine time, never from counting ticks.
#include "engine/sprite.hpp"

#include <algorithm>

#include "engine/display_context.hpp"
#include "engine/log.hpp"
#include "engine/time.hpp"

namespace brunt::engine {

namespace {

int totalFrames(const FrameSet& frames) {
  int n = 0;
  for (const auto& r : frames) n += std::max(0, r.count);
  return n;
}

// At least 1 microsecond, because updateFrame divides by it.
int64_t passUs(const Sequence& s) { return std::max<int64_t>(1, msToMicros(s.timeMs)); }

int64_t ceilDiv(int64_t a, int64_t b) { return (a + b - 1) / b; }

}  // namespace

Sprite::Sprite(Display& display, FrameSet frames, std::vector<Sequence> sequences)
    : DisplayObject(display, ObjectKind::Sprite), frames_(std::move(frames)), sequences_(std::move(sequences)) {
  if (sequences_.empty()) {
    // No sequences named: every frame in order at 30 a second.
    const int n = std::max(1, totalFrames(frames_));
    sequences_.push_back({"", 1, n, std::max(1, n * 1000 / kFramesPerSecond), 0});
  }
  // play divides by the count, so zero or a negative one becomes 1 here.
  for (auto& s : sequences_) s.count = std::max(1, s.count);
  display.registerSprite(this);
}

Sprite::~Sprite() { display().unregisterSprite(this); }

// Stops playback and rewinds to frame 1 of the first sequence with that name; an unknown name
// leaves the sprite as it was.
void Sprite::setSequence(std::string_view wanted) {
  for (size_t i = 0; i < sequences_.size(); ++i) {
    if (sequences_[i].name == wanted) {
      seq_ = i;
      frame_ = 1;
      pass_ = 0;
      playing_ = false;
      finished_ = false;
      return;
    }
  }
  log::warn("sprite has no sequence \"" + std::string(wanted) + "\"");
}

void Sprite::play() {
  if (playing_) return;
  if (finished_) {
    frame_ = 1;
    pass_ = 0;
    finished_ = false;
  }
  const Sequence& s = current();
  const int64_t t = passUs(s);
  // Start the clock so that the frame shown now is the one the time gives.
  const int64_t into = static_cast<int64_t>(pass_) * t + ceilDiv(static_cast<int64_t>(frame_ - 1) * t, s.count);
  // The rounding up matters: with 3 frames in 100000 us, frame 2 starts at 33334, as 33334 * 3 /
  // 100000 is 1, while 33333 would still give frame 1 in updateFrame.
  playStartUs_ = display().now() - into;
  playing_ = true;
}

void Sprite::pause() {
  if (!playing_) return;
  // Catches up first, so the frame held is the one due now. A later play resumes at the start of
  // that frame, or at frame 1 if this update reached the end.
  updateFrame(display().now());
  playing_ = false;
}

void Sprite::setFrame(int n) {
  frame_ = std::clamp(n, 1, current().count);
  pass_ = 0;
  playing_ = false;
  finished_ = false;
}

const std::string& Sprite::sequence() const { return current().name; }

// Turns the position within the sequence into a 1-based number across the whole frame set: start 5
// with frame_ 3 gives 7.
int Sprite::frameIndex() const {
  const int n = current().start + frame_ - 1;
  return std::clamp(n, 1, std::max(1, totalFrames(frames_)));
}

void Sprite::updateFrame(int64_t nowUs) {
  if (!playing_) return;
  const Sequence& s = current();
  const int64_t t = passUs(s);
  const int64_t elapsed = std::max<int64_t>(0, nowUs - playStartUs_);
  // At exactly the total time the remainder below would be 0 and show frame 1 again, hence >=. A
  // loopCount of 0 or less repeats until stopped.
  if (s.loopCount > 0 && elapsed >= static_cast<int64_t>(s.loopCount) * t) {
    frame_ = s.count;
    pass_ = s.loopCount - 1;
    playing_ = false;
    finished_ = true;
    return;
  }
  pass_ = static_cast<int>(elapsed / t);
  // With 4 frames over 1000 us and 2600 elapsed, pass_ is 2 and 600 * 4 / 1000 gives 2, so frame 3
  // shows.
  frame_ = 1 + static_cast<int>((elapsed % t) * s.count / t);
}

const ImageSheet* Sprite::currentSheet(int& sx, int& sy, int& sw, int& sh) const {
  sx = sy = sw = sh = 0;
  int idx = frameIndex();
  for (const auto& r : frames_) {
    if (r.count <= 0 || !r.sheet) continue;
    // Index 7 over ranges of 4 and 6 frames becomes 3 within the second.
    if (idx > r.count) {
      idx -= r.count;
      continue;
    }
    const ImageSheet& sheet = *r.sheet;
    const int f = r.first + idx - 1;  // 1-based within the sheet
    const int cols = std::max(1, sheet.columns);
    sx = ((f - 1) % cols) * sheet.frameWidth;
    sy = ((f - 1) / cols) * sheet.frameHeight;
    sw = sheet.frameWidth;
    sh = sheet.frameHeight;
    return &sheet;
  }
  return nullptr;
}

float Sprite::width() const {
  int sx, sy, sw, sh;
  currentSheet(sx, sy, sw, sh);
  return static_cast<float>(sw);
}

float Sprite::height() const {
  int sx, sy, sw, sh;
  currentSheet(sx, sy, sw, sh);
  return static_cast<float>(sh);
}

FrameList::FrameList(Display& display, std::vector<std::shared_ptr<Image>> frames, float w, float h)
    : DisplayObject(display, ObjectKind::FrameList), frames_(std::move(frames)), w_(w), h_(h) {}

// The inner max keeps the upper bound at 1 for an empty list, since std::clamp needs low <= high.
void FrameList::setFrame(int n) { frame_ = std::clamp(n, 1, std::max(1, frameCount())); }

const Image* FrameList::currentImage() const {
  if (frames_.empty()) return nullptr;
  return frames_[static_cast<size_t>(std::clamp(frame_, 1, frameCount()) - 1)].get();
}

}  // namespace brunt::engine
