#pragma once
// The factory of display objects and the owner of the stage. New objects are inserted at
// the top of the parent group given. Textures are cached by file and shared between
// scenes; a missing picture draws a visible placeholder of the asked size and logs one
// warning. Plain images take their "-x2" file when the display scale asks for it;
// sheets and frame lists leave that choice to the scene (Screen::useX2Sheets).
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/assets.hpp"
#include "engine/display.hpp"
#include "engine/renderer.hpp"
#include "engine/screen.hpp"
#include "engine/sprite.hpp"

namespace brunt::engine {

class Tweens;

// A picture asked for and the size it was asked at: images and frame-list files in content
// units, sheets by their frames in the file's pixels and their frame count (0: all).
struct PictureRequest {
  enum class Kind { Image, FrameListFile, Sheet };
  Kind kind = Kind::Image;
  std::string path;
  float width = 0, height = 0;
  int frameCount = 0;
  bool operator==(const PictureRequest&) const = default;
  bool operator<(const PictureRequest& o) const {
    return std::tie(kind, path, width, height, frameCount) < std::tie(o.kind, o.path, o.width, o.height, o.frameCount);
  }
};

class Display {
 public:
  Display(Renderer& renderer, const AssetLocator& assets, const Screen& screen, const int64_t& nowUs,
          Tweens& tweens);
  ~Display();

  Group& stage() { return *stage_; }

  Group* newGroup(Group& parent);
  // An image of the file at w x h content units (positioned by its centre by default).
  Image* newImage(Group& parent, std::string_view path, float w, float h);
  // (x, y) is where the anchor sits: the centre by default, like every object.
  RectShape* newRect(Group& parent, float x, float y, float w, float h);
  // A text in a named font of `size` content units; with a box width it wraps inside it.
  Text* newText(Group& parent, std::string_view text, float x, float y, std::string_view font, float size,
                float boxWidth = 0, float boxHeight = 0);
  // A sheet of frameCount frames of frameW x frameH file pixels. The file is taken as
  // named (the scene picks "-x2" itself).
  std::shared_ptr<ImageSheet> newImageSheet(std::string_view path, int frameW, int frameH, int frameCount);
  Sprite* newSprite(Group& parent, FrameSet frames, std::vector<Sequence> sequences);
  // Each file w x h; frames shown one at a time.
  FrameList* newFrameList(Group& parent, const std::vector<std::string>& files, float w, float h);

  // Drops cached textures no object uses any more (the engine calls it once a switch of
  // scenes is complete and the scene left has been purged).
  void releaseUnused();
  size_t cachedTextureCount() const { return textures_.size(); }
  // Every different picture request so far (path, kind and size), for the asset checks.
  const std::set<PictureRequest>& pictureRequests() const { return pictureRequests_; }

  // Engine side.
  void registerSprite(Sprite* sprite);
  void unregisterSprite(Sprite* sprite);
  void updateSprites(int64_t nowUs);  // step 6
  void draw(const class SceneManager* scenes);  // step 7
  Tweens& tweens() { return tweens_; }
  const Screen& screen() const { return screen_; }
  const int64_t& now() const { return now_; }
  Vec2 measureText(const Text& text) const;
  // How the renderer is asked for a text: its font at size x display scale, in pixels.
  TextStyle styleOf(const Text& text) const;
  Renderer& renderer() { return renderer_; }

 private:
  std::shared_ptr<Texture> texture(std::string_view path, bool allowX2);
  void recordRequest(PictureRequest::Kind kind, std::string_view path, float w, float h, int frameCount);
  Renderer& renderer_;
  const AssetLocator& assets_;
  const Screen& screen_;
  const int64_t& now_;
  Tweens& tweens_;
  std::shared_ptr<Group> stage_;
  std::map<std::string, std::weak_ptr<Texture>, std::less<>> textures_;
  std::vector<std::shared_ptr<Texture>> keepAlive_;
  std::vector<Sprite*> sprites_;
  std::set<PictureRequest> pictureRequests_;
};

}  // namespace brunt::engine
