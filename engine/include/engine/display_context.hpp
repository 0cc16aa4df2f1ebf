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
class DecodePool;
struct PendingPicture;

// One quad of a recorded frame, as the renderer will be asked to draw it. It holds its
// texture, so a frame kept for comparison keeps its pictures alive and an equal pointer
// always means the same picture.
struct RecordedQuad {
  std::shared_ptr<Texture> texture;  // null: a filled quad
  float sx, sy, sw, sh;
  Vec2 corners[4];
  Color tint;
  bool operator==(const RecordedQuad& o) const;
};

struct RecordedFrame {
  int width = 0, height = 0;  // output pixels
  Rect clip;                  // output pixels: what shows of the content
  std::vector<RecordedQuad> quads;
};

// What the last present cost (all zero when nothing changed and nothing was drawn).
struct FrameCost {
  bool drawn = false;
  int64_t drawUs = 0, presentUs = 0;
};

// Where an object is placed from: an edge of what the screen shows, or its centre. Pinned
// objects are placed again whenever the screen changes (a resize, fullscreen, another
// display), so touches find them where they are drawn from the next event on.
enum class HEdge { None, Left, Center, Right };
enum class VEdge { None, Top, Center, Bottom };
struct Pin {
  HEdge fromX = HEdge::None;  // None: x is the scene's
  float dx = 0;
  VEdge fromY = VEdge::None;  // None: y is the scene's
  float dy = 0;
};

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

  // Places the object's x and y (in its parent's frame: content units for a scene's view
  // and its layers) at the pin's edges plus offsets, now and after every screen change. A
  // pinned axis belongs to the pin: move the other one, or pin again. Pinning an object
  // again replaces its pin.
  void pin(DisplayObject& object, Pin pin);
  void unpin(const DisplayObject& object);
  // Engine side: after the screen changed.
  void placePinned();


  // The picture cache. A picture stays decoded after the last object showing it is gone, so
  // a retry or a return to the same screen decodes nothing. The engine calls releaseUnused
  // once a switch of scenes is complete and the scene left has been purged: a picture no
  // object has shown for kPictureIdleSwitches switches is dropped, and while the pictures
  // kept weigh more than the bound (decoded bytes, those in use included) the least
  // recently used of the unused ones go first. Pictures in use are never dropped.
  static constexpr size_t kDefaultPictureCacheBytes = size_t{384} << 20;
  static constexpr uint64_t kPictureIdleSwitches = 6;
  void releaseUnused();
  void setPictureCacheBound(size_t bytes) { cacheBoundBytes_ = bytes; }
  size_t pictureCacheBound() const { return cacheBoundBytes_; }
  size_t cachedTextureCount() const { return textures_.size(); }
  size_t cachedTextureBytes() const { return cachedBytes_; }
  // Pictures read from disk so far (a cache hit reads none).
  uint64_t pictureDecodes() const { return decodes_; }
  // Pictures still decoding, or decoded and not yet made into textures.
  size_t picturesPending() const;
  // Every different picture request so far (path, kind and size), for the asset checks.
  const std::set<PictureRequest>& pictureRequests() const { return pictureRequests_; }

  // Engine side.
  void registerSprite(Sprite* sprite);
  void unregisterSprite(Sprite* sprite);
  void updateSprites(int64_t nowUs);  // step 6
  // Step 7 in two halves. record walks the tree into the frame's quads; present hands them
  // to the renderer and presents, but only when they differ from the frame on the output
  // (or `force`, or the output lost its picture). It returns whether it drew.
  // `highlight`, in content units, is ringed above everything (the focused control).
  // Pictures decoded since are made into textures first; a picture the frame shows and
  // that is still decoding is waited for.
  void record(const class SceneManager* scenes, const Rect* highlight = nullptr);
  bool present(bool force = false);
  void draw(const class SceneManager* scenes, const Rect* highlight = nullptr);  // record, then present
  // The window lost its picture (exposed, resized): the next present draws whatever it is.
  void outputLost() { outputStale_ = true; }
  // A still of the last recorded frame, drawn first if it never was (a transition's start).
  std::shared_ptr<Texture> stillOfLastFrame();
  // The last recorded frame as a PNG file (drawn first if it never was).
  bool writeScreenshot(const std::filesystem::path& png);
  const RecordedFrame& recordedFrame() const { return recorded_; }
  const FrameCost& lastFrameCost() const { return lastCost_; }
  uint64_t framesDrawn() const { return framesDrawn_; }
  Tweens& tweens() { return tweens_; }
  const Screen& screen() const { return screen_; }
  const int64_t& now() const { return now_; }
  Vec2 measureText(const Text& text) const;
  // How the renderer is asked for a text: its font at size x display scale, in pixels.
  TextStyle styleOf(const Text& text) const;
  Renderer& renderer() { return renderer_; }

 private:
  // The texture of a picture, or null (a placeholder) when it is missing, unreadable or
  // refused by sizeIsSane. `askedPixels` is the size the game asks for (0: unknown).
  std::shared_ptr<Texture> texture(std::string_view path, bool allowX2, double askedPixels);
  // A picture whose header claims more than 4 times the pixels asked for, or more than
  // kMostPixels, is refused with the one warning a picture gets: decoding it could take
  // gigabytes.
  static constexpr double kMostPixels = 16'000'000;
  // False with the warning; true with the size the file's header claims.
  bool sizeIsSane(const std::filesystem::path& file, std::string_view path, double askedPixels, int& width,
                  int& height);
  // Decoding on the pool: the stand-in (see PendingPicture) goes in the cache at once.
  std::shared_ptr<Texture> decodeApart(const std::filesystem::path& file, std::string_view path, int width,
                                       int height);
  // Makes the texture of a decoded picture (waiting for the decoding when `wait`); false
  // when it is still decoding. A picture that fails gets its warning and leaves the cache.
  bool resolve(PendingPicture& picture, bool wait);
  void resolveReady();
  // The walk of record, then the stand-ins in its quads replaced by what they stand for.
  void walk(const class SceneManager* scenes, const Rect* highlight);
  void showPending();
  void recordRequest(PictureRequest::Kind kind, std::string_view path, float w, float h, int frameCount);
  // The renderer hears of every quad of a frame, clipped to what shows of the content.
  void drawQuads(const RecordedFrame& frame);
  // The last recorded frame drawn apart into a picture of its own (null when the renderer
  // reads its stills back from the output instead, or fails).
  std::shared_ptr<Texture> drawStill();
  Renderer& renderer_;
  const AssetLocator& assets_;
  const Screen& screen_;
  const int64_t& now_;
  Tweens& tweens_;
  std::shared_ptr<Group> stage_;
  struct CachedPicture {
    std::shared_ptr<Texture> texture;
    uint64_t lastUsed = 0;  // the switch count when an object last showed it
    size_t bytes = 0;
  };
  std::map<std::string, CachedPicture, std::less<>> textures_;
  size_t cachedBytes_ = 0;
  size_t cacheBoundBytes_ = kDefaultPictureCacheBytes;
  uint64_t switches_ = 0;
  uint64_t decodes_ = 0;
  std::vector<Sprite*> sprites_;
  std::set<PictureRequest> pictureRequests_;
  RecordedFrame recorded_, onOutput_;
  bool outputStale_ = true;
  FrameCost lastCost_;
  uint64_t framesDrawn_ = 0;
  std::vector<std::pair<std::weak_ptr<DisplayObject>, Pin>> pins_;
  std::vector<std::weak_ptr<PendingPicture>> pending_;
  // Last: it goes first, dropping what is queued and waiting for what runs.
  std::unique_ptr<DecodePool> pool_;
};

}  // namespace brunt::engine
