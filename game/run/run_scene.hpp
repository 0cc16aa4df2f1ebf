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
