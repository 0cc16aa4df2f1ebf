#pragma once
// The keyboard and the pad on screens made for fingers. The live controls of the current
// scene are the objects that show, take touches (a touch or tap listener), are focusable and
// have their centre on screen; they are ordered as one reads: rows from the top, each row
// from the left. A key no scene listener took is handled here:
//
//   Left, Right, Up, Down                     the nearest control that way on the screen, by
//                                             the controls' rectangles: one level with the
//                                             highlighted one (overlapping it across the
//                                             arrow) before any other, then the nearest
//                                             edge, then the one most in line; nothing that
//                                             way keeps the highlight where it is
//   Return, Space                             a tap on the highlighted control, at its centre,
//                                             delivered like a finger's, so the control's
//                                             own conditions decide; on a screen without
//                                             controls, a tap in the middle of the screen
//   Escape                                    a tap on the scene's back control (Scene::
//                                             setBackControls), where it has one that shows
//
// The pad reaches it through pad::keyboardFor (the d-pad, south, east).
//
// The highlight shows only once one of these keys was used, and goes again at the next
// touch of the mouse or a finger and at every change of scene: touch play looks as ever.
// The first key of a screen shows the highlight on its first control without acting.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/display.hpp"
#include "engine/input_events.hpp"
#include "engine/screen.hpp"

namespace brunt::engine {

class Input;
class SceneManager;

// Names of the pad's buttons and directions as key names (KeyEvent::keyName).
namespace pad {
inline constexpr std::string_view kSouth = "PadSouth", kEast = "PadEast", kWest = "PadWest", kNorth = "PadNorth";
inline constexpr std::string_view kStart = "PadStart", kBack = "PadBack";
inline constexpr std::string_view kLeftShoulder = "PadLeftShoulder", kRightShoulder = "PadRightShoulder";
inline constexpr std::string_view kUp = "PadUp", kDown = "PadDown", kLeft = "PadLeft", kRight = "PadRight";
// A pad's key that no listener took is offered again as the keyboard's key it stands for,
// so a screen that answers the keyboard answers the pad too: the d-pad and the stick are
// the arrows, south is Space (jump, or press), east is Escape (back), Start is P (pause).
// Empty for the others.
std::string_view keyboardFor(std::string_view padKey);
}  // namespace pad

class Focus {
 public:
  Focus(Input& input, SceneManager& scenes, const Screen& screen);

  // A key no listener took (the engine's input calls it). Returns whether it was one of
  // the keys above.
  bool onKey(const KeyEvent& key);
  // A touch of the mouse or a finger: the highlight goes.
  void onPointer() { shown_ = false; }

  // Whether the highlight shows now (a new screen starts without).
  bool shown() {
    sync();
    return shown_;
  }
  // The highlighted control while the highlight shows; null otherwise.
  DisplayObject* focused();
  // The ring to draw around it, in content units; null when nothing shows.
  const Rect* highlight();
  // Shows the highlight on that control (a screen that puts it where the player was);
  // false, and nothing changes, when it is no live control now.
  bool showOn(DisplayObject& control);
  // The live controls now, in reading order.
  const std::vector<DisplayObject*>& controls();

 private:
  enum class Move { Left, Right, Up, Down };
  // The index of the rectangle an arrow reaches from rects[from], if any.
  static std::optional<size_t> nearestToward(const std::vector<Rect>& rects, size_t from, Move m);
  bool sync();  // false when there is no scene to navigate (none, or a transition runs)
  void collect(DisplayObject& o);
  void order();
  bool live(const DisplayObject& o) const;
  void move(Move m);
  void press(DisplayObject* target);
  Input& input_;
  SceneManager& scenes_;
  const Screen& screen_;
  std::vector<DisplayObject*> controls_;
  std::vector<Rect> bounds_;  // of controls_, same order
  std::vector<int> rows_;     // the row of each, counted from the top
  std::vector<size_t> scratch_;  // buffers of order()
  std::vector<DisplayObject*> sortedControls_;
  std::vector<Rect> sortedBounds_;
  std::vector<int> sortedRows_;
  std::weak_ptr<DisplayObject> target_;
  uint64_t switches_ = 0;
  const Group* view_ = nullptr;
  bool shown_ = false;
  Rect ring_{};
};

}  // namespace brunt::engine
