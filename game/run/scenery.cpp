/*
 * Places a course's sky and scenery rings once at setup, then scrolls the rings each time the
 * background is updated. Building stores every picture with a pointer to its ring's table entry,
 * and scrolling reads both back, so the build has to come first and the course table must outlive
 * the run.
 */
#include "game/run/scenery.hpp"

#include <string>

#include "game/common/scene_builder.hpp"
#include "game/run/run_context.hpp"

namespace brunt::game {

void buildScenery(RunContext& ctx) {
  const CourseTable& c = ctx.course;
  const auto& screen = ctx.engine.screen();
  const std::string folder(c.sceneryFolder);
  ctx.scenery.sky = SceneBuilder(ctx.engine, *ctx.view)
                        .image("sky", folder + "backSky.png", 720, 384, {.x = screen.centerX(), .y = screen.centerY()});

  SceneBuilder place(ctx.engine, *ctx.backLayer);
  Scenery& s = ctx.scenery;
  s.ringCount = c.scenery.size();
  for (size_t r = 0; r < c.scenery.size(); ++r) {
    const SceneryRing& ring = c.scenery[r];
    SceneryRingPictures& placed = s.rings[r];
    placed.look = &ring;
    placed.count = ring.pictures.size();
    const bool bottomLeft = ring.anchor == RingAnchor::BottomLeft;
    for (size_t i = 0; i < ring.pictures.size(); ++i) {
      const RingPicture& p = ring.pictures[i];
      engine::Image* img =
          place.image("", folder + std::string(p.file), p.w, p.h,
                      {.x = p.x, .y = p.y, .anchorX = bottomLeft ? 0.f : 0.5f, .anchorY = bottomLeft ? 1.f : 0.5f});
      // A hidden picture still joins the ring and scrolls with it, so it is in position when a
      // swap shows it.
      if (p.hidden) img->isVisible = false;
      placed.pictures[i] = img;
    }
  }
}

namespace {

void scrollRing(const SceneryRingPictures& placed, float v, bool midWallBroken) {
  const SceneryRing& ring = *placed.look;
  // At speed 30 a divisor of 3 moves the ring 10 a frame; the divisor must not be zero.
  const float step = v / ring.divisor;
  for (size_t i = 0; i < placed.count; ++i) {
    const RingPicture& p = ring.pictures[i];
    engine::Image* pic = placed.pictures[i];
    pic->x -= step;
    if (!(pic->x < p.goneAt)) continue;
    const engine::Image* follows = placed.pictures[static_cast<size_t>(p.follows)];
    float x = follows->x + follows->width();
    // Pictures move in index order, so a followed picture with a higher index has not taken this
    // frame's step yet.
    if (p.lagsOneStep) x -= step;
    pic->x = x + p.gap;
    if (ring.swapsPairsAtMidWall && midWallBroken) {
      // After the middle wall the skyline turns into the other set, piece by piece.
      const size_t pair = i / 2;
      // Recycling picture 4 or 5 gives pair 2: 4 is hidden, 5 shown. Repeating it changes nothing.
      placed.pictures[pair * 2]->isVisible = false;
      placed.pictures[pair * 2 + 1]->isVisible = true;
    }
  }
}

}  // namespace

void updateBackgrounds(RunContext& ctx) {
  const float v = static_cast<float>(ctx.state.runSpeed);
  const Scenery& s = ctx.scenery;
  for (size_t r = 0; r < s.ringCount; ++r) scrollRing(s.rings[r], v, ctx.pools.wall.destroyed);
}

}  // namespace brunt::game
