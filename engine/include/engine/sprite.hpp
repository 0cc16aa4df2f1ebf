#pragma once
// Sprite sheets, frame sets and sprites with named sequences. A sheet is a grid of frames
// of one size, read left to right then top to bottom; its column count is the picture's
// width divided by the frame width. The frame a sequence shows is computed from exact
// engine time, so the same tick shows the same frame on every machine.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display.hpp"

namespace brunt::engine {

struct ImageSheet {
  std::string path;
  int frameWidth = 0, frameHeight = 0;  // in the file's pixels
  int frameCount = 0;
  int columns = 1;
  std::shared_ptr<Texture> texture;     // null: placeholder frames
};

// Frames of a sprite, possibly taken from several sheets: each range adds `count` frames
// starting at the sheet's frame `first` (1-based).
struct SheetRange {
  std::shared_ptr<ImageSheet> sheet;
  int first = 1;
  int count = 0;
};
using FrameSet = std::vector<SheetRange>;

struct Sequence {
  std::string name;
  int start = 1;       // first frame in the frame set (1-based)
  int count = 1;
  int timeMs = 1000;   // one pass over the frames
  int loopCount = 0;   // 0 loops forever; n plays n passes and stops on the last frame
};

class Sprite : public DisplayObject {
 public:
  Sprite(Display& display, FrameSet frames, std::vector<Sequence> sequences);
  ~Sprite() override;

  // Chooses a sequence and shows its first frame; does not start it.
  void setSequence(std::string_view name);
  // Plays on from the frame shown (from frame 1 again once a counted sequence is over).
  void play();
  void pause();
  // Shows frame n (1-based, within the current sequence) and pauses.
  void setFrame(int n);

  const std::string& sequence() const;
  int frame() const { return frame_; }          // 1-based, within the sequence
  int frameIndex() const;                       // 1-based, within the frame set
  bool isPlaying() const { return playing_; }

  float width() const override;
  float height() const override;

  // Engine side: step 6 of the tick.
  void updateFrame(int64_t nowUs);
  // The sheet and source rectangle (file pixels) of the frame shown now.
  const ImageSheet* currentSheet(int& sx, int& sy, int& sw, int& sh) const;
  const FrameSet& frames() const { return frames_; }

 private:
  FrameSet frames_;
  std::vector<Sequence> sequences_;
  size_t seq_ = 0;
  int frame_ = 1;
  bool playing_ = false;
  bool finished_ = false;     // a counted sequence that ran all its passes
  int pass_ = 0;              // passes completed before the one shown
  int64_t playStartUs_ = 0;   // engine time that frame 1 of the first pass began
  const Sequence& current() const { return sequences_[seq_]; }
};

// An object made from a list of image files of one size, showing one of them.
class FrameList : public DisplayObject {
 public:
  FrameList(Display& display, std::vector<std::shared_ptr<Image>> frames, float w, float h);
  void setFrame(int n);  // 1-based; out of range is clamped
  int frame() const { return frame_; }
  int frameCount() const { return static_cast<int>(frames_.size()); }
  float width() const override { return w_; }
  float height() const override { return h_; }
  const Image* currentImage() const;

 private:
  std::vector<std::shared_ptr<Image>> frames_;
  int frame_ = 1;
  float w_, h_;
};

}  // namespace brunt::engine
