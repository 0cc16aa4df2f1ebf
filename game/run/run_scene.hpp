#pragma once
// One course as a scene. The scene object lives for the whole program; everything its
// create builds lives in one RunContext, made anew on every visit, so a retry never
// inherits anything from the run before.
#include <memory>

#include "engine/scene.hpp"
#include "game/game.hpp"
#include "game/run/course_table.hpp"
#include "game/run/run_input.hpp"

namespace brunt::game {

struct RunContext;

// The visit of one run, shared by the course scenes and the tutorial. createRun builds the
// context and its probes; enterRun starts the music and the listeners (with the course's
// own frame step, or the run's `update`); exitRun removes them, takes a used item out of
// the game data, saves and tears the view down.
std::unique_ptr<RunContext> createRun(engine::Engine& engine, Shared& shared, const CourseTable& course,
                                      engine::Group& view, engine::ProbeSet& probes);
RunListeners enterRun(RunContext& ctx, std::function<void()> frameStep = {});
void exitRun(RunContext& ctx, RunListeners* listeners);

class RunScene final : public engine::Scene {
 public:
  RunScene(engine::Engine& engine, Shared& shared, const CourseTable& course);
  ~RunScene() override;

  void create(engine::Group& view, const engine::SceneParams& params) override;
  void enter() override;
  void exit() override;
  void destroy() override;

  RunContext* context() const { return ctx_.get(); }
  const CourseTable& course() const { return course_; }

 private:
  engine::Engine& engine_;
  Shared& shared_;
  const CourseTable& course_;
  std::unique_ptr<RunContext> ctx_;
  RunListeners listeners_;
  bool entered_ = false;
};

}  // namespace brunt::game
