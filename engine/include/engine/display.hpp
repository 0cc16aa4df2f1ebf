#pragma once
// The display tree. Groups own their children (shared ownership inside the tree, weak
// references everywhere else: tweens, timers and the input walk hold std::weak_ptr, so a
// scene torn down mid-tween cannot crash the game).
//
// An object's (x, y) is where its anchor point sits in its parent's coordinates; scale and
// rotation (degrees, clockwise) turn about the anchor. anchorX/anchorY are fractions of the
// object's own size, 0.5 by default (the centre); 0, 0 is the top-left corner. Groups have
// no size of their own: their anchor is their origin.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.hpp"
#include "engine/input_events.hpp"

namespace brunt::engine {

class Display;
class Group;
struct Texture;

using ListenerId = uint64_t;
using TouchHandler = std::function<bool(const TouchEvent&)>;  // true claims the touch
using TapHandler = std::function<bool(const TapEvent&)>;

enum class ObjectKind { Group, Image, Rect, Text, Sprite, FrameList };

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  virtual ~DisplayObject();
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  ObjectKind kind() const { return kind_; }

  float x = 0, y = 0;
  float xScale = 1, yScale = 1;  // a negative scale mirrors
  float rotation = 0;            // degrees, clockwise
  float alpha = 1;               // opacity 0..1; 0 takes no touches
  bool isVisible = true;         // invisible objects are not drawn and take no touches
  float anchorX = 0.5f, anchorY = 0.5f;
  std::string name;
  // Whether the keyboard's highlight may stop on it when it listens to touches. Controls
  // are; an object of the game world that happens to listen (a car to blow up) is not.
  bool focusable = true;

  // Size in the object's own units, before scaling (a group: its children's bounds).
  virtual float width() const { return 0; }
  virtual float height() const { return 0; }
  void translate(float dx, float dy) { x += dx; y += dy; }
  void scale(float sx, float sy) { xScale *= sx; yScale *= sy; }

  Group* parent() const { return parent_; }
  bool isInTree() const { return parent_ != nullptr; }

  // Local-to-parent and local-to-content maps. The local frame has its origin at the
  // object's top-left corner (for a group: the group's origin).
  Affine localTransform() const;
  Affine contentTransform() const;
  Vec2 localToContent(Vec2 p) const { return contentTransform().apply(p); }
  Vec2 contentToLocal(Vec2 p) const { return contentTransform().inverse().apply(p); }
  // Axis-aligned bounds of the object (and, for a group, of its whole subtree) in content
  // coordinates.
  virtual Rect contentBounds() const;

  // Detaches the object from its parent. Its tweens and listeners are cancelled and its
  // subtree is destroyed unless someone else still holds it.
  void removeSelf();

  // Listeners on this object. Touch listeners get every phase of a touch that starts on or
  // passes over the object; tap listeners a touch that ended on the object it began on.
  ListenerId addTouchListener(TouchHandler handler);
  ListenerId addTapListener(TapHandler handler);
  void removeListener(ListenerId id);
  void removeAllListeners();
  bool hasTouchListeners() const;
  bool hasTapListeners() const;

  // Engine side: called by the input walk.
  bool dispatchTouch(const TouchEvent& e);
  bool dispatchTap(const TapEvent& e);
  // Whether the point (content coordinates) lies on this object (not for groups).
  virtual bool hitTest(Vec2 contentPoint) const;

  Display& display() const { return *display_; }

 protected:
  DisplayObject(Display& display, ObjectKind kind) : display_(&display), kind_(kind) {}
  virtual void onRemoved();  // cancels tweens and listeners; groups recurse

 private:
  friend class Group;
  struct Listener {
    ListenerId id;
    TouchHandler touch;
    TapHandler tap;
    bool dead = false;  // removed while a dispatch runs; swept after it
  };
  template <class Event, class Handler>
  bool dispatch(const Event& e, Handler Listener::*which);
  void sweepListeners();
  Display* display_;
  ObjectKind kind_;
  Group* parent_ = nullptr;
  // Held by pointer so that a listener added while another runs cannot move the running one.
  std::vector<std::unique_ptr<Listener>> listeners_;
  int dispatchDepth_ = 0;
};

class Group : public DisplayObject {
 public:
  explicit Group(Display& display) : DisplayObject(display, ObjectKind::Group) { anchorX = anchorY = 0; }
  ~Group() override;

