#pragma once
// Scenes and the scene manager. A scene object lives for the whole program (its module
// values); its view is built by create on every visit after a purge.
//
// Order of a switch: new scene's create (if it has no view), old scene's exit, the
// transition, new scene's enter, old scene's destroy when it is purged. A switch asked
// for while a transition runs is ignored. An unknown scene name is logged and changes
// nothing.
#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display.hpp"
#include "engine/probes.hpp"

namespace brunt::engine {

using SceneParams = std::map<std::string, std::string, std::less<>>;

enum class Effect { None, Fade, SlideUp, SlideDown };

struct Transition {
  Effect effect = Effect::None;
  int timeMs = 0;
};

class Scene {
 public:
  virtual ~Scene() = default;
  virtual void create(Group& view, const SceneParams& params) = 0;
  virtual void enter() {}
  virtual void exit() {}
  virtual void destroy() {}
  // Probes offered while the scene has a view; cleared by the manager before create and
  // after destroy.
  ProbeSet& probes() { return probes_; }

  // For the keyboard and the pad (engine/focus.hpp), declared in create and cleared before
  // every create, like the probes:
  // the controls Escape and the pad's east button press, by name; the first that shows
  // and takes touches is pressed (a back button, a menu or pause button);
  void setBackControls(std::vector<std::string> names) { backControls_ = std::move(names); }
  const std::vector<std::string>& backControls() const { return backControls_; }
  // while not empty, the highlight moves among these objects (and what is inside them)
  // only: a dialog over the screen. Empty again: the whole screen. Up to kFocusLimit
  // objects (a group counts as one), kept without allocating, as a run's pause does.
  static constexpr size_t kFocusLimit = 8;
  void limitFocusTo(std::initializer_list<DisplayObject*> objects);
  bool focusAllows(const DisplayObject& object) const;
  void clearFocusDeclarations();
  // While on, the mouse cursor hides when it keeps still (a run or a mini-game plays); the
  // menus leave it off, so the cursor always shows there. Off again on every visit.
  void setHidesCursor(bool on) { hidesCursor_ = on; }
  bool hidesCursor() const { return hidesCursor_; }

 private:
  ProbeSet probes_;
  std::vector<std::string> backControls_;
  std::array<std::weak_ptr<DisplayObject>, kFocusLimit> focusLimit_;
  size_t focusLimitCount_ = 0;
  bool hidesCursor_ = false;
};

class Renderer;

class SceneManager {
 public:
  SceneManager(Group& stage, const int64_t& nowUs);
  ~SceneManager();

  void registerScene(std::string name, std::unique_ptr<Scene> scene);
  bool has(std::string_view name) const;
  // The names of every registered scene, sorted.
  std::vector<std::string> names() const;

  // Returns false when ignored (unknown name, the current scene, or a transition is
  // running). Asked for from inside a scene handler while a switch is being made, the
  // switch is made right after this one.
  bool gotoScene(std::string_view name, Transition transition = {}, SceneParams params = {});
  // The scene switched to last (current from the moment of the switch) and the one before.
  const std::string& currentName() const { return current_; }
  const std::string& previousName() const { return previous_; }
  Scene* current() const;
  Group* currentView() const;
  Group* viewOf(std::string_view name) const;  // null when the scene has no view
  bool inTransition() const { return transition_.active; }
  // How many switches have been completed (entered, and the scene left purged).
  uint64_t completedSwitches() const { return completed_; }

  // Preload: with buildView the view is created hidden behind the current one; without,
  // only the module is marked loaded and its view is built on entry.
  void loadScene(std::string_view name, bool buildView, SceneParams params = {});
  // Unloads every scene except the current one (their views are purged).
  void removeAll();
  void setPurgeOnSceneChange(bool on) { purge_ = on; }

  // Looks a named object up in the current scene's view.
  DisplayObject* findInCurrent(std::string_view name) const;

  // Engine side: advances a running transition (called in step 5, with the tweens).
  void advance();
  // The renderer lets a transition show a still of the old screen.
  void setRenderer(Renderer* renderer) { renderer_ = renderer; }
  // Or whoever keeps the frames (the display, which may have to draw the last one first).
  void setStillSource(std::function<std::shared_ptr<Texture>()> source) { stillSource_ = std::move(source); }
  // Drawing state of the running transition, for the draw pass.
  struct TransitionState {
    bool active = false;
    Effect effect = Effect::None;
    float progress = 1;  // 0..1
    std::string from, to;
  };
  const TransitionState& transitionState() const { return transition_; }
  std::shared_ptr<Texture> snapshot() const { return snapshot_; }

 private:
  struct Entry {
    std::unique_ptr<Scene> scene;
    std::shared_ptr<Group> view;
    bool loaded = false;
  };
  struct Request {
    std::string name;
    Transition transition;
    SceneParams params;
  };
  Entry* entryOf(std::string_view name);
  void buildView(Entry& entry, const SceneParams& params, bool hidden);
  void purge(const std::string& name);
  void finishTransition();
  void runDeferred();
  Group& stage_;
  const int64_t& now_;
  std::map<std::string, Entry, std::less<>> scenes_;
  std::string current_, previous_;
  bool purge_ = false;
  TransitionState transition_;
  int64_t transitionStartUs_ = 0, transitionUs_ = 0;
  std::string pendingEnter_, pendingPurge_;
  std::shared_ptr<Texture> snapshot_;
  Renderer* renderer_ = nullptr;
  std::function<std::shared_ptr<Texture>()> stillSource_;
  bool switching_ = false;            // inside the handlers of a switch
  std::optional<Request> deferred_;   // a switch asked for meanwhile
  uint64_t completed_ = 0;
};

}  // namespace brunt::engine
