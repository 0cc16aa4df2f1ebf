// The scene manager. Order of a switch: the new scene's create (if it has no view), a
// still of the old screen, the old scene's exit, the transition, the new scene's enter,
// and the old scene's destroy when it is purged.
#include "engine/scene.hpp"

#include <algorithm>

#include "engine/display_context.hpp"
#include "engine/log.hpp"
#include "engine/time.hpp"

namespace brunt::engine {

void Scene::limitFocusTo(std::initializer_list<DisplayObject*> objects) {
  for (auto& held : focusLimit_) held.reset();
  focusLimitCount_ = 0;
  for (DisplayObject* o : objects) {
    if (o == nullptr) continue;
    if (focusLimitCount_ == kFocusLimit) {
      log::error("limitFocusTo: more than " + std::to_string(kFocusLimit) + " objects; group them");
      break;
    }
    focusLimit_[focusLimitCount_++] = o->weak_from_this();
  }
}

bool Scene::focusAllows(const DisplayObject& object) const {
  if (focusLimitCount_ == 0) return true;
  for (size_t i = 0; i < focusLimitCount_; ++i) {
    const auto limit = focusLimit_[i].lock();
    for (const DisplayObject* o = &object; limit && o != nullptr; o = o->parent()) {
      if (o == limit.get()) return true;
    }
  }
  return false;
}

void Scene::clearFocusDeclarations() {
  backControls_.clear();
  limitFocusTo({});
  hidesCursor_ = false;
}

SceneManager::SceneManager(Group& stage, const int64_t& nowUs) : stage_(stage), now_(nowUs) {}

SceneManager::~SceneManager() {
  // Views go before the scenes that built them; no handler runs at shutdown.
  for (auto& [name, entry] : scenes_) {
    if (entry.view) entry.view->removeSelf();
    entry.view.reset();
  }
}

void SceneManager::registerScene(std::string name, std::unique_ptr<Scene> scene) {
  if (!scene) {
    log::error("registerScene: no scene given for \"" + name + "\"");
    return;
  }
  Entry& e = scenes_[name];
  if (e.scene) {
    if (e.view) {
      log::error("registerScene: \"" + name + "\" is registered and has a view; kept the first one");
      return;
    }
    log::warn("registerScene: \"" + name + "\" registered again; the new one replaces it");
  }
  e.scene = std::move(scene);
}

bool SceneManager::has(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

std::vector<std::string> SceneManager::names() const {
  std::vector<std::string> list;
  list.reserve(scenes_.size());
  for (const auto& [name, entry] : scenes_) list.push_back(name);
  return list;
}

SceneManager::Entry* SceneManager::entryOf(std::string_view name) {
  auto it = scenes_.find(name);
  return it == scenes_.end() ? nullptr : &it->second;
}

Scene* SceneManager::current() const {
  auto it = scenes_.find(current_);
  return it == scenes_.end() ? nullptr : it->second.scene.get();
}

Group* SceneManager::currentView() const { return viewOf(current_); }

Group* SceneManager::viewOf(std::string_view name) const {
  auto it = scenes_.find(name);
  return it == scenes_.end() ? nullptr : it->second.view.get();
}

DisplayObject* SceneManager::findInCurrent(std::string_view name) const {
  Group* view = currentView();
  return view != nullptr ? view->findByName(name) : nullptr;
}

void SceneManager::buildView(Entry& entry, const SceneParams& params, bool hidden) {
  entry.scene->probes().clear();
  entry.scene->clearFocusDeclarations();
  entry.view = std::make_shared<Group>(stage_.display());
  entry.view->isVisible = !hidden;
  stage_.insert(entry.view.get());
  entry.loaded = true;
  entry.scene->create(*entry.view, params);
}

bool SceneManager::gotoScene(std::string_view name, Transition transition, SceneParams params) {
  if (transition_.active) return false;  // one press, one switch
  Entry* next = entryOf(name);
  if (next == nullptr) {
    log::error("gotoScene: no scene is named \"" + std::string(name) + "\"");
    return false;
  }
  if (switching_) {
    // Asked for by a handler of the switch being made: it follows once that one is done.
    if (deferred_) return false;
    deferred_ = Request{std::string(name), transition, std::move(params)};
    return true;
  }
  if (name == current_) {
    log::warn("gotoScene: \"" + current_ + "\" is already the current scene");
    return false;
  }

  switching_ = true;
  previous_ = current_;
  current_ = std::string(name);
  const std::string left = previous_;
  if (!next->view) buildView(*next, params, false);
  // A preloaded view (or one whose exit took it off the stage) comes to the top, shown.
  stage_.insert(next->view.get());
  next->view->isVisible = true;

  const bool animated = transition.effect != Effect::None && transition.timeMs > 0;
  snapshot_.reset();
  if (animated) {
    if (stillSource_) {
      snapshot_ = stillSource_();
    } else if (renderer_ != nullptr) {
      snapshot_ = renderer_->snapshot();
    }
  }
  if (Entry* old = entryOf(left); old != nullptr && old->scene) old->scene->exit();

  transition_.from = left;
  transition_.to = current_;
  transition_.effect = transition.effect;
  pendingEnter_ = current_;
  pendingPurge_ = purge_ ? left : std::string();
  if (animated) {
    transition_.active = true;
    transition_.progress = 0;
    transitionStartUs_ = now_;
    transitionUs_ = msToMicros(transition.timeMs);
    switching_ = false;
  } else {
    finishTransition();
  }
  runDeferred();
  return true;
}

void SceneManager::advance() {
  if (!transition_.active) return;
  const int64_t elapsed = now_ - transitionStartUs_;
  transition_.progress =
      static_cast<float>(std::clamp(static_cast<double>(elapsed) / static_cast<double>(transitionUs_), 0.0, 1.0));
  if (elapsed < transitionUs_) return;
  switching_ = true;
  finishTransition();
  runDeferred();
}

void SceneManager::finishTransition() {
  transition_.active = false;
  transition_.progress = 1;
  snapshot_.reset();
  const std::string entering = std::move(pendingEnter_);
  const std::string purgeName = std::move(pendingPurge_);
  pendingEnter_.clear();
  pendingPurge_.clear();
  // The scene left stays behind the new one, hidden, until it is purged or visited again.
  if (Entry* old = entryOf(transition_.from); old != nullptr && old->view && transition_.from != current_)
    old->view->isVisible = false;
  if (Entry* e = entryOf(entering)) e->scene->enter();
  if (!purgeName.empty() && purgeName != current_) purge(purgeName);
  ++completed_;
  switching_ = false;
}

void SceneManager::runDeferred() {
  if (!deferred_) return;
  Request r = std::move(*deferred_);
  deferred_.reset();
  gotoScene(r.name, r.transition, std::move(r.params));
}

void SceneManager::purge(const std::string& name) {
  Entry* e = entryOf(name);
  if (e == nullptr || !e->view) return;
  e->scene->destroy();
  e->scene->probes().clear();
  e->scene->clearFocusDeclarations();
  std::shared_ptr<Group> view = std::move(e->view);
  e->view.reset();
  // Cancels every tween and listener left in the view; the tree goes with the last owner.
  view->removeSelf();
}

void SceneManager::loadScene(std::string_view name, bool buildView_, SceneParams params) {
  Entry* e = entryOf(name);
  if (e == nullptr) {
    log::error("loadScene: no scene is named \"" + std::string(name) + "\"");
    return;
  }
  e->loaded = true;
  if (!buildView_ || e->view || name == current_) return;
  buildView(*e, params, true);
  // Behind the current view, so it shows nothing until it is switched to.
  if (Group* cur = currentView()) {
    const int below = stage_.indexOf(cur);
    if (below >= 0) stage_.insert(static_cast<size_t>(below), e->view.get());
  }
}

void SceneManager::removeAll() {
  for (auto& [name, entry] : scenes_) {
    if (name == current_) continue;
    purge(name);
    entry.loaded = false;
  }
}

}  // namespace brunt::engine
