// Null: nothing is drawn, for fast simulation. Pictures still have their sizes and texts
// still measure as they would on screen, so layouts and hit tests are the same.
#include <memory>

#include "backends/font_library.hpp"
#include "engine/backend.hpp"
#include "engine/log.hpp"
#include "src/core/picture_fault.hpp"
#include "src/core/picture_size.hpp"

namespace brunt::engine {
namespace {

// Hands out textures that carry only a width and a height: a picture's come from its file through
// readPictureSize, a text's from the font library's measuring.
class NullRenderer : public Renderer {
 public:
  std::shared_ptr<Texture> loadTexture(const std::filesystem::path& file) override {
    const auto size = readPictureSize(file);
    if (!size) {
      // Kept for whyUnreadable; a later load that succeeds does not clear it, so it tells of the
      // last failure.
      why_ = pictureFault(file);
      return nullptr;
    }
    auto t = std::make_shared<Texture>();
    t->width = size->width;
    t->height = size->height;
    return t;
  }
  std::shared_ptr<Texture> renderText(std::string_view utf8, const TextStyle& style) override {
    const Vec2 size = fonts_.measure(utf8, style);
    // A text that measures as empty gets no texture at all, not one of zero width.
    if (size.x <= 0) return nullptr;
    auto t = std::make_shared<Texture>();
    // The fraction is dropped: a measured width of 41.7 gives a texture 41 wide, while measureText
    // still returns 41.7.
    t->width = static_cast<int>(size.x);
    t->height = static_cast<int>(size.y);
    return t;
  }
  Vec2 measureText(std::string_view utf8, const TextStyle& style) override { return fonts_.measure(utf8, style); }
  void beginFrame(Color) override {}
  void drawQuad(const Texture*, float, float, float, float, const Vec2 (&)[4], Color) override {}
  void endFrame() override {}
  std::shared_ptr<Texture> snapshot() override { return nullptr; }
  bool writeScreenshot(const std::filesystem::path& png) override {
    log::error("screenshot " + png.string() + ": the null backend draws nothing");
    return false;
  }
  bool drawsPixels() const override { return false; }
  std::string whyUnreadable() const override { return why_; }

 private:
  backends::FontLibrary fonts_;
  std::string why_;
};

// Owns its renderer, so the reference from renderer() holds only as long as the backend lives.
class NullBackend : public Backend {
 public:
  explicit NullBackend(const BackendOptions& options) : w_(options.width), h_(options.height) {}
  Renderer& renderer() override { return renderer_; }
  int pixelWidth() const override { return w_; }
  int pixelHeight() const override { return h_; }
  void pumpEvents(Input&, const Screen&) override {}
  // Only the two numbers change, and pixelWidth and pixelHeight report them from then on; a size
  // of zero or less is refused and the old one stays.
  bool resizeOutput(int width, int height) override {
    if (width <= 0 || height <= 0) return false;
    w_ = width;
    h_ = height;
    return true;
  }
  bool wantsAudioDevice() const override { return false; }
  const char* name() const override { return "null"; }

 private:
  int w_, h_;
  NullRenderer renderer_;
};

}  // namespace

// NullBackend is local to this file, so other code gets one through here.
std::unique_ptr<Backend> makeNullBackend(const BackendOptions& options) {
  return std::make_unique<NullBackend>(options);
}

}  // namespace brunt::engine
