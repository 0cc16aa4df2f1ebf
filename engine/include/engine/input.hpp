#pragma once
// Touches, taps, keys and window events. Events are queued by the backend (or the
// headless harness) and dispatched at the start of the next tick, one by one, in arrival
// order. A touch goes to the objects under its point from the topmost down, then to the
// screen-wide listeners; a listener that returns true claims it and ends the walk.
// Invisible objects and objects at opacity 0 take no touches. A key goes to the key
// listeners in the order they were added until one takes it; a game controller's key that
// none takes is offered again as the keyboard's key it stands for (engine/focus.hpp); what
// is left goes to the engine's focus navigation.
#include <functional>
#include <memory>
#include <vector>

#include "engine/display.hpp"
#include "engine/input_events.hpp"

namespace brunt::engine {

using KeyHandler = std::function<bool(const KeyEvent&)>;

// What the player used last: the screens word their prompts for it ("TAP", "CLICK",
// "PRESS ENTER", "PRESS A"). The mouse is touch 0, a finger any other touch, a key whose
// name starts with "Pad" a game controller's.
enum class InputDevice { Touch, Mouse, Keyboard, Pad };
using SystemHandler = std::function<void(SystemEvent)>;

class Input {
 public:
  Input();

  // Queueing side (backend, harness). Coordinates are content coordinates.
  void queueTouch(TouchPhase phase, int id, float x, float y);
  void queueKey(const KeyEvent& key);
  void queueSystem(SystemEvent event);
  bool hasQueued() const { return !queue_.empty(); }
  // Told of every event as it is queued, whoever queues it (the window, the harness, the
  // bot): what a recording of the player's input is made from. Empty: nobody listens.
  struct Observer {
    std::function<void(TouchPhase, int, float, float)> touch;
    std::function<void(const KeyEvent&)> key;
    std::function<void(SystemEvent)> system;
  };
  void setObserver(Observer observer) { observer_ = std::move(observer); }

  // Listener side (scenes).
  ListenerId addScreenTouchListener(TouchHandler handler);
  ListenerId addKeyListener(KeyHandler handler);
  ListenerId addSystemListener(SystemHandler handler);
  void removeListener(ListenerId id);
  void removeAllListeners();

  // The engine's own handlers: a key no listener took (keyboard navigation), and a touch of
  // the mouse or a finger arriving from the queue.
  void setUnclaimedKeyHandler(KeyHandler handler) { unclaimedKey_ = std::move(handler); }
  void setPointerHook(std::function<void()> hook) { pointerHook_ = std::move(hook); }
  // A tap at a point, dispatched now as a finger's touch-down and touch-up there would be:
  // the same objects, listeners and conditions. Its id is a finger's that is not down
  // (touch 0 when multitouch is off). It does not count as a pointer.
  void tapAt(Group& root, Vec2 point);

  // The device of the last event dispatched; the backend's guess before any (a window
  // without a touch screen starts on the mouse).
  InputDevice lastDevice() const { return lastDevice_; }
  void setLastDevice(InputDevice device) { lastDevice_ = device; }

  // When off, only touch 0 (the mouse or first finger) is delivered.
  void setMultitouch(bool on) { multitouch_ = on; }
  bool multitouch() const { return multitouch_; }

  // Engine side: step 1 of the tick. `root` is the stage.
  void dispatchQueued(Group& root);
  // True once a QuitRequested event was dispatched (the window's close button).
  bool quitRequested() const { return quitRequested_; }

 private:
  struct Queued {
    enum class Kind { Touch, Key, System } kind;
    TouchPhase phase;
    int id;
    float x, y;
    KeyEvent key;
    SystemEvent system;
  };
  struct Active {  // a finger that is down
    int id;
    float xStart, yStart;
    std::weak_ptr<DisplayObject> beganOn;  // the topmost tap-listening object it began on
  };
  struct ScreenListener {
    ListenerId id;
    TouchHandler touch;
    KeyHandler key;
    SystemHandler system;
    bool dead = false;
  };
  void dispatchTouch(Group& root, const Queued& q);
  void dispatchKey(const KeyEvent& key);
  bool offerKey(const KeyEvent& key);  // to the listeners; true when one took it
  void dispatchSystem(SystemEvent event);
  void sweep();
  Active& activeFor(int id, float x, float y);
  void forget(int id);
  // Plain vectors that keep their capacity: touches during a run allocate nothing.
  std::vector<Queued> queue_;
  std::vector<Active> active_;
  // Held by pointer so a listener added while another runs cannot move the running one.
  std::vector<std::unique_ptr<ScreenListener>> listeners_;
  std::vector<std::shared_ptr<DisplayObject>> hits_;  // scratch of the walk
  ListenerId nextId_ = 1;
  int dispatchDepth_ = 0;
  Observer observer_;
  bool multitouch_ = false;
  InputDevice lastDevice_ = InputDevice::Touch;
  bool quitRequested_ = false;
  KeyHandler unclaimedKey_;
  std::function<void()> pointerHook_;
};

}  // namespace brunt::engine
