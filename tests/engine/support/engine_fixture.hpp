#pragma once
// A whole engine over the fake backend and the fake sound object, in a throwaway data
// folder.
#include <filesystem>
#include <memory>

#include "engine/engine.hpp"
#include "engine/support/fake_backend.hpp"
#include "engine/support/temp_assets.hpp"

namespace brunt::engine::testing {

struct EngineWorld {
  explicit EngineWorld(int w = 1024, int h = 768) : soundAssets(files.dir("assets"), std::nullopt) {
    auto b = std::make_unique<FakeBackend>(w, h);
    backend = b.get();
    EngineConfig config;
    config.dataDir = files.dir("data");
    config.assetRoot = files.dir("assets");
    config.seed = 7;
    auto a = std::make_unique<FakeAudio>(soundAssets);
    audio = a.get();
    engine = std::make_unique<Engine>(config, std::move(b), std::move(a));
  }
  ~EngineWorld() { engine.reset(); }

  TempAssets files;
  AssetLocator soundAssets;  // outlives the sound object made from it
  FakeBackend* backend = nullptr;
  FakeAudio* audio = nullptr;
  std::unique_ptr<Engine> engine;
};

}  // namespace brunt::engine::testing
