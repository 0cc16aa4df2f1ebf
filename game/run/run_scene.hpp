#pragma once
// One course as a scene. The scene object lives for the whole program; everything its
// create builds lives in one RunContext, the values of the visit, made anew on every visit,
// so a retry never inherits anything from the run before. The tutorial is the same scene
// with a frame step of its own.
#include <memory>

#include "engine/scene.hpp"
#include "game/common/scene_template.hpp"
#include "game/game.hpp"
#include "game/run/course_table.hpp"
#include "game/run/run_context.hpp"

namespace brunt::game {

class RunScene : public SceneTemplate<RunContext> {
 public:
  RunScene(std::shared_ptr<Shared> shared, const CourseTable& course);

  // Builds the run; the newspaper's Menu and Next are what Escape presses.
  void create(engine::Group& view, const engine::SceneParams& params) override;
  // Starts the music and the listeners, with the course's frame step.
  void entered() override;
  // Takes a used item out of the game data and saves; the visit's end then stops the
  // listeners and the dash and tears the view down.
  void exited() override;

  RunContext* context() const { return v_.get(); }
  const CourseTable& course() const { return course_; }

 protected:
  // The run of this visit: its values, its view and its probes.
  RunContext& buildRun(engine::Group& view);
  // What one frame of the run does before the camera follows (the run's `update`).
  virtual void frameStep();

 private:
  const CourseTable& course_;
};

}  // namespace brunt::game