  size_t numChildren() const { return children_.size(); }
  DisplayObject* child(size_t index) const;  // 0 is drawn first (bottom)
  // Moves an object (from wherever it is) to the top of this group, or to an index.
  void insert(DisplayObject* object);
  void insert(size_t index, DisplayObject* object);
  // Removes a child; same as child->removeSelf().
  void remove(DisplayObject* object);
  void removeAll();
  int indexOf(const DisplayObject* object) const;  // -1 if not a child

  // Depth-first search of the subtree by name, topmost-drawn first.
  DisplayObject* findByName(std::string_view name) const;

  // Bounds of the visible children in the group's own frame (before its scale and
  // rotation); an empty group is a point at its origin.
  Rect localBounds() const;
  float width() const override { return localBounds().width(); }
  float height() const override { return localBounds().height(); }
  Rect contentBounds() const override;
  bool hitTest(Vec2) const override { return false; }

  const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

 protected:
  void onRemoved() override;

 private:
  friend class DisplayObject;
  friend class Display;
  void adopt(std::shared_ptr<DisplayObject> object, size_t index);
  // Takes a child out of the list without cancelling anything (a move or a removal).
  std::shared_ptr<DisplayObject> detach(DisplayObject* object);
  std::vector<std::shared_ptr<DisplayObject>> children_;
};

// A picture from a file at a given size in content units.
class Image : public DisplayObject {
 public:
  Image(Display& display, std::string path, float w, float h, std::shared_ptr<Texture> texture);
  float width() const override { return w_; }
  float height() const override { return h_; }
  void setSize(float w, float h) { w_ = w; h_ = h; }
  const std::string& path() const { return path_; }
  const Texture* texture() const { return texture_.get(); }  // null: draw a placeholder
  const std::shared_ptr<Texture>& sharedTexture() const { return texture_; }

 private:
  std::string path_;
  float w_, h_;
  std::shared_ptr<Texture> texture_;
};

class RectShape : public DisplayObject {
 public:
  RectShape(Display& display, float w, float h) : DisplayObject(display, ObjectKind::Rect), w_(w), h_(h) {}
  float width() const override { return w_; }
  float height() const override { return h_; }
  void setSize(float w, float h) { w_ = w; h_ = h; }
  Color fill{1, 1, 1, 1};
  Color stroke{0, 0, 0, 0};
  float strokeWidth = 0;

 private:
  float w_, h_;
};

enum class TextAlign { Left, Center, Right };

// A text in one of the game's named fonts ("Umbrage", "FrancoisOne", "PixelSix"). With a
// box width the text wraps inside it; without one it is a single line.
class Text : public DisplayObject {
 public:
  Text(Display& display, std::string text, std::string font, float size, float boxWidth, float boxHeight);
  void setText(std::string_view text);
  const std::string& text() const { return text_; }
  const std::string& font() const { return font_; }
  float fontSize() const { return size_; }
  float boxWidth() const { return boxW_; }
  float boxHeight() const { return boxH_; }
  Color color{0, 0, 0, 1};
  TextAlign align = TextAlign::Left;
  float width() const override;
  float height() const override;
  // Rendering cache, managed by the draw pass.
  mutable std::shared_ptr<Texture> cache;
  mutable std::string cacheKey;
  // Bumped on every change of the text, so caches know when to render again.
  uint64_t revision() const { return revision_; }
  // Engine side: whether `cache` is out of date (text, colour, alignment or display scale
  // changed since it was rendered), and noting that it was rendered now.
  bool cacheIsStale(float displayScale) const;
  void markCached(float displayScale) const;

 private:
  friend class Display;
  std::string text_, font_;
  float size_, boxW_, boxH_;
  uint64_t revision_ = 1;
  // Measured size (content units) and what it was measured for.
  mutable Vec2 measured_{};
  mutable uint64_t measuredRevision_ = 0;
  mutable float measuredScale_ = 0;
  // What the rendered cache was made from (compared every frame without building a key).
  mutable uint64_t cacheRevision_ = 0;
  mutable float cacheScale_ = 0;
  mutable Color cacheColor_{};
  mutable TextAlign cacheAlign_ = TextAlign::Left;
};

}  // namespace brunt::engine
