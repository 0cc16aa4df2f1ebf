/*
 * Paints one building front from a Facade record, back to front, so that later layers cover the
 * loose edges of earlier ones: roof, wall, cornice, window rows, street level, then the outside
 * stairs. Heights are measured up from groundY, with y growing downwards, and the floors share
 * what is left between the cornice and the street band. One generator, seeded from the facade,
 * goes to the wall texture and then decides the lit windows, so the same facade gives the same
 * picture. Trees and lamps are painted separately, each standing on its own base point.
 */
#include "facade.hpp"

#include <algorithm>
#include <cmath>

#include "text.hpp"

namespace brunt::artgen {
namespace {

// The stroke is centred on the rectangle's edge, so half of `width` falls outside it.
void strokeRect(cairo_t* cr, double x, double y, double w, double h, double width = kLine) {
  Saved s(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setColor(cr, kInk);
  cairo_stroke(cr);
}

// Works in layers: sill, frame shape, glass, shine, then the glazing bars over the glass. An
// arched window takes its half circle out of the top w / 2 of its height, so h must exceed w / 2
// to leave straight sides.
void drawWindow(cairo_t* cr, const Facade& f, double x, double y, double w, double h, bool lit, bool arched) {
  // Sill and lintel in the trim colour.
  paint(cr, [&](cairo_t* c) { pathRect(c, x - 3, y + h, w + 6, 4); }, flat(f.trim, 2.0));
  auto shape = [&](cairo_t* c) {
    if (arched) {
      cairo_new_sub_path(c);
      cairo_move_to(c, x, y + h);
      cairo_line_to(c, x, y + w / 2);
      // Angles grow clockwise because y points down, so 180 to 360 degrees runs from the left side
      // over the top to the right.
      cairo_arc(c, x + w / 2, y + w / 2, w / 2, deg2rad(180), deg2rad(360));
      cairo_line_to(c, x + w, y + h);
      cairo_close_path(c);
    } else {
      pathRect(c, x, y, w, h);
    }
  };
  paint(cr, shape, flat(f.frame, 2.4));
  // The glass is inset by m on each side, so a window must be more than 5 units wide and high to
  // show any.
  const double m = 2.5;
  auto pane = [&](cairo_t* c) {
    if (arched) {
      cairo_new_sub_path(c);
      cairo_move_to(c, x + m, y + h - m);
      cairo_line_to(c, x + m, y + w / 2);
      cairo_arc(c, x + w / 2, y + w / 2, w / 2 - m, deg2rad(180), deg2rad(360));
      cairo_line_to(c, x + w - m, y + h - m);
      cairo_close_path(c);
    } else {
      pathRect(c, x + m, y + m, w - 2 * m, h - 2 * m);
    }
  };
  const Rgb glass = lit ? hex(0xFFE08A) : f.glass;
  fillOnly(cr, pane, glass);
  // The shine: a diagonal band in the upper corner.
  {
    // The clip keeps the band inside the glass, arch included, and ends with this block, before
    // the glazing bars are drawn.
    Saved s(cr);
    pane(cr);
    cairo_clip(cr);
    fillOnly(cr, [&](cairo_t* c) { pathPoly(c, {{x, y + h * 0.45}, {x + w * 0.55, y}, {x + w * 0.8, y}, {x, y + h * 0.75}}); },
             lightOf(glass, 0.45));
  }
  strokeLine(cr, {{x + w / 2, y + m}, {x + w / 2, y + h - m}}, f.frame, 1.8, false);
  strokeLine(cr, {{x + m, y + h * 0.5}, {x + w - m, y + h * 0.5}}, f.frame, 1.8, false);
}

void railing(cairo_t* cr, double x, double y, double w, double h, Rgb metal) {
  strokeLine(cr, {{x, y}, {x + w, y}}, metal, 2.6, false);
  strokeLine(cr, {{x, y + h}, {x + w, y + h}}, metal, 2.0, false);
  // For w = 36 the bars stand at 4, 10, 16, 22, 28 and 34.
  for (double px = x + 4; px < x + w; px += 6) strokeLine(cr, {{px, y}, {px, y + h}}, metal, 1.4, false);
}

}  // namespace

void drawFacade(cairo_t* cr, const Facade& f, double groundY) {
  // The product wraps round in unsigned arithmetic, so large seeds are fine. The wall painter is
  // handed this generator before the windows use it, so a change there can change which windows
  // are lit.
  Prng rnd(f.seed * 2654435761u + 7u);
  const double top = groundY - f.h;
  // A mansard or gable roof is taken out of f.h: with h = 250 a mansard takes 50 and leaves a wall
  // of 200. Flat and dome roofs leave this at 0, so the wall has the full height, and the dome,
  // like the chimneys, rises above `top`.
  double roofH = 0;
  if (f.roof == RoofKind::Mansard) roofH = std::min(70.0, f.h * 0.2);
  if (f.roof == RoofKind::Gable) roofH = std::min(60.0, f.w * 0.3);
  const double wallTop = top + roofH;
  // The lower bound of 40 matters: the shop window is shopH - 32 high, so it keeps at least 8
  // units.
  const double shopH = std::clamp(f.h * 0.16, 40.0, 60.0);

  // Roof first (behind the cornice).
  if (f.roof == RoofKind::Mansard) {
    paint(cr, [&](cairo_t* c) { pathPoly(c, {{f.x + 2, wallTop + 2}, {f.x + 14, top}, {f.x + f.w - 14, top}, {f.x + f.w - 2, wallTop + 2}}); },
          toon(f.roofColour));
    // Zinc seams and dormers.
    {
      // The seams are upright but the roof's sides slope, so the clip cuts them off at the
      // outline.
      Saved s(cr);
      pathPoly(cr, {{f.x + 2, wallTop + 2}, {f.x + 14, top}, {f.x + f.w - 14, top}, {f.x + f.w - 2, wallTop + 2}});
      cairo_clip(cr);
      for (double sx = f.x + 10; sx < f.x + f.w; sx += 12) strokeLine(cr, {{sx, top}, {sx, wallTop}}, shadeOf(f.roofColour, 0.3), 1.2);
    }
    // One dormer for each full 90 units of width, each centred in an equal share: w = 200 gives
    // two, 50 and 150 from the left edge.
    const int dormers = std::max(1, static_cast<int>(f.w / 90));
    for (int i = 0; i < dormers; ++i) {
      const double dx = f.x + f.w * (i + 0.5) / dormers - 11;
      paint(cr, [&](cairo_t* c) { pathPoly(c, {{dx - 3, top + roofH * 0.35}, {dx + 11, top + roofH * 0.1 - 6}, {dx + 25, top + roofH * 0.35}, {dx + 22, wallTop - 2}, {dx, wallTop - 2}}); },
            toon(f.trim, 2.4));
      fillOnly(cr, [&](cairo_t* c) { pathRect(c, dx + 5, top + roofH * 0.38, 12, roofH * 0.5); }, f.glass);
    }
    // Chimneys with their clay pots.
    for (double cx : {f.x + f.w * 0.2, f.x + f.w * 0.78}) {
      paint(cr, [&](cairo_t* c) { pathRect(c, cx - 8, top - 18, 16, 22); }, toon(mix(f.wallColour, hex(0xC0A080), 0.4)));
      for (int k = 0; k < 3; ++k)
        paint(cr, [&](cairo_t* c) { pathRoundRect(c, cx - 7 + k * 5, top - 26, 4, 9, 1); }, flat(hex(0xD35400), 1.4));
    }
  } else if (f.roof == RoofKind::Gable) {
    paint(cr, [&](cairo_t* c) { pathPoly(c, {{f.x - 4, wallTop + 4}, {f.x + f.w / 2, top}, {f.x + f.w + 4, wallTop + 4}}); },
          toon(f.roofColour));
  } else if (f.roof == RoofKind::Dome) {
    paint(cr, [&](cairo_t* c) {
      cairo_new_sub_path(c);
      // The centre lies 4 below the wall top, so the wall painted next hides the flat base. For w
      // = 200 the radius is 44 and the dome stands 40 above the wall.
      cairo_arc(c, f.x + f.w / 2, wallTop + 4, f.w * 0.22, deg2rad(180), deg2rad(360));
      cairo_close_path(c);
    }, toon(f.roofColour));
  }

  // The wall.
  const Rect wall{f.x, wallTop, f.w, groundY - wallTop};
  switch (f.wall) {
    case WallKind::Brick: {
      std::vector<Rgb> tones{f.wallColour, shadeOf(f.wallColour, 0.08), lightOf(f.wallColour, 0.08)};
      paintBricks(cr, wall, 22, 9, mix(f.wallColour, hex(0xD5C8B8), 0.55), tones, rnd, 1.3);
      break;
    }
    case WallKind::Stone: {
      std::vector<Rgb> tones{f.wallColour, shadeOf(f.wallColour, 0.05), lightOf(f.wallColour, 0.1)};
      paintStones(cr, wall, 16, shadeOf(f.wallColour, 0.2), tones, rnd);
      break;
    }
    case WallKind::Render:
      fillOnly(cr, [&](cairo_t* c) { pathRect(c, wall.x, wall.y, wall.w, wall.h); }, f.wallColour);
      break;
  }
  // Shade down the right edge: the light comes from the left.
  fillOnly(cr, [&](cairo_t* c) { pathRect(c, f.x + f.w - 8, wallTop, 8, groundY - wallTop); }, shadeOf(f.wallColour, 0.25), 0.6);
  strokeRect(cr, f.x, wallTop, f.w, groundY - wallTop);
  // Cornice.
  paint(cr, [&](cairo_t* c) { pathRect(c, f.x - 5, wallTop - 2, f.w + 10, 9); }, toon(f.trim, 2.6));

  // Windows, floor by floor.
  const double floorsTop = wallTop + 12;
  // With h = 250, a flat roof and three floors, 250 - 12 - 40 = 198 gives 66 units a floor.
  const double floorH = (groundY - shopH - floorsTop) / f.floors;
  // For w = 200 this gives three bays of about 67 with windows 26 wide. Below w = 104 the minimum
  // of two bays applies, and the windows shrink to half a bay.
  const int cols = std::max(2, static_cast<int>(f.w / 52));
  const double cellW = f.w / cols;
  const double winW = std::min(26.0, cellW * 0.5);
  const bool arched = f.windows == WindowKind::Arched;
  const bool paired = f.windows == WindowKind::Paired;
  for (int fl = 0; fl < f.floors; ++fl) {
    // Row 0 is the top floor. A window starts 16% down its floor and fills 62%, which leaves 22%
    // below it for the sill and the band.
    const double wy = floorsTop + fl * floorH + floorH * 0.16;
    const double wh = floorH * 0.62;
    for (int c = 0; c < cols; ++c) {
      const double wx = f.x + c * cellW + (cellW - winW) / 2;
      if (f.shutters) {
        const double sw = paired ? winW * 0.45 : winW * 0.42;
        for (double sx : {wx - sw - 2, wx + winW + 2})
          paint(cr, [&](cairo_t* k) { pathRect(k, sx, wy, sw, wh); }, flat(f.shutter, 1.8));
      }
      if (paired) {
        const double nw = winW * 0.46;
        // Each half of a pair takes its own chance, so one may be lit beside a dark one. With
        // litWindows off, the && stops before the draw and the generator does not move.
        drawWindow(cr, f, wx, wy, nw, wh, f.litWindows && rnd.chance(0.3), false);
        drawWindow(cr, f, wx + winW - nw, wy, nw, wh, f.litWindows && rnd.chance(0.3), false);
      } else {
        drawWindow(cr, f, wx, wy, winW, wh, f.litWindows && rnd.chance(0.3), arched);
      }
      if (f.balconies && fl != 1) railing(cr, wx - 5, wy + wh - 8, winW + 10, 10, hex(0x1C1C24));
    }
    // The second row from the top gets one railing across the whole front instead of one per
    // window. It is drawn after the row's windows so that it passes in front of them all.
    if (f.balconies && fl == 1) railing(cr, f.x + 4, wy + wh - 9, f.w - 8, 11, hex(0x1C1C24));
    // A band between floors.
    if (fl > 0) strokeLine(cr, {{f.x + 2, floorsTop + fl * floorH}, {f.x + f.w - 2, floorsTop + fl * floorH}}, shadeOf(f.wallColour, 0.3), 1.6, false);
  }

  // Street level: a shop front or a plain door.
  const double shopTop = groundY - shopH;
  paint(cr, [&](cairo_t* c) { pathRect(c, f.x + 2, shopTop, f.w - 4, shopH); }, flat(shadeOf(f.wallColour, 0.15), 2.4));
  if (!f.shop.empty()) {
    // The front widens with the sign: four letters give 30 + 48 = 78. The cap leaves 12 units on
    // either side, just what the awning's lower edge overhangs. size() counts bytes, so an
    // accented letter in UTF-8 counts twice.
    const double sw = std::min(f.w - 24, 30.0 + static_cast<double>(f.shop.size()) * 12.0);
    const double sx = f.x + (f.w - sw) / 2;
    // Awning stripes.
    paint(cr, [&](cairo_t* c) { pathPoly(c, {{sx - 6, shopTop + 14}, {sx + sw + 6, shopTop + 14}, {sx + sw + 12, shopTop + 28}, {sx - 12, shopTop + 28}}); },
          flat(f.awning, 2.4));
    for (double ax = sx; ax < sx + sw; ax += 16)
      fillOnly(cr, [&](cairo_t* c) { pathPoly(c, {{ax, shopTop + 15}, {ax + 8, shopTop + 15}, {ax + 12, shopTop + 27}, {ax + 4, shopTop + 27}}); },
               hex(0xFBFCFC));
    paint(cr, [&](cairo_t* c) { pathRect(c, sx, shopTop + 1, sw, 13); }, flat(hex(0x1C2833), 2.2));
    TextStyle t;
    t.font = Font::FrancoisOne;
    t.size = 10;
    t.fill = hex(0xF9E79F);
    drawTextFitted(cr, f.shop, {sx + sw / 2, shopTop + 7.5}, sw - 6, t);
    // Shop window and door.
    fillOnly(cr, [&](cairo_t* c) { pathRect(c, sx, shopTop + 30, sw * 0.62, shopH - 32); }, lightOf(f.glass, 0.2));
    strokeRect(cr, sx, shopTop + 30, sw * 0.62, shopH - 32, 2.2);
    paint(cr, [&](cairo_t* c) { pathRect(c, sx + sw * 0.7, shopTop + 30, sw * 0.26, shopH - 30); }, toon(f.frame, 2.2));
  } else {
    const double dx = f.x + f.w * 0.5 - 14;
    paint(cr, [&](cairo_t* c) { pathRoundRect(c, dx, shopTop + 8, 28, shopH - 8, 3); }, toon(f.frame, 2.4));
    fillOnly(cr, [&](cairo_t* c) { pathEllipse(c, dx + 22, shopTop + shopH * 0.6, 1.8, 1.8); }, hex(0xF4D03F));
  }
  // Painted last so that the ironwork stands in front of the door or shop. The flight starts at
  // 58% of the width and runs 56 units right, plus 12 for the last tread, so it stays within the
  // facade from a width of about 162.
  if (f.stairs) {
    // Montreal's outside stairs: an iron flight up to the first-floor balcony.
    const double bx = f.x + f.w * 0.58, by = shopTop - 4;
    railing(cr, f.x + 6, by - 16, f.w - 12, 16, hex(0x1C1C24));
    paint(cr, [&](cairo_t* c) { pathRect(c, f.x + 6, by, f.w - 12, 5); }, toon(hex(0x2C2C34), 2.0));
    std::vector<Pt> flight;
    const int steps = 7;
    // Both ends are included: eight points for seven steps, from the deck to the ground. With
    // shopH = 40 the drop is 44, about 6.3 a step.
    for (int i = 0; i <= steps; ++i) {
      const double t = static_cast<double>(i) / steps;
      flight.push_back({bx + t * 56, by + t * (groundY - by)});
    }
    strokeLine(cr, flight, hex(0x1C1C24), 3.0);
    // Starts at 1 because point 0 lies on the deck and needs no tread.
    for (std::size_t i = 1; i < flight.size(); ++i)
      strokeLine(cr, {flight[i], flight[i] + Pt{12, 0}}, hex(0x1C1C24), 2.2, false);
    strokeLine(cr, {{bx, by - 16}, {bx + 56, groundY - 16}}, hex(0x1C1C24), 2.0);
  }
}

// The trunk goes first so that the crown hides its top: at height 100 it reaches 55 above the
// base, while the crown's middle ellipse, centred at 70, comes down to about 50.
void drawTree(cairo_t* cr, Pt base, double height, Rgb leaves, unsigned seed) {
  Prng rnd(seed * 97u + 3u);
  paint(cr, [&](cairo_t* c) { pathPoly(c, {{base.x - 5, base.y}, {base.x - 3, base.y - height * 0.55}, {base.x + 3, base.y - height * 0.55}, {base.x + 5, base.y}}); },
        toon(hex(0x6E4B2E), 2.4));
  const double r = height * 0.3;
  const Pt c{base.x, base.y - height + r};
  Style st = toon(leaves, 2.6);
  st.shadeOffset = {-r * 0.2, -r * 0.2};
  paintMerged(cr, [&](cairo_t* k) {
    for (int i = 0; i < 7; ++i) {
      // The puffs are about 51 degrees apart, so a shift of up to 15 either way keeps them in
      // order.
      const double a = deg2rad(i * 360.0 / 7 + rnd.range(-15, 15));
      pathEllipse(k, c.x + std::cos(a) * r * 0.6, c.y + std::sin(a) * r * 0.5, r * 0.55, r * 0.5);
    }
    pathEllipse(k, c.x, c.y, r * 0.7, r * 0.65);
  }, st);
}

// `height` is the post alone; the lantern and its cap add 22 above it.
void drawLamp(cairo_t* cr, Pt base, double height, Rgb metal) {
  paint(cr, [&](cairo_t* c) { pathRect(c, base.x - 2.5, base.y - height, 5, height); }, toon(metal, 2.2));
  paint(cr, [&](cairo_t* c) { pathRoundRect(c, base.x - 6, base.y - 8, 12, 8, 2); }, toon(metal, 2.2));
  paint(cr, [&](cairo_t* c) { pathPoly(c, {{base.x - 8, base.y - height}, {base.x + 8, base.y - height}, {base.x + 5, base.y - height - 14}, {base.x - 5, base.y - height - 14}}); },
        toon(hex(0xFDEBD0), 2.2));
  paint(cr, [&](cairo_t* c) { pathPoly(c, {{base.x - 9, base.y - height - 14}, {base.x + 9, base.y - height - 14}, {base.x, base.y - height - 22}}); },
        toon(metal, 2.2));
}

}  // namespace brunt::artgen
