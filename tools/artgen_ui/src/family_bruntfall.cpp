// BruntFall, the 8-bit arcade game: the hero's sheet, the falling screens, cars and
// nerds, the coin, the heart, the night, the wall, the ground, the buttons, the texts and
// the cabinet's side panels. Everything sits on a grid of whole pixels at both sizes.
#include <algorithm>
#include <cmath>
#include <string>

#include "asset_list.hpp"
#include "figures.hpp"
#include "paint_kit.hpp"
#include "pixel_art.hpp"
#include "tools/prng.hpp"

namespace brunt::artgen {
namespace {

using namespace kit;

// ---- pixel maps ----
const px::Map kHeroTop = {
    "......kkkkkk........",
    ".....kssssssk.......",
    "....kssssssssk......",
    "....kssssskkkk......",
    "....ksssssswkk......",
    "....kssssssssskk....",
    "....kSssssssssk.....",
    "....kSSssskkkssk....",
    ".....kSSSSSSSSk.....",
    "...kkkkssssskkkk....",
    "..kssrrrrrrrrrrssk..",
    ".kssSrrrrrrrrrRSssk.",
    ".kssSrrrrrrrrrRSssk.",
    ".ksskrrrrrrrrrRkssk.",
    ".ksskrrrrrrrrRRkssk.",
    ".kssskkkkkkkkkkksssk",
    ".kSSk.kbbbbbbbk.kSSk",
};
// The jump: both fists up beside the head.
const px::Map kHeroTopJump = {
    ".kkk..kkkkkk....kkk.",
    "kssk.kssssssk...kssk",
    "kSskkssssssssk..ksSk",
    "ksskkssssskkkk..kssk",
    ".kskksssssswkk..ksk.",
    ".kskkssssssssskkksk.",
    ".kskkSssssssssk.ksk.",
    ".kskkSSssskkksskksk.",
    ".ksk.kSSSSSSSSk.ksk.",
    ".ksskkkssssskkkkssk.",
    "..kssrrrrrrrrrrssk..",
    "....krrrrrrrrrRk....",
    "....krrrrrrrrrRk....",
    "....krrrrrrrrrRk....",
    "....krrrrrrrrRRk....",
    "....kkkkkkkkkkkk....",
    "......kbbbbbbbk.....",
};
// The leg maps are 9 rows that join under a 17-row top. Their first row repeats the waist that
// ends both tops, in the same columns 6 to 14 counted from 0, so a new pose has to keep that row.
const px::Map kLegsIdle = {
    "......kbbbbbbbk.....",
    "......kbbBkbbBk.....",
    "......kbbBkbbBk.....",
    "......kbbBkbbBk.....",
    "......kbbBkbbBk.....",
    "......kbbBkbbBk.....",
    "......kbbkkbbBk.....",
    ".....kttttkttttk....",
    ".....kkkkkkkkkkk....",
};
const px::Map kLegsA = {
    "......kbbbbbbbk.....",
    ".....kbbBkkbbBk.....",
    "....kbbBk..kbbBk....",
    "....kbbk....kbbk....",
    "...kbbk......kbbk...",
    "...kbbk......kbbBk..",
    "..kbbk........kbbk..",
    ".kttttk......kttttk.",
    ".kkkkkk......kkkkkk.",
};
// The feet come together here. heroFrame uses this map twice, after each of the two strides, so an
// edit shows in frames 2 and 4.
const px::Map kLegsB = {
    "......kbbbbbbbk.....",
    "......kbbBkbbBk.....",
    "......kbbBkbbBk.....",
    ".......kbbkbbBk.....",
    ".......kbbkbbk......",
    "......kbbk.kbbk.....",
    ".....kbbk..kbbk.....",
    "....kttttkkttttk....",
    "....kkkkkkkkkkkk....",
};
// A slightly shorter stride than kLegsA, with boots from column 2 to 18 instead of 1 to 18, so the
// two steps of the run differ.
const px::Map kLegsC = {
    "......kbbbbbbbk.....",
    ".....kbbBkkbbBk.....",
    ".....kbbk..kbbBk....",
    "....kbbk....kbbk....",
    "....kbbk.....kbbk...",
    "...kbbk......kbbk...",
    "...kbbk.......kbbk..",
    "..kttttk.....kttttk.",
    "..kkkkkk.....kkkkkk.",
};
// The blank last row keeps the map at 9 rows like the other poses while the boots end one cell
// higher.
const px::Map kLegsJump = {
    "......kbbbbbbbk.....",
    ".....kbbBkkbbBk.....",
    "....kbbBk..kbbBk....",
    "...kbbBk....kbbk....",
    "...kbbk......kbbk...",
    "....kttk....kttk....",
    "...kttttk..kttttk...",
    "....kkkk....kkkk....",
    "....................",
};
// The 28 rows at 3 units a cell make 84, which with pixelNerd's offset of 1 fits the 86-high
// picture. `h` and `c` are the letters whose colour changes with the variant; `e` is separate from
// `k` although both map to the same dark tone.
const px::Map kNerd = {
    "......kkkkkk........",
    ".....khhhhhhk.......",
    "....khhhhhhhhk......",
    "....khsssssshk......",
    "....kkkkkkkkkkk.....",
    "....kwwkskwwksk.....",
    "....kwekskwekk......",
    "....kkkkkkkkkk......",
    "....ksssssssssk.....",
    "....kssskkksssk.....",
    ".....ksssssssk......",
    "......kkssskk.......",
    "....kkcccwccckk.....",
    "...kcccccwcccccck...",
    "..kcckcccwcccckcck..",
    "..kcckcccwcppckcck..",
    "..kcckcccwcppckcck..",
    "..kcckcccwcccckcck..",
    "..kssk.kcccccck.kssk",
    "..kssk.kkkkkkkk.kssk",
    ".......kttttttk.....",
    ".......kttkkttk.....",
    ".......kttk.kttk....",
    ".......kttk..kttk...",
    "......kttk....ktk...",
    "......kttk....kttk..",
    ".....kkkkk...kkkkk..",
    ".....kkkkk...kkkkk..",
};
// The three coin maps share 10 columns and 12 rows and narrow about the same middle, 10, then 8,
// then 4 cells wide, so the coin turns without drifting sideways.
const px::Map kCoin0 = {
    "..kkkkkk..",
    ".kyyyyyyk.",
    "kyyywwyyyk",
    "kyywyyyyYk",
    "kyywyyyyYk",
    "kyywyyyyYk",
    "kyywyyyyYk",
    "kyywyyyyYk",
    "kyyyyyyyYk",
    "kyyyyyyYYk",
    ".kYYYYYYk.",
    "..kkkkkk..",
};
const px::Map kCoin1 = {
    "...kkkk...",
    "..kyyyyk..",
    "..kywyyk..",
    ".kywyyYYk.",
    ".kywyyYYk.",
    ".kywyyYYk.",
    ".kywyyYYk.",
    ".kywyyYYk.",
    ".kyyyyYYk.",
    "..kyyYYk..",
    "..kYYYYk..",
    "...kkkk...",
};
const px::Map kCoin2 = {
    "....kk....",
    "...kyyk...",
    "...kwyk...",
    "...kyYk...",
    "...kyYk...",
    "...kyYk...",
    "...kyYk...",
    "...kyYk...",
    "...kyYk...",
    "...kyYk...",
    "...kYYk...",
    "....kk....",
};
const px::Map kHeart = {
    ".kkk..kkk.",
    "krrrkkrwrk",
    "krrrrrrrwk",
    "krrrrrrrrk",
    ".krrrrrrk.",
    "..krrrrk..",
    "...krrk...",
    "....kk....",
};
// Has the outline of kHeart cell for cell, so a lost heart changes its colour but not its shape.
// Its fill letters differ, which is why lifeGauge keeps a second palette.
const px::Map kHeartEmpty = {
    ".kkk..kkk.",
    "kgggkkgggk",
    "kgggggggDk",
    "kgggggggDk",
    ".kgggggDk.",
    "..kgggDk..",
    "...kgDk...",
    "....kk....",
};
// The 20 columns and 21 rows at 2 units a cell fill the 40 x 42 picture to its edges, so there is
// no room for another row or column.
const px::Map kScreen = {
    "kkkkkkkkkkkkkkkkkkkk",
    "kggggggggggggggggggk",
    "kgkkkkkkkkkkkkkkkkgk",
    "kgkbbbbbbbbbbbbbbkgk",
    "kgkbbwwbbbbbbwwbbkgk",
    "kgkbbwwbbbbbbwwbbkgk",
    "kgkbbbbbbbbbbbbbbkgk",
    "kgkbbbbbbbbbbbbbbkgk",
    "kgkbbbwwwwwwwwbbbkgk",
    "kgkbbwbbbbbbbbwbbkgk",
    "kgkbbbbbbbbbbbbbbkgk",
    "kgkbbbbbbbbbbbbbbkgk",
    "kgkkkkkkkkkkkkkkkkgk",
    "kggggggggggggggrgggk",
    "kGGGGGGGGGGGGGGGGGGk",
    "kkkkkkkkkkkkkkkkkkkk",
    "......kkggggkk......",
    "......kGGGGGGk......",
    "....kkkkkkkkkkkk....",
    "....kGGGGGGGGGGk....",
    "....kkkkkkkkkkkk....",
};

const Rgb kNeonPink = hex(0xff4fa3);
const Rgb kNeonCyan = hex(0x49e8ff);

// A capital letter is the darker tone of the same small letter. The `.` of the maps has no entry
// here.
px::Palette heroPalette() {
  return {{'k', hex(0x1a1520)}, {'s', hex(0xf3bb8c)}, {'S', hex(0xc98c5d)}, {'r', hex(0xe2432e)},
          {'R', hex(0xa92d1d)}, {'b', hex(0x456fa8)}, {'B', hex(0x2f4e7c)}, {'w', hex(0xffffff)},
          {'t', hex(0x6b4226)}};
}

void heroFrame(cairo_t* cr, const Frame& f) {
  const double cell = 3;
  // Frame order: idle, four running steps, jump. Index 5 swaps the top half as well, and the clamp
  // below keeps a larger index on the jump.
  const px::Map* legs[] = {&kLegsIdle, &kLegsA, &kLegsB, &kLegsC, &kLegsB, &kLegsJump};
  const int i = std::min(f.index, 5);
  // The 26 rows at 3 units are 78 in a frame 79 high. The spare unit goes above the standing and
  // running poses but not above the jump, so the legs start at y = 52 or, in the jump, at 51.
  const double top = i == 5 ? 0 : 1;
  px::draw(cr, 0, top, cell, i == 5 ? kHeroTopJump : kHeroTop, heroPalette());
  px::draw(cr, 0, top + 17 * cell, cell, *legs[i], heroPalette());
}

void coinFrame(cairo_t* cr, const Frame& f) {
  const px::Palette p = {{'k', hex(0x1a1520)}, {'y', hex(0xf8c630)}, {'Y', hex(0xcc921a)}, {'w', hex(0xfff6c8)}};
  // Four frames make a turn: full, narrower, edge-on, then kCoin1 again, with the last argument of
  // the draw call true for that fourth frame alone. The coin is 36 units high in a frame of 37,
  // hence the offset of 0.5.
  const px::Map* frames[] = {&kCoin0, &kCoin1, &kCoin2, &kCoin1};
  px::draw(cr, 0, 0.5, 3, *frames[f.index % 4], p, f.index == 3);
}

// ---- BruntFall ----

void pixelNight(cairo_t* cr, double w, double h, std::uint64_t seed) {
  const double c = 4;
  const Rgb bands[] = {hex(0x100c28), hex(0x171238), hex(0x1f1848), hex(0x2a1f58), hex(0x3a2768)};
  // A band is one unit taller than its share so that neighbours overlap and no seam shows: for h =
  // 384 a share is 76.8, which is not a whole pixel.
  for (int i = 0; i < 5; ++i) px::block(cr, 0, i * h / 5, w, h / 5 + 1, bands[i]);
  // The seed is the same at both resolutions, so stars, houses and windows match between the two
  // files as long as the draws come in the same order. A draw added here changes everything after
  // it.
  tools::Prng rng(seed);
  for (int i = 0; i < 60; ++i) {
    // Rounding down to whole cells keeps the stars on the 4-unit grid. They stay in the upper 55%
    // of the sky, and 12 of the 60 are cyan.
    const double x = std::floor(rng.range(0, w / c)) * c, y = std::floor(rng.range(0, h * 0.55 / c)) * c;
    px::block(cr, x, y, c, c, i % 5 == 0 ? kNeonCyan : pal::white);
  }
  // the moon
  for (int r = -5; r <= 5; ++r)
    for (int q = -5; q <= 5; ++q)
      if (r * r + q * q <= 25) px::block(cr, 400 + q * c, 60 + r * c, c, c, (q + r > 2) ? hex(0xd9d2a0) : hex(0xfff6c8));
  // city blocks with lit windows
  double x = 0;
  // Houses stand side by side until the right edge is passed, so the last one may be cut off. At
  // 44 to 70 cells high, their roofs lie between y = 104 and 208 when h is 384.
  while (x < w) {
    const double bw = std::floor(rng.range(6, 14)) * c, bh = std::floor(rng.range(44, 70)) * c;
    const Rgb body = rng.unit() < 0.5 ? hex(0x2b2350) : hex(0x231c44);
    px::block(cr, x, h - bh, bw, bh, body);
    // Windows start two cells under the roof and keep a cell free at the sides: a house 6 cells
    // wide gets them in its cells 1 and 3. The colour draw happens only for a lit window, so
    // changing the 0.45 also changes the houses that follow.
    for (double wy = h - bh + 2 * c; wy < h - c; wy += 3 * c)
      for (double wx = x + c; wx < x + bw - c; wx += 2 * c)
        if (rng.unit() < 0.45) px::block(cr, wx, wy, c, c, rng.unit() < 0.8 ? hex(0xffd35c) : kNeonPink);
    x += bw;
  }
}

void pixelWall(cairo_t* cr, double w, double h) {
  const double c = 4;
  px::block(cr, 0, 0, w, h, hex(0x5c2e3c));
  // A row is 4 cells, or 16 units, so h = 172 gives 11 rows with the last cut short. Odd rows
  // start their joints at cell 4, half of the 8-cell brick. The light stripe begins right after
  // the one-cell joint and stops a cell before the next.
  for (int row = 0; row * 4 * c < h; ++row) {
    const double y = row * 4 * c;
    px::block(cr, 0, y, w, c, hex(0x3d1d28));
    for (double x = (row % 2) ? 4 * c : 0; x < w; x += 8 * c) px::block(cr, x, y, c, 4 * c, hex(0x3d1d28));
    for (double x = (row % 2) ? 5 * c : c; x < w; x += 8 * c) px::block(cr, x, y + c, 6 * c, c, hex(0x7a4050));
  }
  // The coping comes after the bricks because it has to cover the top of their first row; with its
  // dark line it takes the first three cells.
  px::block(cr, 0, 0, w, 2 * c, hex(0x9a5a6a));
  px::block(cr, 0, 2 * c, w, c, hex(0x1a1520));
  // pixel graffiti
  TextStyle g{Font::PixelSix, 26, kNeonCyan};
  textCentred(cr, g, w * 0.3, h * 0.5, "NERDS GO HOME");
}

void pixelGround(cairo_t* cr, double w, double h) {
  const double c = 4;
  px::block(cr, 0, 0, w, h, hex(0x4a4458));
  px::block(cr, 0, 0, w, c, hex(0x8f88a3));
  px::block(cr, 0, c, w, c, hex(0x1a1520));
  // Slabs are 16 cells, or 64 units, so a width of 512 holds exactly eight. The seams run down to
  // h, and the base band painted afterwards covers their last two cells.
  for (double x = 0; x < w; x += 16 * c) {
    px::block(cr, x, 2 * c, c, h - 2 * c, hex(0x35304a));
    px::block(cr, x + 6 * c, 6 * c, 4 * c, c, hex(0xffd35c));
  }
  px::block(cr, 0, h - 2 * c, w, 2 * c, hex(0x2b2638));
}

void pixelCar(cairo_t* cr, double w, double h) {
  const double c = 4;
  const Rgb k = hex(0x1a1520), body = hex(0x3fb8f0), shade = hex(0x2276b8), glass = hex(0xbfeeff);
  // The car is measured up from the bottom: with h = 111, y0 is 3 and the tyres end 26 cells
  // lower, at y = 107. A width of 200 is 50 cells.
  const double y0 = h - 27 * c;
  // Outlines come from painting a dark block and then a smaller coloured one over it, one cell in
  // from the sides, so the order of these calls matters.
  px::block(cr, 2 * c, y0 + 10 * c, w - 4 * c, 11 * c, k);
  px::block(cr, 3 * c, y0 + 11 * c, w - 6 * c, 9 * c, body);
  px::block(cr, 3 * c, y0 + 17 * c, w - 6 * c, 3 * c, shade);
  px::block(cr, 12 * c, y0 + 2 * c, 26 * c, 9 * c, k);
  // Reaches down to row 11, where the body colour begins, so it paints over the dark line on top
  // of the body and the cabin opens into it.
  px::block(cr, 13 * c, y0 + 3 * c, 24 * c, 8 * c, body);
  px::block(cr, 15 * c, y0 + 4 * c, 9 * c, 6 * c, glass);
  px::block(cr, 26 * c, y0 + 4 * c, 9 * c, 6 * c, glass);
  px::block(cr, w - 4 * c, y0 + 12 * c, 2 * c, 2 * c, pal::yellow.base);
  px::block(cr, 3 * c, y0 + 12 * c, 2 * c, 2 * c, pal::red.base);
  // The doors: a seam down from the cabin and two handles.
  px::block(cr, 25 * c, y0 + 11 * c, c, 6 * c, shade);
  px::block(cr, 20 * c, y0 + 12 * c, 3 * c, c, k);
  px::block(cr, 30 * c, y0 + 12 * c, 3 * c, c, k);
  // The bumpers, front and back.
  px::block(cr, 0, y0 + 16 * c, 3 * c, 3 * c, hex(0x9aa6b2));
  px::block(cr, w - 3 * c, y0 + 16 * c, 3 * c, 3 * c, hex(0x9aa6b2));
  // Round tyres with their hubs.
  for (double wx : {8 * c, w - 16 * c}) {
    px::block(cr, wx + 2 * c, y0 + 18 * c, 4 * c, 8 * c, k);
    px::block(cr, wx, y0 + 20 * c, 8 * c, 4 * c, k);
    px::block(cr, wx + c, y0 + 19 * c, 6 * c, 6 * c, k);
    px::block(cr, wx + 2 * c, y0 + 20 * c, 4 * c, 4 * c, hex(0x9aa6b2));
    px::block(cr, wx + 3 * c, y0 + 21 * c, 2 * c, 2 * c, hex(0x5e6670));
  }
}

void pixelNerd(cairo_t* cr, int variant) {
  // Variant 1 has brown hair and a green top; any other value gets the second pair of colours.
  const px::Palette p = {{'k', hex(0x1a1520)},
                         {'h', variant == 1 ? hex(0x5b3b22) : hex(0xd9a441)},
                         {'s', hex(0xf3bb8c)},
                         {'w', hex(0xdff3fb)},
                         {'e', hex(0x1a1520)},
                         {'c', variant == 1 ? hex(0x62b64c) : hex(0x8459ba)},
                         {'p', pal::red.base},
                         {'t', hex(0xc8b48a)}};
  px::draw(cr, 0, 1, 3, kNerd, p);
}

void lifeGauge(cairo_t* cr, int hearts) {
  const px::Palette full = {{'k', hex(0x1a1520)}, {'r', pal::red.base}, {'w', pal::white}};
  const px::Palette empty = {{'k', hex(0x1a1520)}, {'g', hex(0x5e5868)}, {'D', hex(0x45404f)}};
  // Three hearts of 30 units after a margin of 2 end at 92, the picture's width. The first
  // `hearts` places are full, so 2 gives full, full, empty, and zero empties all three.
  for (int i = 0; i < 3; ++i) {
    if (i < hearts)
      px::draw(cr, 2 + i * 30, 1, 3, kHeart, full);
    else
      px::draw(cr, 2 + i * 30, 1, 3, kHeartEmpty, empty);
  }
}

void arcadeSide(cairo_t* cr, double w, double h) {
  colour(cr, hex(0x2a1f44));
  cairo_paint(cr);
  // the bevel next to the field on the right edge
  cairo_new_path(cr);
  cairo_rectangle(cr, w - 14, 0, 14, h);
  colour(cr, hex(0x4b3872));
  cairo_fill(cr);
  cairo_new_path(cr);
  // Three units wide from w - 16, so it overlaps the bevel by one unit and leaves no gap between
  // them.
  cairo_rectangle(cr, w - 16, 0, 3, h);
  colour(cr, kNeonPink);
  cairo_fill(cr);
  // decals: a lightning stripe and stars
  cairo_new_path(cr);
  polygonPath(cr, {20, 0, 50, 0, 30, 150, 60, 150, 20, h, 30, 200, 4, 200});
  colour(cr, hex(0x3a2a5c));
  cairo_fill(cr);
  cairo_new_path(cr);
  for (int i = 0; i < 6; ++i) starPath(cr, 60 + 30 * std::sin(i * 1.7), 40 + i * 60, 6, 2.5, 5, 0);
  colour(cr, kNeonCyan, 0.8);
  cairo_fill(cr);
  // A column of marquee bulbs rather than a word: the right border is this picture
  // mirrored, and a mirrored word reads backwards.
  for (int i = 0; i < 11; ++i) {
    cairo_new_path(cr);
    // Eleven bulbs share h - 44 in ten steps: with h = 384 they are 34 apart, from y = 22 to 362,
    // with the colours alternating from yellow.
    circlePath(cr, w - 34, 22 + i * (h - 44) / 10, 5);
    fillInk(cr, i % 2 ? kNeonPink : pal::yellow.base, 1.5);
  }
}

}  // namespace

void addBruntFall(AssetList& list) {
  list.image("minigame/bruntfall/gameover.png", 269, 29, [](cairo_t* cr, const Frame& f) {
    px::label(cr, f.w / 2, f.h / 2, 28, "GAME OVER", kNeonPink, hex(0x1a1520));
  });
  list.image("minigame/bruntfall/replay.png", 123, 19, [](cairo_t* cr, const Frame& f) {
    px::label(cr, f.w / 2, f.h / 2, 18, "> REPLAY", pal::yellow.base, hex(0x1a1520));
  });
  list.image("minigame/bruntfall/quit.png", 85, 19, [](cairo_t* cr, const Frame& f) {
    px::label(cr, f.w / 2, f.h / 2, 18, "> QUIT", kNeonCyan, hex(0x1a1520));
  });
  list.image("minigame/bruntfall/arcadeBorder.png", 128, 384, [](cairo_t* cr, const Frame& f) { arcadeSide(cr, f.w, f.h); });
  list.sheet("minigame/bruntfall/spriteBrunt8bit3.png", 60, 79, 6, heroFrame);
  list.image("minigame/bruntfall/screen.png", 40, 42, [](cairo_t* cr, const Frame&) {
    const px::Palette p = {{'k', hex(0x1a1520)}, {'g', hex(0xc9c4bb)}, {'G', hex(0x98928a)},
                           {'b', hex(0x3a7fc8)}, {'w', pal::white},  {'r', pal::red.base}};
    px::draw(cr, 0, 0, 2, kScreen, p);
  });
  list.image("minigame/bruntfall/car.png", 200, 111, [](cairo_t* cr, const Frame& f) { pixelCar(cr, f.w, f.h); });
  list.image("minigame/bruntfall/nerd_1.png", 60, 86, [](cairo_t* cr, const Frame&) { pixelNerd(cr, 1); });
  list.image("minigame/bruntfall/nerd_2.png", 60, 86, [](cairo_t* cr, const Frame&) { pixelNerd(cr, 2); });
  list.sheet("minigame/bruntfall/coinSheet.png", 30, 37, 4, coinFrame);
  list.image("minigame/bruntfall/heartUpgrade.png", 30, 24, [](cairo_t* cr, const Frame&) {
    const px::Palette p = {{'k', hex(0x1a1520)}, {'r', pal::red.base}, {'w', pal::white}};
    px::draw(cr, 0, 0, 3, kHeart, p);
  });
  list.image("minigame/bruntfall/ground.png", 512, 56, [](cairo_t* cr, const Frame& f) { pixelGround(cr, f.w, f.h); });
  list.image("minigame/bruntfall/background.png", 512, 384,
             [](cairo_t* cr, const Frame& f) { pixelNight(cr, f.w, f.h, f.seed); });
  list.image("minigame/bruntfall/wall.png", 512, 172, [](cairo_t* cr, const Frame& f) { pixelWall(cr, f.w, f.h); });
  list.image("minigame/bruntfall/score.png", 68, 12, [](cairo_t* cr, const Frame& f) {
    px::label(cr, f.w / 2, f.h / 2, 13, "SCORE", pal::yellow.base, hex(0x1a1520));
  });
  // The life gauge's frames: three hearts, two, one, none.
  for (int n = 1; n <= 4; ++n) {
    // `n` is captured by value because the loop counter is gone by the time the painter runs.
    // life_01 gets n - 1 = 0 full hearts and life_04 gets 3.
    list.image("minigame/bruntfall/life_0" + std::to_string(n) + ".png", 92, 26,
               [n](cairo_t* cr, const Frame&) { lifeGauge(cr, n - 1); });
  }
  list.image("minigame/bruntfall/leftx.png", 70, 50, [](cairo_t* cr, const Frame& f) {
    px::button(cr, f.w, f.h, hex(0x6a6f78), hex(0x45494f));
    const px::Map arrow = {"....kk....", "...kwk....", "..kwwkkkkk", ".kwwwwwwwk", "kwwwwwwwwk",
                           ".kwwwwwwwk", "..kwwkkkkk", "...kwk....", "....kk...."};
    // The arrow is 10 x 9 cells, or 40 x 36 units, so an x of 15 centres it in the width of 70; it
    // sits a little high, with 6 above and 8 below.
    px::draw(cr, 15, 6, 4, arrow, {{'k', hex(0x1a1520)}, {'w', pal::white}});
  });
  list.image("minigame/bruntfall/bt_pause.png", 46, 46, [](cairo_t* cr, const Frame& f) {
    px::button(cr, f.w, f.h, hex(0xf0b429), hex(0xb7801a));
    px::block(cr, 14, 12, 6, 18, hex(0x1a1520));
    px::block(cr, 26, 12, 6, 18, hex(0x1a1520));
  });
  list.image("minigame/bruntfall/bt_quit.png", 45, 45, [](cairo_t* cr, const Frame& f) {
    px::button(cr, f.w, f.h, hex(0xe2432e), hex(0xa92d1d));
    const px::Map cross = {"kk....kk", "kwk..kwk", ".kwkkwk.", "..kwwk..", "..kwwk..", ".kwkkwk.",
                           "kwk..kwk", "kk....kk"};
    // The cross is 32 units wide in a button of 45, and 6.5 on both sides is what centres it.
    px::draw(cr, 6.5, 4.5, 4, cross, {{'k', hex(0x1a1520)}, {'w', pal::white}});
  });
  list.image("minigame/bruntfall/bt_resume.png", 46, 46, [](cairo_t* cr, const Frame& f) {
    px::button(cr, f.w, f.h, hex(0x3fae4c), hex(0x2a7a35));
    const px::Map play = {"kk.....", "kwk....", "kwwk...", "kwwwk..", "kwwwwk.", "kwwwk..", "kwwk...",
                          "kwk....", "kk....."};
    // The triangle is 28 units wide, so 11 on the left leaves 7 on the right and its middle lies 2
    // units right of the button's.
    px::draw(cr, 11, 4, 4, play, {{'k', hex(0x1a1520)}, {'w', pal::white}});
  });
}

}  // namespace brunt::artgen
