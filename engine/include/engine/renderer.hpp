#pragma once
// What the draw pass asks of a backend. Implemented by the window and offscreen backends
// (both over an SDL renderer) and by the null backend (draws nothing, still loads sizes).
// Engine-internal: scenes never talk to it.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/geometry.hpp"

namespace brunt::engine {

struct Texture {
  virtual ~Texture() = default;
  int width = 0, height = 0;  // pixels
};

struct TextStyle {
  std::string font;  // game font name: "Umbrage", "FrancoisOne", "PixelSix"
  float pixelSize = 12;
  int wrapWidthPx = 0;  // 0: one line
  Color color{0, 0, 0, 1};
  int align = 0;        // 0 left, 1 centre, 2 right
};

// A picture decoded away from the drawing thread, waiting to become a texture.
struct DecodedPicture {
  virtual ~DecodedPicture() = default;
  std::string why;  // why it could not be decoded ("not a PNG", ...); empty when it was
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  // Null on failure (the caller draws a placeholder and says why, in the player's words,
  // from whyUnreadable: "not a PNG", ...). The renderer itself logs nothing of it.
  virtual std::shared_ptr<Texture> loadTexture(const std::filesystem::path& file) = 0;
  virtual std::string whyUnreadable() const { return {}; }
  // Renderers that decode apart from the drawing thread (decodesApart): decodePicture reads
  // and decodes a file, touches nothing of the renderer and may run on any thread, several
  // at once; makeTexture turns what it decoded into a texture on the drawing thread (null
  // on failure, with whyUnreadable). The others load with loadTexture only.
  virtual bool decodesApart() const { return false; }
  virtual std::unique_ptr<DecodedPicture> decodePicture(const std::filesystem::path& /*file*/) const { return nullptr; }
  virtual std::shared_ptr<Texture> makeTexture(DecodedPicture& /*decoded*/) { return nullptr; }
  // A thread that ran decodePicture ends: what the renderer's libraries keep for each thread
  // (SDL's error text) goes with it.
  virtual void decodeThreadEnds() const {}
  virtual std::shared_ptr<Texture> renderText(std::string_view utf8, const TextStyle& style) = 0;
  // Size a text would take, in pixels, without drawing it.
  virtual Vec2 measureText(std::string_view utf8, const TextStyle& style) = 0;

  virtual void beginFrame(Color clear) = 0;
  // Nothing outside this rectangle of output pixels is drawn until the frame ends (set after
  // beginFrame; the clear fills the whole output).
  virtual void clipTo(const Rect& /*pixels*/) {}
  // Draws the source rectangle (texture pixels) of a texture onto the quad whose corners
  // are given in output pixels (top-left, top-right, bottom-right, bottom-left), tinted and
  // faded by `tint`. A null texture fills the quad with the tint colour.
  virtual void drawQuad(const Texture* texture, float sx, float sy, float sw, float sh,
                        const Vec2 (&corners)[4], Color tint) = 0;
  virtual void endFrame() = 0;
  // A still of the last finished frame (null when the backend draws nothing, or when its
  // stills are drawn apart: see beginStill).
  virtual std::shared_ptr<Texture> snapshot() = 0;
  virtual bool writeScreenshot(const std::filesystem::path& png) = 0;
  // A renderer whose output keeps nothing defined once presented (a window's back buffer)
  // draws a still apart: beginStill starts a picture of the output's size (false: this
  // renderer reads its stills back with snapshot instead), the frame's quads are drawn as
  // for a frame, and endStill hands the picture over (null on failure).
  virtual bool beginStill(Color /*clear*/) { return false; }
  virtual std::shared_ptr<Texture> endStill() { return nullptr; }
  // Writes a picture this renderer made (a still) as a PNG file.
  virtual bool writePicture(const Texture& /*picture*/, const std::filesystem::path& /*png*/) { return false; }
  virtual bool drawsPixels() const = 0;
};

}  // namespace brunt::engine
