/*
 * Creates the pictures behind the road for the current course and scrolls them as the run goes on.
 * buildScenery has to run first: it stores the picture pointers in ctx.scenery, and
 * updateBackgrounds then shifts the rings left by the run speed divided by a divisor for each
 * layer. Both choose by course id, so a course may only update rings that it has built. A picture
 * that has left the screen is placed behind its predecessor in the ring, and the order of the
 * updates decides whether that predecessor has already moved in this frame.
 */
#include "game/run/scenery.hpp"

#include <string>

#include "game/run/run_context.hpp"

namespace brunt::game {

namespace {

using engine::Image;

// Ring pictures placed by their bottom-left corner (the far layers) keep that anchor, so
// x is their left edge; the others are centred.
Image* leftBottomImage(RunContext& ctx, const std::string& path, float w, float h, float left, float bottom) {
  Image* img = ctx.engine.display().newImage(*ctx.backLayer, path, w, h);
  img->anchorX = 0;
  // The bottom anchor lets pictures of different heights share one base line: Montreal's far
  // tiles, 203 and 196 high, both stand on y = 210.
  img->anchorY = 1;
  img->x = left;
  img->y = bottom;
  return img;
}

Image* centredImage(RunContext& ctx, const std::string& path, float w, float h, float x, float y) {
  Image* img = ctx.engine.display().newImage(*ctx.backLayer, path, w, h);
  img->x = x;
  img->y = y;
  return img;
}

// The two parts are joined as they are, so sceneryFolder has to end with its own separator.
std::string path(const CourseTable& c, const char* file) { return std::string(c.sceneryFolder) + file; }

void buildRoad66(RunContext& ctx) {
  const CourseTable& c = ctx.course;
  Scenery& s = ctx.scenery;
  const char* hills[2] = {"backgroundRoad66Montagnes_1.png", "backgroundRoad66Montagnes_2.png"};
  // Neighbours overlap by 3 pixels to hide the seam: the left edges start at -100, 568, 1236 and
  // 1904.
  for (int i = 0; i < 4; ++i) s.far[i] = leftBottomImage(ctx, path(c, hills[i % 2]), 671, 90, -100.f + static_cast<float>(i) * (671 - 3), 225);
  const char* ground[2] = {"backgroundSol_1.png", "backgroundSol_2.png"};
  for (int i = 0; i < 4; ++i) s.ground[i] = centredImage(ctx, path(c, ground[i % 2]), 671, 139, 0.f + static_cast<float>(i) * (671 - 4), 245);
  s.roadside[0] = centredImage(ctx, path(c, "road66batiment1.png"), 229, 218, 300, 205);
  // Distances run from centre to centre: 300 + 229 + 1000 = 1529 here, then 1529 + 394 + 1000 =
  // 2923 for the poster.
  s.roadside[1] = centredImage(ctx, path(c, "road66batiment2.png"), 394, 170, 300 + 229 + 1000, 225);
  s.roadside[2] = centredImage(ctx, path(c, "afficheRoad66.png"), 32, 97, s.roadside[1]->x + 394 + 1000, 270);
}

struct Pic {
  const char* file;
  float w, h, y;
};

// Montreal and Paris: three pairs; the first of each shown, the second hidden until the
// mid-course wall is broken.
void buildPairs(RunContext& ctx, const Pic (&pics)[6], float gapAB2, float gapAB5, float gapBC) {
  const CourseTable& c = ctx.course;
  auto& b = ctx.scenery.buildings;
  b[0] = centredImage(ctx, path(c, pics[0].file), pics[0].w, pics[0].h, 0, pics[0].y);
  b[1] = centredImage(ctx, path(c, pics[1].file), pics[1].w, pics[1].h, 0, pics[1].y);
  // Both pictures of the second pair are measured from b[0]. In Montreal they start at 462 + 500 =
  // 962 and 462 + 490 = 952; the third pair shares one x, 962 + 866 + 150 = 1978.
  b[2] = centredImage(ctx, path(c, pics[2].file), pics[2].w, pics[2].h, b[0]->x + pics[0].w + gapAB2, pics[2].y);
  b[3] = centredImage(ctx, path(c, pics[3].file), pics[3].w, pics[3].h, b[0]->x + pics[0].w + gapAB5, pics[3].y);
  float cx = b[2]->x + pics[2].w + gapBC;
  b[4] = centredImage(ctx, path(c, pics[4].file), pics[4].w, pics[4].h, cx, pics[4].y);
  b[5] = centredImage(ctx, path(c, pics[5].file), pics[5].w, pics[5].h, cx, pics[5].y);
  // Hidden pictures stay in the ring and keep scrolling, so bringing in the second set is only a
  // change of visibility.
  for (int i = 1; i < 6; i += 2) b[i]->isVisible = false;
}

void buildCity(RunContext& ctx) {
  const CourseTable& c = ctx.course;
  Scenery& s = ctx.scenery;
  if (c.id == CourseId::Paris) {
    const char* far[2] = {"background.png", "background_2.png"};
    for (int i = 0; i < 4; ++i) s.far[i] = leftBottomImage(ctx, path(c, far[i % 2]), 671, 293, -100.f + static_cast<float>(i) * (671 - 10), 210);
  } else {
    // The endless course takes this branch too, so its scenery folder must hold files with these
    // names.
    const Pic far[2] = {{"backMontreal_2.png", 639, 203, 0}, {"backMontreal_1.png", 639, 196, 0}};
    for (int i = 0; i < 4; ++i)
      s.far[i] = leftBottomImage(ctx, path(c, far[i % 2].file), far[i % 2].w, far[i % 2].h, -100.f + static_cast<float>(i) * (639 - 10), 210);
  }
  for (int i = 0; i < 3; ++i) s.wall[i] = centredImage(ctx, path(c, "wall2.png"), 506, 174, 0.f + static_cast<float>(i) * 506, 295);
}

}  // namespace

void buildScenery(RunContext& ctx) {
  const CourseTable& c = ctx.course;
  auto& screen = ctx.engine.screen();
  ctx.scenery.sky = ctx.engine.display().newImage(*ctx.view, path(c, "backSky.png"), 720, 384);
  ctx.scenery.sky->x = screen.centerX();
  ctx.scenery.sky->y = screen.centerY();
  ctx.scenery.sky->name = "sky";

  switch (c.id) {
    case CourseId::Road66:
      buildRoad66(ctx);
      break;
    case CourseId::Montreal: {
      buildCity(ctx);
      const Pic pics[6] = {{"batiment_1.png", 462, 311, 150}, {"batiment_4.png", 448, 314, 150},
                           {"batiment_2.png", 866, 315, 150}, {"batiment_5.png", 852, 398, 105},
                           {"batiment_3.png", 954, 353, 130}, {"batiment_6.png", 901, 333, 140}};
      buildPairs(ctx, pics, 500, 490, 150);
      break;
    }
    case CourseId::Paris: {
      buildCity(ctx);
      const Pic pics[6] = {{"batiment_1.png", 457, 491, 62}, {"batiment_4.png", 455, 507, 55},
                           {"batiment_2.png", 438, 519, 47}, {"batiment_5.png", 449, 471, 68},
                           {"batiment_3.png", 393, 503, 53}, {"batiment_6.png", 510, 539, 34}};
      buildPairs(ctx, pics, 100, 100, 150);
      break;
    }
    case CourseId::Endless: {
      buildCity(ctx);
      // Six pictures, all shown, each drawn at the size given here.
      const Pic pics[6] = {{"batiment_1.png", 462, 311, 150}, {"batiment_4.png", 448, 314, 150},
                           {"batiment_6.png", 866, 315, 150}, {"batiment_5.png", 852, 398, 105},
                           {"batiment_2.png", 954, 353, 130}, {"batiment_3.png", 901, 333, 140}};
      // x grows by the previous picture's width plus 300, which gives 0, 762, 1510, 2676, 3828 and
      // 5082.
      float x = 0;
      for (int i = 0; i < 6; ++i) {
        if (i > 0) x += pics[i - 1].w + 300;
        ctx.scenery.buildings[i] = centredImage(ctx, path(c, pics[i].file), pics[i].w, pics[i].h, x, pics[i].y);
      }
      break;
    }
    case CourseId::Tutorial:
      break;  // the training ground: the sky alone, fixed
  }
}

namespace {

// A larger divisor makes a slower layer, which looks farther away. At run speed 30 one update
// moves the far tiles about 0.27 pixels, the ground 1, the wall 3.3 and the buildings 3.75.
constexpr float kFarDivisor = 110, kGroundDivisor = 30, kWallDivisor = 9, kBuildingDivisor = 8;

void updateRoad66(RunContext& ctx, float v) {
  Scenery& s = ctx.scenery;
  for (int i = 0; i < 4; ++i) {
    Image* t = s.far[i];
    t->x -= v / kFarDivisor;
    // x is the left edge here, so a tile is moved once its right edge is more than 100 pixels left
    // of x = 0. Index (i + 3) % 4 is the tile before it; tile 0 follows tile 3.
    if (t->x < -(671.f + 100)) {
      Image* follows = s.far[(i + 3) % 4];
      // The first two tiles make up for the step of the tile they follow.
      t->x = i < 2 ? follows->x + 671 - v / kFarDivisor - 2 : follows->x + 671;
    }
  }
  for (int i = 0; i < 4; ++i) {
    Image* t = s.ground[i];
    t->x -= v / kGroundDivisor;
    // The ground is centred, hence the half width: at -435.5 the right edge is at -100. Tile 0
    // reads tile 3 before that one has moved, and the overlap of 6 absorbs the step, which is 2
    // pixels at run speed 60.
    if (t->x < -(671.f / 2 + 100)) t->x = s.ground[(i + 3) % 4]->x + 671 - 6;
  }
  Image* first = s.roadside[0];
  Image* second = s.roadside[1];
  Image* poster = s.roadside[2];
  first->x -= v / kBuildingDivisor;
  // The first building reads the poster before its step; the other two read a leader that has
  // already moved. With the poster at 2394, the first building lands at 3426.
  if (first->x < -229) first->x = poster->x + 32 + 1000;
  second->x -= v / kBuildingDivisor;
  if (second->x < -800) second->x = first->x + 229 + 1000;
  poster->x -= v / kBuildingDivisor;
  if (poster->x < -250) poster->x = second->x + 394 + 1000;
}

void updateFarAndWall(RunContext& ctx, float v) {
  Scenery& s = ctx.scenery;
  for (int i = 0; i < 4; ++i) {
    Image* t = s.far[i];
    t->x -= v / kFarDivisor;
    // The width is taken from the picture because Paris has tiles of 671 and the other courses
    // 639. A recycled tile of 639 lands 614 pixels after its leader.
    float w = t->width();
    if (t->x < -(w + 100)) {
      Image* follows = s.far[(i + 3) % 4];
      t->x = follows->x + follows->width() - 25;
    }
  }
  for (int i = 0; i < 3; ++i) {
    Image* t = s.wall[i];
    t->x -= v / kWallDivisor;
    // Piece 0 reads piece 2 before that one has moved, so it needs the wider overlap: with only 10
    // pixels, a step above 10 (run speed over 90) would open a gap.
    if (t->x < -506) t->x = i == 0 ? s.wall[2]->x + 506 - 40 : s.wall[i - 1]->x + 506 - 10;
  }
}

// Montreal and Paris. Pair p (0 A, 1 B, 2 C) follows the pair before it in the ring.
void updatePairs(RunContext& ctx, float v, bool wallDestroyed) {
  auto& b = ctx.scenery.buildings;
  const bool paris = ctx.course.id == CourseId::Paris;
  for (int i = 0; i < 6; ++i) {
    Image* pic = b[i];
    const int pair = i / 2;
    pic->x -= v / kBuildingDivisor;
    const bool gone = pair == 1 ? pic->x < -800 : pic->x < -pic->width();
    if (!gone) continue;
    // Pair A follows C, B follows A and C follows B: indices 4, 0 and 2. The lead still serves as
    // a reference when it is hidden, because it goes on moving.
    Image* lead = b[((pair + 2) % 3) * 2];  // the first picture of the pair it follows
    float gap;
    // Montreal's gaps differ from the starting ones: pair B comes back 462 + 400 = 862 pixels
    // after pair A, where it began at 962.
    if (paris) gap = pair == 2 ? 150 : 100;
    else gap = pair == 0 ? 0 : (pair == 1 ? 400 : 150);
    pic->x = lead->x + lead->width() + gap;
    // The swap happens only on recycling, so a pair still crossing the screen keeps its look when
    // the wall breaks. When the pair's other picture is recycled, the same flags are simply set
    // again.
    if (wallDestroyed) {
      // After the mid-course wall the skyline turns into the other set, piece by piece.
      b[pair * 2]->isVisible = false;
      b[pair * 2 + 1]->isVisible = true;
    }
  }
}

void updateEndlessBuildings(RunContext& ctx, float v) {
  auto& b = ctx.scenery.buildings;
  for (int i = 0; i < 6; ++i) {
    Image* pic = b[i];
    pic->x -= v / kBuildingDivisor;
    // Pictures 2 and 5 (indices 1 and 4) wait longer off screen.
    const bool gone = (i == 1 || i == 4) ? pic->x < -800 : pic->x < -pic->width();
    if (!gone) continue;
    Image* before = b[(i + 5) % 6];
    // Recycled pictures stand closer than at the start, except index 2: it lands 448 + 300 = 748
    // after index 1, while index 1 lands 462 + 200 = 662 after index 0.
    pic->x = before->x + before->width() + (i == 2 ? 300 : 200);
  }
}

}  // namespace

void updateBackgrounds(RunContext& ctx) {
  const float v = static_cast<float>(ctx.state.runSpeed);
  switch (ctx.course.id) {
    case CourseId::Road66:
      updateRoad66(ctx, v);
      break;
    case CourseId::Montreal:
    case CourseId::Paris:
      updateFarAndWall(ctx, v);
      updatePairs(ctx, v, ctx.pools.wall.destroyed);
      break;
    case CourseId::Endless:
      updateFarAndWall(ctx, v);
      updateEndlessBuildings(ctx, v);
      break;
    case CourseId::Tutorial:
      break;
  }
}

}  // namespace brunt::game
