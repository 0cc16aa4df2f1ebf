#pragma once
// Reads a probe by name. Offered always: frame, timeMs, scene, previousScene, music
// ("file:state" of channel 1), sounds (effects started during the frame, joined by '|'),
// volume, data.KEY (a value of the box "gameData" as held in memory) and @NAME.FIELD for a
// named display object of the current scene (x, y, alpha, isVisible, xScale, yScale,
// rotation, width, height; sprites add sequence, frame and isPlaying; frame lists frame and
// image, the asset path of the picture shown now; images add image, texts text). Then the current
// scene's own probes. Anything else reads as empty.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.hpp"
#include "engine/probes.hpp"

namespace brunt::app {

class ProbeReader {
 public:
  // `frame` is the harness's frame count (frame 1 is the first after the boot).
  ProbeReader(engine::Engine& engine, const int64_t& frame) : engine_(engine), frame_(frame) {}

  engine::ProbeValue read(std::string_view name) const;
  // Every probe offered now, sorted: the fixed ones, data.KEY for each key of "gameData",
  // @NAME.FIELD for each named object of the current scene, the scene's own probes.
  std::vector<std::string> offered() const;

 private:
  engine::ProbeValue readObject(std::string_view objectName, std::string_view field) const;
  engine::Engine& engine_;
  const int64_t& frame_;
};

// The fields @NAME.FIELD offers for an object of that kind.
std::vector<std::string_view> objectFields(const engine::DisplayObject& object);

}  // namespace brunt::app
