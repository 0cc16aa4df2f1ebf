// Road 66: desert and highway. A hot sky, red mesas far away, sand with cacti and
// telephone poles, a diner and a gas station by the road, and the asphalt tiles.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "asset.hpp"
#include "fx_shapes.hpp"
#include "text.hpp"
#include "textures.hpp"

namespace brunt::artgen {
namespace {

// One full turn in radians, so sin(kTwoPi * x / 671 * n) makes n waves across a tile 671 units
// wide.
constexpr double kTwoPi = 2 * std::numbers::pi;

void drawSky(cairo_t* cr) {
  fillVerticalGradient(cr, 0, 0, 720, 384,
                       {{0.0, hex(0x2F7FD0)}, {0.45, hex(0x79B8E8)}, {0.72, hex(0xF7D9A0)}, {1.0, hex(0xF4A261)}});
  // The sun, low and huge, with a ring of glow.
  fillOnly(cr, [](cairo_t* c) { pathEllipse(c, 540, 205, 74, 74); }, hex(0xFFF1C1), 0.35);
  paint(cr, [](cairo_t* c) { pathEllipse(c, 540, 205, 48, 48); }, flat(hex(0xFFE680), 0));
  // Long flat clouds.
  Prng rnd = Prng::forName("sky66");
  // Each cloud takes its x, y and width from the one stream, in that order, so an extra draw
  // inside the loop would move the later clouds too. The bases stand 150 apart, from 40 to 640,
  // and shift by up to 30 either way.
  for (int i = 0; i < 5; ++i) {
    const double x = 40 + i * 150 + rnd.range(-30, 30), y = 50 + rnd.range(0, 110), w = rnd.range(70, 130);
    Style st = toon(hex(0xFFF8EC), hex(0xF2D1B3), 2.0);
    st.shadeOffset = {0, -4};
    paintMerged(cr, [&](cairo_t* c) {
      pathRoundRect(c, x - w / 2, y, w, 12, 6);
      pathEllipse(c, x - w * 0.15, y, w * 0.22, 10);
      pathEllipse(c, x + w * 0.12, y - 2, w * 0.18, 12);
    }, st);
  }
  // Two buzzards circling.
  for (Pt b : std::vector<Pt>{{200, 120}, {236, 104}})
    strokeLine(cr, {{b.x - 9, b.y}, {b.x - 4, b.y - 4}, {b.x, b.y}, {b.x + 4, b.y - 4}, {b.x + 9, b.y}}, hex(0x3B2F3F), 2.0);
}

// The low ridge shared by both hill tiles.
double ridge(double x) { return 66 + 5 * std::sin(kTwoPi * x / 671 * 3) + 4 * std::sin(kTwoPi * x / 671 * 7 + 1); }

// The game lays the two hill tiles in a ring that overlaps them by 0 to 3 units as they
// come round, so both ranges run level at one height over the last 8 units of each side:
// whatever the overlap, the tiles meet at the same heights and colours.
double edgeBlend(double x, double w) {
  // d is the distance to the nearer side, so the curve is the same from left and right: 0 up to 8
  // units in, 1 from 56 units on. At x = 32, t is (32 - 8) / 48 = 0.5 and the result is 0.25 * 2 =
  // 0.5.
  const double d = std::min(x, w - x);
  const double t = std::clamp((d - 8) / 48, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// Paints from back to front: far range, mesas, near ridge. The near ridge must come after the
// mesas because its fill hides their feet. y grows downwards, so a smaller value is a higher peak.
// The tile number changes the far range and the mesas but not the near ridge.
void drawMountains(cairo_t* cr, int tile) {
  const double w = 671, h = 90;
  constexpr double kNearEdge = 66, kFarEdge = 50, kStep = 4;
  Prng rnd = Prng::forName("mesa", static_cast<std::uint64_t>(tile));
  // The tile number shifts the phase of the slow wave, which gives each tile its own far range.
  // Near the sides that difference is blended away to kFarEdge; without it the two ranges would
  // arrive at the join at different heights.
  auto farAt = [&](double x) {
    const double hill = ridge(x) - 14 - 8 * std::sin(kTwoPi * x / 671 * 2 + tile);
    return kFarEdge + (hill - kFarEdge) * edgeBlend(x, w);
  };
  auto nearAt = [&](double x) { return kNearEdge + (ridge(x) - kNearEdge) * edgeBlend(x, w); };
  // A profile sampled over the whole width, held level a little past both edges.
  auto profile = [&](const auto& at) {
    // The extra point at -4, like its partner at w + 4, puts the ends of the stroked ridge line
    // outside the picture, so no line end shows at a join.
    std::vector<Pt> pts{{-4, at(0.0)}};
    // 671 is not a multiple of 4: the loop stops at 668, and the exact right side is added after
    // it.
    for (double x = 0; x < w; x += kStep) pts.push_back({x, at(x)});
    pts.push_back({w, at(w)});
    pts.push_back({w + 4, at(w)});
    return pts;
  };
  // Far pale range.
  std::vector<Pt> far = profile(farAt);
  // The two added corners lie below the bottom edge and turn the open profile into a closed shape
  // that fills the tile down to its last row.
  far.insert(far.begin(), Pt{-4, h + 2});
  far.push_back({w + 4, h + 2});
  fillOnly(cr, [&](cairo_t* c) { pathPoly(c, far); }, hex(0xD3A2B0));
  // Mesas, away from the edges.
  struct Mesa {
    // x0 and x1 bound the upper part of the mesa, and top is the y of its plateau. The slopes run
    // a further 22 units to the left and 26 to the right.
    double x0, x1, top;
  };
  // With their slopes the mesas reach from 88 to 546 in tile 1 and from 148 to 586 in the other.
  // Both stay within 56 to 615, where edgeBlend is 1, so the level strips at the sides remain free
  // of them.
  const std::vector<Mesa> mesas = tile == 1 ? std::vector<Mesa>{{110, 270, 16}, {400, 520, 30}}
                                            : std::vector<Mesa>{{170, 230, 10}, {360, 560, 24}};
  for (const Mesa& m : mesas) {
    // The outline starts on the near ridge line, climbs to the plateau, runs right and comes down
    // to the ridge again. Its feet take their height from nearAt, so they follow any change to the
    // ridge.
    std::vector<Pt> pts{{m.x0 - 22, nearAt(m.x0 - 22)}, {m.x0, m.top + 10}, {m.x0 + 6, m.top}};
    // Roughens the plateau by up to 2 units every 22. For the mesa from 110 to 270 the points fall
    // at 130, 152 and so on to 240, which leaves the fixed corner at 264 free.
    for (double x = m.x0 + 20; x < m.x1 - 10; x += 22) pts.push_back({x, m.top + rnd.range(-2, 2)});
    pts.push_back({m.x1 - 6, m.top});
    pts.push_back({m.x1, m.top + 12});
    pts.push_back({m.x1 + 26, nearAt(m.x1 + 26)});
    pts.push_back({m.x1 + 26, h});
    pts.push_back({m.x0 - 22, h});
    Style st = toon(hex(0xC8643D), hex(0x9E4A33), 2.6);
    st.shadeOffset = {-12, 0};
    paint(cr, [&](cairo_t* c) { pathPoly(c, pts); }, st);
    Saved s(cr);
    pathPoly(cr, pts);
    cairo_clip(cr);
    // Three rock bands, 12, 24 and 36 below the plateau, each dropping 2 units to the right. They
    // are drawn wider than the mesa and rely on the clip to end at its outline.
    for (int i = 1; i < 4; ++i) strokeLine(cr, {{m.x0 - 30, m.top + i * 12.0}, {m.x1 + 30, m.top + i * 12.0 + 2}}, hex(0xA85235), 1.6);
  }
  // The near ridge along the bottom, shared by both tiles.
  const std::vector<Pt> ridgeLine = profile(nearAt);
  std::vector<Pt> near = ridgeLine;
  near.insert(near.begin(), Pt{-4, h + 2});
  near.push_back({w + 4, h + 2});
  paint(cr, [&](cairo_t* c) { pathPoly(c, near); }, flat(hex(0xDB9458), 0));
  strokeLine(cr, ridgeLine, kInk, 2.4, false);
}

// base is the foot of the trunk, and the plant grows towards smaller y. The arms are fractions of
// hgt: with hgt 30 the left one leaves the trunk 13.5 up and ends 22.5 up.
void drawCactus(cairo_t* cr, Pt base, double hgt, bool arms) {
  const Rgb g = hex(0x4E9A3E);
  paint(cr, [&](cairo_t* c) { pathCapsule(c, base, base + Pt{0, -hgt}, 5.5, 5.5); }, toon(g, 2.4));
  if (arms) {
    // Each arm starts on the trunk's axis and is painted after it, so the arm covers the trunk's
    // outline where they join.
    paint(cr, [&](cairo_t* c) {
      pathCapsule(c, base + Pt{0, -hgt * 0.45}, base + Pt{-11, -hgt * 0.45}, 3.8, 3.8);
      pathCapsule(c, base + Pt{-11, -hgt * 0.45}, base + Pt{-11, -hgt * 0.75}, 3.8, 3.8);
    }, toon(g, 2.2));
    paint(cr, [&](cairo_t* c) {
      pathCapsule(c, base + Pt{0, -hgt * 0.6}, base + Pt{10, -hgt * 0.6}, 3.8, 3.8);
      pathCapsule(c, base + Pt{10, -hgt * 0.6}, base + Pt{10, -hgt * 0.85}, 3.8, 3.8);
    }, toon(g, 2.2));
  }
}

// Sand starts at y = 47; above that only the poles, the wires and the tops of tall cacti are
// drawn, so the rest of the strip stays unpainted.
void drawGround(cairo_t* cr, int tile) {
  const double w = 671, h = 139, horizon = 47;
  Prng rnd = Prng::forName("sol", static_cast<std::uint64_t>(tile));
  fillOnly(cr, [&](cairo_t* c) { pathRect(c, 0, horizon, w, h - horizon); }, hex(0xE9C383));
  fillOnly(cr, [&](cairo_t* c) { pathRect(c, 0, horizon, w, 12); }, hex(0xD8AA68));
  fillOnly(cr, [&](cairo_t* c) { pathRect(c, 0, horizon + 40, w, 6); }, hex(0xDDB271));
  strokeLine(cr, {{0, horizon}, {w, horizon}}, kInk, 2.4, false);
  // Telephone poles at the same places in both tiles, so the wires meet.
  const double spacing = w / 3;
  // Poles stand at half spacings, about 112, 335.5 and 559, so the gap across a join is again one
  // full spacing. Their feet at y = 74 are below the horizon, in the sand.
  for (int i = 0; i < 3; ++i) {
    const double x = spacing * (i + 0.5);
    paint(cr, [&](cairo_t* c) { pathRect(c, x - 2.5, 8, 5, 66); }, toon(hex(0x7A5230), 2.2));
    paint(cr, [&](cairo_t* c) { pathRect(c, x - 13, 12, 26, 4); }, toon(hex(0x7A5230), 2.0));
  }
  for (double yOff : {13.0, 14.5}) {
    // Starting at -1 adds the span that enters from the left; the last span leaves on the right.
    // The pattern repeats every third of the width, so a wire leaves one tile at the height where
    // it enters the next.
    for (int i = -1; i < 3; ++i) {
      const double x0 = spacing * (i + 0.5), x1 = x0 + spacing;
      std::vector<Pt> wire;
      for (int k = 0; k <= 12; ++k) {
        const double t = k / 12.0;
        // The two wires hang from opposite ends of the crossarm, 10 units left and right of the
        // pole. Adding the sine to y makes them sag, by 10 units at mid-span.
        wire.push_back({x0 + (x1 - x0) * t + (yOff > 14 ? 10 : -10), yOff + 10 * std::sin(t * std::numbers::pi)});
      }
      Saved s(cr);
      cairo_rectangle(cr, 0, 0, w, h);
      cairo_clip(cr);
      strokeLine(cr, wire, hex(0x3B2F3F), 1.2);
    }
  }
  // Scrub, rocks and cacti, away from the edges.
  for (int i = 0; i < 14; ++i) {
    // A bush reaches at most 13 units sideways and a rock 10, so a margin of 30 keeps both clear
    // of the joins. Each item uses three draws whichever branch it takes, so redrawing one kind
    // leaves the others in place.
    const Pt p{rnd.range(30, w - 30), rnd.range(horizon + 14, h - 8)};
    if (rnd.chance(0.55)) {
      Style st = toon(hex(0x9DAE72), 2.0);
      paintMerged(cr, [&](cairo_t* c) {
        for (int k = 0; k < 4; ++k) pathEllipse(c, p.x - 8 + k * 5, p.y - (k % 2) * 3, 5, 4.5);
      }, st);
    } else {
      paint(cr, [&](cairo_t* c) { pathPoly(c, {{p.x - 9, p.y}, {p.x - 5, p.y - 7}, {p.x + 4, p.y - 8}, {p.x + 10, p.y}}); },
            toon(hex(0xB07A55), 2.2));
    }
  }
  const int cacti = tile == 1 ? 3 : 2;
  // Tile 1 gets cacti at x = 130, 350 and 570, the other at 170 and 390. Heights grow from 30 in
  // steps of 6, and every second one stands 30 units nearer the viewer.
  for (int i = 0; i < cacti; ++i) drawCactus(cr, {90.0 + i * 220 + tile * 40, horizon + 26 + (i % 2) * 30.0}, 30 + i * 6.0, true);
}

// The order hides the loose ends: the sign covers the tops of its posts, the car covers their
// feet, and the base slab covers the lower edges of car and door.
void drawDiner(cairo_t* cr) {
  // Roof sign on two posts.
  for (double x : {56.0, 172.0}) paint(cr, [&](cairo_t* c) { pathRect(c, x - 3, 80, 6, 40); }, toon(hex(0x7F8C8D), 2.2));
  paint(cr, [](cairo_t* c) { pathRoundRect(c, 26, 22, 176, 62, 10); }, toon(hex(0xC0392B)));
  for (int i = 0; i < 16; ++i) {
    // Dividing by 15 puts the first and last of the 16 bulbs exactly on x = 36 and 192.
    const double t = i / 15.0;
    fillOnly(cr, [&](cairo_t* c) { pathEllipse(c, 36 + 156 * t, 28, 2.2, 2.2); }, hex(0xFFF3A0));
    fillOnly(cr, [&](cairo_t* c) { pathEllipse(c, 36 + 156 * t, 78, 2.2, 2.2); }, hex(0xFFF3A0));
  }
  TextStyle t;
  t.font = Font::Umbrage;
  t.size = 40;
  t.fill = hex(0xFFFFFF);
  t.outline = 2.0;
  t.shadow = 2.5;
  drawTextCentred(cr, "EAT", {114, 46}, t);
  // The same style object serves both lines of text, so each setting made for the big word is set
  // again here.
  t.size = 15;
  t.font = Font::FrancoisOne;
  t.shadow = 0;
  t.outline = 1.2;
  t.fill = hex(0xFFF3A0);
  drawTextCentred(cr, "DINER  OPEN", {114, 71}, t);
  // The chrome car of a diner.
  paint(cr, [](cairo_t* c) { pathRoundRect(c, 8, 118, 213, 96, 16); }, toon(hex(0x7FD1C8)));
  paint(cr, [](cairo_t* c) { pathRect(c, 8, 176, 213, 12); }, toon(hex(0xD5DBDB), 2.2));
  for (int i = 0; i < 6; ++i) {
    // The sixth window ends at 162 + 22 = 184, short of the door at 192. More or wider windows
    // would run under the door.
    const double x = 22 + i * 28.0;
    paint(cr, [&](cairo_t* c) { pathRoundRect(c, x, 132, 22, 34, 4); }, flat(hex(0xFFE9A8), 2.4));
    strokeLine(cr, {{x + 4, 160}, {x + 12, 140}}, hex(0xFFFFFF), 2.0);
  }
  paint(cr, [](cairo_t* c) { pathRoundRect(c, 192, 130, 20, 80, 3); }, toon(hex(0xC0392B), 2.4));
  paint(cr, [](cairo_t* c) { pathRoundRect(c, 0, 208, 229, 10, 2); }, toon(hex(0x9FA6A8), 2.2));
}

// The ground strip at y = 164 is painted last because pole, shop, pillars and pumps all end below
// that height, and it covers their feet.
void drawGasStation(cairo_t* cr) {
  // Price sign on a tall pole.
  paint(cr, [](cairo_t* c) { pathRect(c, 37, 40, 6, 128); }, toon(hex(0x7F8C8D), 2.2));
  paint(cr, [](cairo_t* c) { pathRoundRect(c, 6, 4, 68, 52, 6); }, toon(hex(0xF4D03F)));
  TextStyle t;
  t.font = Font::Umbrage;
  t.size = 26;
  t.fill = hex(0xC0392B);
  drawTextCentred(cr, "GAS", {40, 20}, t);
  t.font = Font::FrancoisOne;
  t.size = 13;
  t.fill = kInk;
  drawTextCentred(cr, "$3.66", {40, 42}, t);
  // Shop behind the pumps.
  paint(cr, [](cairo_t* c) { pathRect(c, 270, 74, 116, 94); }, toon(hex(0xF2E6D0)));
  paint(cr, [](cairo_t* c) { pathRect(c, 284, 98, 50, 34); }, flat(hex(0x9FD3F0), 2.4));
  paint(cr, [](cairo_t* c) { pathRect(c, 346, 104, 26, 64); }, toon(hex(0x5D6D7E), 2.4));
  // Canopy on its pillars, with two pumps beneath.
  for (double x : {116.0, 322.0}) paint(cr, [&](cairo_t* c) { pathRect(c, x - 5, 60, 10, 108); }, toon(hex(0xECF0F1), 2.4));
  paint(cr, [](cairo_t* c) { pathRect(c, 86, 42, 300, 20); }, toon(hex(0xE74C3C)));
  fillOnly(cr, [](cairo_t* c) { pathRect(c, 86, 55, 300, 4); }, hex(0xFFFFFF));
  for (double x : {170.0, 250.0}) {
    paint(cr, [&](cairo_t* c) { pathRoundRect(c, x - 13, 118, 26, 48, 4); }, toon(hex(0xC0392B), 2.6));
    paint(cr, [&](cairo_t* c) { pathRect(c, x - 8, 124, 16, 12); }, flat(hex(0xFDFEFE), 2.0));
    strokeLine(cr, {{x + 13, 132}, {x + 19, 136}, {x + 19, 156}}, kInk, 2.4);
  }
  paint(cr, [](cairo_t* c) { pathRect(c, 0, 164, 394, 6); }, toon(hex(0x9FA6A8), 2.0));
}

// Post, shield and number share the centre line x = 16. The shield's two curves mirror each other
// about it, so a control point moved on one side needs its twin moved as well.
void drawShieldPost(cairo_t* cr) {
  paint(cr, [](cairo_t* c) { pathRect(c, 13.5, 34, 5, 62); }, toon(hex(0x8B5A2B), 2.2));
  paint(cr, [](cairo_t* c) {
    cairo_move_to(c, 2, 3);
    cairo_line_to(c, 30, 3);
    cairo_curve_to(c, 31, 18, 25, 30, 16, 37);
    cairo_curve_to(c, 7, 30, 1, 18, 2, 3);
    cairo_close_path(c);
  }, flat(hex(0xFDFEFE), 2.4));
  TextStyle t;
  t.font = Font::Umbrage;
  t.size = 18;
  t.fill = kInk;
  drawTextCentred(cr, "66", {16, 17}, t);
}

// A manhole cover seen from the roadside, flattened by the view, in its seat ring on a
// patch of newer, darker asphalt; all inside the tile, so it joins its neighbours like the
// other tiles.
void drawManhole(cairo_t* cr, Prng& rnd) {
  // The shared stream is passed in by reference: the eight numbers used for the patch corners also
  // shift where the caller's pebbles fall afterwards.
  const Pt c{21, 64};
  const double rx = 13, ry = 5;
  std::vector<Pt> patch;
  const Pt corners[] = {{8, 56}, {34, 55.5}, {38, 73}, {4, 73.5}};  // a square on the ground, in perspective
  // Even with a full unit of jitter the corners stay between x = 3 and 39 of the 42-unit tile.
  for (const Pt& p : corners) patch.push_back({p.x + rnd.range(-1, 1), p.y + rnd.range(-0.6, 0.6)});
  fillOnly(cr, [&](cairo_t* k) { pathPoly(k, patch); }, hex(0x413D48));
  std::vector<Pt> seam = patch;
  // Repeating the first corner closes the line; without it the left side of the patch would have
  // no seam.
  seam.push_back(patch.front());
  strokeLine(cr, seam, hex(0x37333D), 1.4);
  fillOnly(cr, [&](cairo_t* k) { pathEllipse(k, c.x, c.y + 0.6, rx + 2.2, ry + 1.8); }, hex(0x2F2B34));
  paint(cr, [&](cairo_t* k) { pathEllipse(k, c.x, c.y, rx, ry); }, flat(hex(0x77727F), 1.4));
  {
    // The cast grip pattern, clipped to the lid.
    Saved s(cr);
    // The clip is a little smaller than the lid, which leaves a plain rim around the grip lines.
    pathEllipse(cr, c.x, c.y, rx - 1.2, ry - 0.8);
    cairo_clip(cr);
    cairo_new_path(cr);
    for (double dy : {-2.4, 0.0, 2.4}) strokeLine(cr, {{c.x - rx, c.y + dy}, {c.x + rx, c.y + dy}}, hex(0x5A5663), 1.0, false);
    for (double dx = -10; dx <= 10; dx += 5) strokeLine(cr, {{c.x + dx - 1, c.y - ry}, {c.x + dx + 1, c.y + ry}}, hex(0x5A5663), 1.0, false);
  }
  strokeLine(cr, {{c.x - rx + 3, c.y - ry + 1.3}, {c.x - 2, c.y - ry + 0.4}}, hex(0xA8A3B0), 1.2);
}

// The full-width bands make the left and right columns of every tile equal, which lets the six
// tiles join in any order. New details must therefore stay away from the sides. Later bands cover
// earlier ones: the white line at y = 100 lies over the last 3 units of asphalt.
void drawRoadTile(cairo_t* cr, int k) {
  const double w = 42;
  Prng rnd = Prng::forName("route", static_cast<std::uint64_t>(k));
  const Rgb asphalt = hex(0x4B4752);
  fillOnly(cr, [&](cairo_t* c) { pathRect(c, 0, 0, w, 150); }, hex(0xC78D52));
  fillOnly(cr, [&](cairo_t* c) { pathRect(c, 0, 0, w, 7); }, hex(0xD2A66A));
  fillOnly(cr, [&](cairo_t* c) { pathRect(c, 0, 7, w, 3); }, hex(0xF2EFE6));
  fillOnly(cr, [&](cairo_t* c) { pathRect(c, 0, 10, w, 93); }, asphalt);
  fillOnly(cr, [&](cairo_t* c) { pathRect(c, 0, 10, w, 6); }, shadeOf(asphalt, 0.12));
  fillOnly(cr, [&](cairo_t* c) { pathRect(c, 0, 100, w, 4); }, hex(0xF2EFE6));
  fillOnly(cr, [&](cairo_t* c) { pathRect(c, 0, 104, w, 8); }, hex(0x35313A));
  strokeLine(cr, {{0, 112}, {w, 112}}, kInk, 2.4, false);
  // Strata of the desert soil under the road.
  strokeLine(cr, {{0, 128}, {w, 128}}, hex(0xB07A45), 1.6, false);
  fillOnly(cr, [&](cairo_t* c) { pathRect(c, 0, 138, w, 12); }, hex(0xB57D47));
  // Grit on the asphalt.
  for (int i = 0; i < 8; ++i)
    fillOnly(cr, [&](cairo_t* c) { pathRect(c, rnd.range(6, w - 8), rnd.range(18, 96), 1.6, 1.6); }, lightOf(asphalt, 0.2));
  // Even tiles carry a yellow dash, and tiles 3 to 6 each get one feature of their own; tile 1
  // stays plain.
  if (k == 2 || k == 4 || k == 6)
    paint(cr, [](cairo_t* c) { pathRect(c, 8, 40, 26, 4); }, flat(hex(0xF4D03F), 0));
  if (k == 3) crack(cr, {10, 60}, 60, 24, rnd, 1.6);
  if (k == 4) fillOnly(cr, [](cairo_t* c) { pathEllipse(c, 22, 80, 10, 3); }, hex(0x3A3640));
  if (k == 5) drawManhole(cr, rnd);
  if (k == 6) fillOnly(cr, [](cairo_t* c) { pathPoly(c, {{6, 10}, {36, 10}, {28, 16}, {14, 15}}); }, hex(0xD2A66A));
  // Pebbles in the soil.
  for (int i = 0; i < 3; ++i) {
    // With its radius of 3.2 a pebble spans at most x = 4.8 to 37.2, and it stays below the ink
    // line at y = 112.
    const Pt p{rnd.range(8, w - 8), rnd.range(118, 144)};
    paint(cr, [&](cairo_t* c) { pathEllipse(c, p.x, p.y, 3.2, 2.2); }, flat(hex(0x9E6B3E), 1.2));
  }
}

}  // namespace

// The sizes given here must match the constants inside the drawing functions, which lay out their
// picture from their own w and h.
void addRoad66Assets(std::vector<Asset>& out) {
  out.push_back(plain("decors/road66/backSky.png", 720, 384, [](cairo_t* cr, int) { drawSky(cr); }, true));
  for (int t = 1; t <= 2; ++t) {
    Asset hills = plain("decors/road66/backgroundRoad66Montagnes_" + std::to_string(t) + ".png", 671, 90,
                        [t](cairo_t* cr, int) { drawMountains(cr, t); });
    // checkRings compares both side bands of each tile in a ring with the first column of its
    // first tile. For an overlap of 3 at scale 1 the band is 3 + 1 = 4 columns, well inside the
    // level 8 units.
    hills.ring = "road66 hills";
    hills.ringOverlap = 3;
    out.push_back(std::move(hills));
    out.push_back(plain("decors/road66/backgroundSol_" + std::to_string(t) + ".png", 671, 139,
                        [t](cairo_t* cr, int) { drawGround(cr, t); }));
  }
  out.push_back(plain("decors/road66/road66batiment1.png", 229, 218, [](cairo_t* cr, int) { drawDiner(cr); }));
  out.push_back(plain("decors/road66/road66batiment2.png", 394, 170, [](cairo_t* cr, int) { drawGasStation(cr); }));
  out.push_back(plain("decors/road66/afficheRoad66.png", 32, 97, [](cairo_t* cr, int) { drawShieldPost(cr); }));
  for (int k = 1; k <= 6; ++k) {
    // k is captured by value because the drawing runs after this loop has ended.
    Asset tile = plain("decors/road66/route_" + std::to_string(k) + ".png", 42, 150,
                       [k](cairo_t* cr, int) { drawRoadTile(cr, k); }, true);
    tile.ring = "road66 road";
    tile.ringOverlap = 1;  // the blocks stand 41 units apart
    out.push_back(std::move(tile));
  }
}

}  // namespace brunt::artgen
