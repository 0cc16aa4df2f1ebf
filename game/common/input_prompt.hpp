#pragma once
// A prompt in the words of the input in use: "TAP" for a finger, "CLICK" for the mouse,
// "PRESS ENTER" for the keyboard, "PRESS A" for a pad. The art has one sheet a device
// (the touch one under the prompt's own name, the others with "_click", "_key", "_pad"
// before ".png"); the sprite holds all four, one sequence each, named after the device.
#include <string_view>

#include "engine/engine.hpp"
#include "game/common/scene_builder.hpp"

namespace brunt::game {

// "tap", "click", "key", "pad": the sequence of that device.
std::string_view promptSequence(engine::InputDevice device);

// Places the prompt, playing the sequence of the device used last. `sheet.path` is the
// touch sheet; `sheet.sequence` is not used.
engine::Sprite* placeInputPrompt(SceneBuilder& place, engine::Engine& engine, std::string_view name,
                                 const SheetSprite& sheet, At at);

// Shows the sequence of the device used last, from its first frame, when it is another
// one (a scene calls it every frame: the prompt follows from the frame after the input).
void followInput(engine::Sprite& prompt, engine::Engine& engine);

}  // namespace brunt::game
