/*
 * Builds one sprite holding a prompt's art for four input devices, and keeps it on the sequence of
 * the device used last. placeInputPrompt loads one sheet a device and lays their frames end to
 * end, with one sequence over each run. followInput then only switches sequences and loads
 * nothing. Both take the sequence's name from promptSequence, so the name asked for is one the
 * sprite was given.
 */
#include "game/common/input_prompt.hpp"

#include <array>
#include <string>

#include "game/common/scene_support.hpp"

namespace brunt::game {

namespace {

constexpr std::array<engine::InputDevice, 4> kDevices{engine::InputDevice::Touch, engine::InputDevice::Mouse,
                                                      engine::InputDevice::Keyboard, engine::InputDevice::Pad};

// For the mouse, "anim/tap.png" becomes "anim/tap_click.png". Apart from touch, the path needs a
// dot: without one, the last substr throws std::out_of_range.
std::string variantPath(std::string_view touchPath, engine::InputDevice device) {
  if (device == engine::InputDevice::Touch) return std::string(touchPath);
  const size_t dot = touchPath.rfind('.');
  const std::string suffix = device == engine::InputDevice::Mouse      ? "_click"
                             : device == engine::InputDevice::Keyboard ? "_key"
                                                                       : "_pad";
  return std::string(touchPath.substr(0, dot)) + suffix + std::string(touchPath.substr(dot));
}

}  // namespace

std::string_view promptSequence(engine::InputDevice device) {
  switch (device) {
    case engine::InputDevice::Touch: return "tap";
    case engine::InputDevice::Mouse: return "click";
    case engine::InputDevice::Keyboard: return "key";
    case engine::InputDevice::Pad: return "pad";
  }
  return "tap";
}

engine::Sprite* placeInputPrompt(SceneBuilder& place, engine::Engine& engine, std::string_view name,
                                 const SheetSprite& sheet, At at) {
  engine::FrameSet frames;
  std::vector<engine::Sequence> sequences;
  float spriteScale = 1;
  for (size_t i = 0; i < kDevices.size(); ++i) {
    const std::string path = variantPath(sheet.path, kDevices[i]);
    const SheetChoice choice =
        sheet.x2FrameW > 0
            ? loadSheet(engine, path, sheet.frameW, sheet.frameH, sheet.frames, sheet.x2FrameW, sheet.x2FrameH)
            : loadSheet(engine, path, sheet.frameW, sheet.frameH, sheet.frames);
    // The choice depends on the screen and not on the device, so the last scale serves all four
    // sheets.
    spriteScale = choice.spriteScale;
    frames.push_back({choice.sheet, 1, sheet.frames});
    // Starts count from 1 across the joined sheets: with 20 frames each, they are 1, 21, 41 and
    // 61.
    sequences.push_back({std::string(promptSequence(kDevices[i])), 1 + static_cast<int>(i) * sheet.frames,
                         sheet.frames, sheet.timeMs, sheet.loops});
  }
  engine::Sprite* s = place.sprite(name, std::move(frames), std::move(sequences), spriteScale, at);
  s->setSequence(promptSequence(engine.input().lastDevice()));
  s->play();
  return s;
}

void followInput(engine::Sprite& prompt, engine::Engine& engine) {
  const std::string_view wanted = promptSequence(engine.input().lastDevice());
  // Runs every frame, so an unchanged device must not send the animation back to its first frame.
  if (prompt.sequence() == wanted) return;
  // Read before the switch: a playing prompt goes on playing in its new sequence, a stopped one is
  // not started.
  const bool playing = prompt.isPlaying();
  prompt.setSequence(wanted);
  if (playing) prompt.play();
}

}  // namespace brunt::game
