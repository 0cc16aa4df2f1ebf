#pragma once
// A renderer that draws nothing and remembers every call, for the engine's tests.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/renderer.hpp"

namespace brunt::engine::testing {

struct FakeTexture : Texture {
  std::string source;  // file name, "text:<utf8>" or "snapshot"
};

struct DrawnQuad {
  const Texture* texture;
  float sx, sy, sw, sh;
  Vec2 corners[4];
  Color tint;
};

class FakeRenderer : public Renderer {
 public:
  // Size of the picture a file name (its last component) loads as; others are 64 x 64.
  std::map<std::string, std::pair<int, int>> sizes;
  std::vector<std::string> unreadable;  // file names that fail to load

  std::vector<DrawnQuad> quads;  // of the last frame
  int frames = 0, loads = 0, textRenders = 0, snapshots = 0;
  std::vector<std::string> textsRendered;
  std::vector<TextStyle> textStyles;

  std::shared_ptr<Texture> loadTexture(const std::filesystem::path& file) override {
    ++loads;
    const std::string leaf = file.filename().string();
    for (const auto& u : unreadable) {
      if (u == leaf) return nullptr;
    }
    auto t = std::make_shared<FakeTexture>();
    t->source = file.string();
    t->width = t->height = 64;
    if (auto it = sizes.find(leaf); it != sizes.end()) {
      t->width = it->second.first;
      t->height = it->second.second;
    }
    return t;
  }

  // Every character is half the pixel size wide; a line is the pixel size high.
  Vec2 measureText(std::string_view utf8, const TextStyle& style) override {
    return {static_cast<float>(utf8.size()) * style.pixelSize / 2, style.pixelSize};
  }

  std::shared_ptr<Texture> renderText(std::string_view utf8, const TextStyle& style) override {
    ++textRenders;
    textsRendered.emplace_back(utf8);
    textStyles.push_back(style);
    auto t = std::make_shared<FakeTexture>();
    t->source = "text:" + std::string(utf8);
    const Vec2 size = measureText(utf8, style);
    t->width = static_cast<int>(size.x);
    t->height = static_cast<int>(size.y);
    return t;
  }

  void beginFrame(Color) override { quads.clear(); }
  void drawQuad(const Texture* texture, float sx, float sy, float sw, float sh, const Vec2 (&corners)[4],
                Color tint) override {
    quads.push_back({texture, sx, sy, sw, sh, {corners[0], corners[1], corners[2], corners[3]}, tint});
  }
  void endFrame() override { ++frames; }

  std::shared_ptr<Texture> snapshot() override {
    ++snapshots;
    auto t = std::make_shared<FakeTexture>();
    t->source = "snapshot";
    t->width = 1024;
    t->height = 768;
    lastSnapshot = t.get();
    return t;
  }
  const Texture* lastSnapshot = nullptr;
  bool writeScreenshot(const std::filesystem::path&) override { return false; }
  bool drawsPixels() const override { return true; }
};

}  // namespace brunt::engine::testing
