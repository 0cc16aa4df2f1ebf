// Every object of the course is made here once, parked, and recycled for the whole run.
#include "game/run/pools.hpp"

#include <string>
#include <vector>

#include "engine/log.hpp"
#include "game/common/scene_support.hpp"
#include "game/run/pool_view.hpp"
#include "game/run/run_context.hpp"

namespace brunt::game {

namespace {

// Joins a prefix and a number with nothing between them: "spike" and 3 give "spike3". It serves
// object names and picture paths alike, so changing the format would also change which files are
// asked for.
std::string numbered(std::string_view prefix, int n) { return std::string(prefix) + std::to_string(n); }

engine::Group* newPoolGroup(engine::Display& display, engine::Group& parent, std::string_view name) {
  engine::Group* g = display.newGroup(parent);
  g->name = std::string(name);
  return g;
}

// A sprite of one sheet with one sequence, by the double-resolution rule. A sheet whose
// "-x2" frames are not exactly twice the normal ones gives their size in x2W x x2H.
engine::Sprite* newSheetSprite(RunContext& ctx, engine::Group& parent, std::string_view path, int w, int h, int count,
                               std::string_view sequence, int timeMs, int loopCount, int x2W = 0, int x2H = 0) {
  // x2W alone decides which form is called, and x2H is read only with it. The puffs need the
  // longer form: 63 x 44 doubled is 126 x 88, while their large frames are 125 x 87.
  SheetChoice choice =
      x2W > 0 ? loadSheet(ctx.engine, path, w, h, count, x2W, x2H) : loadSheet(ctx.engine, path, w, h, count);
  engine::FrameSet frames{{choice.sheet, 1, count}};
  std::vector<engine::Sequence> sequences{{std::string(sequence), 1, count, timeMs, loopCount}};
  engine::Sprite* s = ctx.engine.display().newSprite(parent, std::move(frames), std::move(sequences));
  // The scale belongs to the sheet that was picked, so both have to come from the same choice; a
  // scale from elsewhere would show the frames at the wrong size.
  s->xScale = s->yScale = choice.spriteScale;
  // Selects the sequence without starting it. Callers whose sprite should already be moving, the
  // big coin and the rocket, call play() themselves.
  s->setSequence(sequence);
  return s;
}

engine::Image* parkedImage(engine::Display& display, engine::Group& parent, std::string_view path, float w, float h,
                           std::string_view name) {
  engine::Image* img = display.newImage(parent, path, w, h);
  img->name = std::string(name);
  img->x = static_cast<float>(kParkX);
  img->y = static_cast<float>(kParkY);
  return img;
}

// Both frames of a pooled object: its own two pictures, or one picture for both.
std::vector<std::string> twoFrames(RunContext& ctx, std::string_view single, const std::string& first,
                                   const std::string& second) {
  // A single picture is listed twice, so the result has two entries either way and a change of
  // frame stays valid. The first and second names are then ignored.
  if (!single.empty()) return {frameFile(ctx.engine, single), frameFile(ctx.engine, single)};
  return {frameFile(ctx.engine, first), frameFile(ctx.engine, second)};
}

void createNerds(RunContext& ctx, engine::Group& world) {
  engine::Display& display = ctx.engine.display();
  Pools& p = ctx.pools;
  p.nerdGroup = newPoolGroup(display, world, "spikeGroup");
  const std::string folder(ctx.course.nerdFolder);
  for (int i = 1; i <= kNerdCount; ++i) {
    // The counter runs from 1 because it also numbers the picture files and the object names; the
    // array starts at 0, hence the shift.
    Nerd& s = p.nerds[static_cast<size_t>(i - 1)];
    const std::vector<std::string> files = twoFrames(ctx, ctx.course.nerdImage,
                                                     folder + "geek_" + std::to_string(i) + "_arme.png",
                                                     folder + "geek_" + std::to_string(i) + "_airs.png");
    // The reset has to come before the view is assigned, or it would wipe the pointer just stored.
    s = Nerd{};
    s.view = display.newFrameList(*p.nerdGroup, files, kNerdWidth, kNerdHeight);
    s.view->name = numbered("spike", i);
    // The cash factor is read here once, so it must be set in the run state before the pools are
    // made. With a factor of 2 a nerd is worth 2 and a car 10.
    s.value = 1 * ctx.state.cashFactor;
    park(s);
  }
}

void createCashPopups(RunContext& ctx, engine::Group& world) {
  Pools& p = ctx.pools;
  // Leaves before the group is made, so on such a course moneyGroup and the pop-ups' views are not
  // assigned here.
  if (!ctx.course.hasCashPopups) return;
  p.moneyGroup = newPoolGroup(ctx.engine.display(), world, "moneyGroup");
  // The multiplier picks the picture for the whole run: a multiplier of 2 loads "anim/cash_2.png"
  // for every pop-up.
  const std::string sheet = numbered("anim/cash_", ctx.state.levels.multiplier) + ".png";
  // There are as many pop-ups as nerds, and the puffs below follow the same count, so an index
  // that is valid for a nerd is valid in all three arrays.
  for (int i = 1; i <= kNerdCount; ++i) {
    engine::Sprite* s = newSheetSprite(ctx, *p.moneyGroup, sheet, 42, 46, 7, "cash", 200, 1);
    s->name = numbered("money", i);
    // Hidden as well as parked: whoever shows a pop-up has to make it visible, not just move it.
    s->isVisible = false;
    mirror(s, kParkX, kParkY);
    p.money[static_cast<size_t>(i - 1)].view = s;
  }
}

void createPaffs(RunContext& ctx, engine::Group& world) {
  Pools& p = ctx.pools;
  p.paffs = newPoolGroup(ctx.engine.display(), world, "paffs");
  for (int i = 1; i <= kNerdCount; ++i) {
    engine::Sprite* s = newSheetSprite(ctx, *p.paffs, "anim/paff.png", 63, 44, 7, "paf", 200, 1, 125, 87);
    s->name = numbered("paff", i);
    s->isVisible = false;
    mirror(s, kParkX, kParkY);
    p.paff[static_cast<size_t>(i - 1)].view = s;
  }
}

void createCars(RunContext& ctx, engine::Group& world) {
  engine::Display& display = ctx.engine.display();
  Pools& p = ctx.pools;
  const CourseTable& c = ctx.course;
  p.carGroup = newPoolGroup(display, world, "carGroup");
  const std::string folder(c.carFolder);
  // A single picture (the tutorial's box) is drawn at its own size, as its "-x2" file at
  // half scale on large screens.
  const float w = c.carImage.empty() ? kCarWidth : kBoxWidth;
  // Width and height test the same field, so a car never mixes the size of one kind with that of
  // the other.
  const float h = c.carImage.empty() ? kCarHeight : kBoxHeight;
  // The second limit keeps a course table that asks for more cars than the array holds from
  // writing past its end. With 0 cars the group is still made, empty.
  for (int n = 1; n <= c.cars && n <= kMaxCars; ++n) {
    Car& car = p.cars[static_cast<size_t>(n - 1)];
    car = Car{};
    car.view = display.newFrameList(*p.carGroup, twoFrames(ctx, c.carImage, folder + "car_1.png", folder + "car_2.png"),
                                    w, h);
    car.view->name = numbered("car", n);
    car.value = 5 * ctx.state.cashFactor;
    park(car);
  }
}

void createHole(RunContext& ctx, engine::Group& world) {
  engine::Display& display = ctx.engine.display();
  Pools& p = ctx.pools;
  const CourseTable& c = ctx.course;
  p.holeGroup = newPoolGroup(display, world, "holeGroup");
  p.pit = Pit{};
  p.pit.view = parkedImage(display, *p.holeGroup, c.holeFront, c.holeFrontWidth, c.holeFrontHeight, "pit1");
  // Without a back picture, backHole keeps the value the fresh Pit gave it. The back goes straight
  // into the world instead of holeGroup, so the two parts can be stacked apart, with other objects
  // between them.
  if (!c.holeBack.empty())
    p.pit.backHole = parkedImage(display, world, c.holeBack, c.holeBackWidth, c.holeBackHeight, "backHole");
  park(p.pit);
}

void createSign(RunContext& ctx, engine::Group& world) {
  engine::Display& display = ctx.engine.display();
  Pools& p = ctx.pools;
  const std::string folder(ctx.course.signFolder);
  p.sign = Sign{};
  p.sign.post = parkedImage(display, world, folder + "panneau.png", 106, 304, "poteau");
  p.panneauGroup = newPoolGroup(display, world, "panneauGroup");
  p.sign.panneau = parkedImage(display, *p.panneauGroup, folder + "affiche.png", 106, 304, "panneau1");
  // Post and board have separate heights from the course table. They are set after the Sign is
  // reset, which would otherwise clear them.
  p.sign.postY = ctx.course.signPostY;
  p.sign.y = ctx.course.signBoardY;
  park(p.sign);
}

void createBlocks(RunContext& ctx, engine::Group& world) {
  engine::Display& display = ctx.engine.display();
  Pools& p = ctx.pools;
  const CourseTable& c = ctx.course;
  p.blockGroup = newPoolGroup(display, world, "blockGroup");
  for (int n = 1; n <= kBlockCount; ++n) {
    // Each block keeps the tile it was dealt for the whole run.
    const int k = c.singleRoadTile.empty() ? ctx.engine.random().random(1, c.roadTileCount) : 1;
    // With a single road tile k is not used in the name and no random number is drawn. Otherwise
    // k, from 1 to roadTileCount, completes the file name.
    const std::string tile =
        c.singleRoadTile.empty() ? numbered(c.roadTilePrefix, k) + ".png" : std::string(c.singleRoadTile);
    Block& b = p.blocks[static_cast<size_t>(n - 1)];
    b.view = display.newImage(*p.blockGroup, tile, c.roadTileWidth, c.roadTileHeight);
    b.view->name = numbered("block", n);
    // Blocks are laid out as a row straight away instead of being parked. With a spacing of 100,
    // block 1 stands at -100, block 2 at 0 and block 3 at 100, so neighbours are exactly one
    // spacing apart.
    b.x = n * static_cast<double>(c.blockSpacing) - 200;
    // Takes the ground height as it is at setup, so the run state must hold it before the blocks
    // are made.
    b.y = ctx.state.groundY;
    mirror(b);
  }
}

void createWalls(RunContext& ctx, engine::Group& world) {
  engine::Display& display = ctx.engine.display();
  Pools& p = ctx.pools;
  const CourseTable& c = ctx.course;
  // Both wait at x 1500 until their event makes them alive.
  p.wall = Wall{};
  p.wall.view = display.newImage(world, c.midWallImage, c.midWallWidth, c.midWallHeight);
  p.wall.view->name = "middleWall";
  mirror(p.wall);
  p.endWall = Wall{};
  p.endWall.view = display.newImage(world, c.endWallImage, 322, 229);
  p.endWall.view->name = "endWall";
  // The end wall's view exists even on a course without one, just invisible, so code that handles
  // both walls finds a view in each.
  if (!c.hasEndWall) p.endWall.view->isVisible = false;
  mirror(p.endWall);
}

void createCoinAndRocket(RunContext& ctx, engine::Group& world) {
  Pools& p = ctx.pools;
  p.bigCoin = BigCoin{};
  p.bigCoin.view = newSheetSprite(ctx, world, "anim/bigCoin.png", 51, 51, 11, "coin", 1200, 0);
  p.bigCoin.view->name = "bigCoin";
  // Starts while the coin is still parked, so it is already turning when it comes into the
  // picture.
  p.bigCoin.view->play();
  mirror(p.bigCoin);
  // The record is reset even where no rocket is made, so its fields hold their defaults on those
  // courses.
  p.rocket = Rocket{};
  if (ctx.course.hasRocket) {
    p.rocket.view = newSheetSprite(ctx, world, "obstacle/paris/rocket.png", 115, 45, 7, "fly", 300, 0);
    p.rocket.view->name = "rocket";
    p.rocket.view->play();
    mirror(p.rocket);
  }
}

void createEffects(RunContext& ctx, engine::Group& world, engine::Group& view) {
  engine::Display& display = ctx.engine.display();
  Pools& p = ctx.pools;
  // The large explosion sheet serves every screen as it is, never scaled.
  auto sheet = display.newImageSheet("anim/explosion_car-x2.png", 152, 155, 4);
  p.explosionCar = Explosion{};
  p.explosionCar.view =
      display.newSprite(world, {{sheet, 1, 4}}, {{"boom", 1, 4, 150, 1}});
  p.explosionCar.view->name = "explosionCar";
  p.explosionCar.view->setSequence("boom");
  // The position comes from the fresh Explosion's own defaults, not from the parking constants
  // used for other objects.
  mirror(p.explosionCar.view, p.explosionCar.x, p.explosionCar.y);

  const engine::Screen& screen = ctx.engine.screen();
  // Made in the view and centred on the screen, not in the world group, so moving the world does
  // not carry the flash along.
  p.boomFlash.view = display.newImage(view, "interface/boom.png", kFlashWidth, kFlashHeight);
  p.boomFlash.view->name = "boomFlash";
  p.boomFlash.view->x = screen.centerX();
  p.boomFlash.view->y = screen.centerY();
  // Kept out of sight by alpha, not by isVisible: raising the alpha is enough to show it.
  p.boomFlash.view->alpha = 0;
}

}  // namespace

void createPools(RunContext& ctx) {
  // Without a view there is nothing to build in, so this returns before any pool is touched. A
  // missing world is milder: the view takes its place and the run goes on.
  if (!ctx.view) {
    engine::log::error("createPools: the run has no view to build its course objects in");
    return;
  }
  engine::Group& world = ctx.world ? *ctx.world : *ctx.view;
  if (!ctx.world) engine::log::error("createPools: the run has no world group; the course objects go in its view");
  // A course makes the objects its tables give pictures for: the tutorial has nerds (its
  // dummies), cars (its boxes) and the road, and none of the rest.
  const CourseTable& c = ctx.course;
  createNerds(ctx, world);
  createCashPopups(ctx, world);
  createPaffs(ctx, world);
  // Debris is tied to the rule for real cars, so under another rule its view is not made here.
  if (c.carRule == CarRule::Car) {
    ctx.pools.debris = Debris{};
    ctx.pools.debris.view = parkedImage(ctx.engine.display(), world, "anim/car1_explosion.png", 164, 56, "debris");
    ctx.pools.debris.view->isVisible = false;
  }
  createCars(ctx, world);
  if (!c.holeFront.empty()) createHole(ctx, world);
  if (!c.signFolder.empty()) createSign(ctx, world);
  createBlocks(ctx, world);
  if (!c.midWallImage.empty()) createWalls(ctx, world);
  if (c.events != EventSource::Script) createCoinAndRocket(ctx, world);
  createEffects(ctx, world, *ctx.view);
}

}  // namespace brunt::game
