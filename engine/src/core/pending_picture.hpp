#pragma once
// A picture whose decoding runs on the decode pool. It stands in for its texture from the
// moment it is asked for, with the size its file's header gives, so a scene lays out its
// sheets and images at once; the draw pass puts the real texture in its quads (waiting for
// it only when a frame shows it first) or a placeholder when the file could not be decoded.
#include <future>
#include <memory>
#include <string>

#include "engine/renderer.hpp"

namespace brunt::engine {

struct PendingPicture : Texture {
  std::string path;  // as the game asked for it: the warning names it
  std::string key;   // the cache's key: the file found for it
  std::future<std::unique_ptr<DecodedPicture>> decoded;
  bool resolved = false;
  std::shared_ptr<Texture> made;  // once resolved: the texture, or null (a placeholder)
};

}  // namespace brunt::engine
