// The loading relay: shows a still picture, preloads the scene named by its parameter
// `city` (any scene name: the world map sends "story" too) and fades to it 200 ms later.
#include <memory>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "game/boot/boot_scenes.hpp"
#include "game/boot/relay_picture.hpp"
#include "game/common/scene_template.hpp"

namespace brunt::game {

namespace {

constexpr int kHoldMs = 200;
constexpr int kFadeMs = 300;
constexpr int kBackFadeMs = 300;

}  // namespace

class LoadingScene : public SceneTemplate<> {
 public:
  using SceneTemplate::SceneTemplate;

  void create(engine::Group& view, const engine::SceneParams& params) override {
    startVisit(view);
    auto it = params.find("city");
    city_ = it == params.end() ? std::string() : it->second;
    showRelayPicture(shared_->engine, view);
    probes().add("city", [this] { return engine::ProbeValue(city_); });
  }

  void entered() override {
    auto& scenes = shared_->engine.scenes();
    if (city_.empty() || city_ == "loading" || !scenes.has(city_)) {
      // Nowhere to go: back where the player came from rather than stuck on a picture.
      engine::log::error("loading: no scene \"" + city_ + "\" to show; back to \"" + scenes.previousName() + "\"");
      target_ = scenes.previousName();
    } else {
      target_ = city_;
      scenes.loadScene(city_, false);
    }
    v_->visit.timers().add(kHoldMs, [this] {
      v_->visit.leave(target_, {engine::Effect::Fade, target_ == city_ ? kFadeMs : kBackFadeMs});
    });
  }


 private:
  std::string city_, target_;
};

template std::unique_ptr<engine::Scene> newScene<LoadingScene>(std::shared_ptr<Shared>);

}  // namespace brunt::game
