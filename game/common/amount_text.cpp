#include "game/common/amount_text.hpp"

#include <cmath>
#include <cstdio>

namespace brunt::game {

namespace {

struct Unit {
  double size;
  char letter;
};
// The largest first.
constexpr Unit kUnits[] = {{1e12, 'T'}, {1e9, 'B'}, {1e6, 'M'}, {1e3, 'K'}};

double whole(double value) { return std::isfinite(value) ? std::trunc(value) : 0.0; }

}  // namespace

std::string wholeAmount(double value) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.0f", whole(value));
  // "-0" is no amount anyone has.
  return std::string(buf) == "-0" ? "0" : buf;
}

std::string shortAmount(double value, int decimals) {
  const double w = whole(value);
  for (const Unit& u : kUnits) {
    if (std::fabs(w) < u.size) continue;
    // Truncated, so 999,999 never reads as a thousand K and 1.99M never as 2M.
    const double tenths = std::trunc(w / u.size * 10);
    char buf[48];
    if (decimals > 0 && std::fmod(std::fabs(tenths), 10) != 0)
      std::snprintf(buf, sizeof buf, "%.1f%c", tenths / 10, u.letter);
    else
      std::snprintf(buf, sizeof buf, "%.0f%c", std::trunc(tenths / 10), u.letter);
    return buf;
  }
  return wholeAmount(w);
}

void showAmount(engine::Text& text, double value, float room, std::string_view suffix) {
  text.xScale = text.yScale = 1;
  const std::string forms[] = {wholeAmount(value), shortAmount(value, 1), shortAmount(value, 0)};
  for (const std::string& form : forms) {
    text.setText(form + std::string(suffix));
    if (text.width() <= room) return;
  }
  // Even the shortest form is wider than its room (a very narrow panel): drawn smaller.
  if (text.width() > 0 && room > 0) text.xScale = text.yScale = room / text.width();
}

}  // namespace brunt::game
