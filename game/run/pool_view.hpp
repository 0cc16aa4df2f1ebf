#pragma once
// Mirrors the pooled objects' fields onto their pictures, and parks them.
#include "engine/display.hpp"
#include "game/run/obstacles.hpp"

namespace brunt::game {

inline void mirror(engine::DisplayObject* view, double x, double y) {
  if (!view) return;
  view->x = static_cast<float>(x);
  view->y = static_cast<float>(y);
}

inline void mirror(engine::DisplayObject* view, double x, double y, double rotation) {
  if (!view) return;
  mirror(view, x, y);
  view->rotation = static_cast<float>(rotation);
}

inline void mirror(Nerd& s) { mirror(s.view, s.x, s.y, s.rotation); }
inline void mirror(Car& c) { mirror(c.view, c.x, c.y, c.rotation); }
inline void mirror(Pit& p) {
  mirror(p.view, p.x, p.y);
  mirror(p.backHole, p.x, p.y - 57);  // the far rim follows the pit 57 higher
}
inline void mirror(Sign& s) {
  mirror(s.panneau, s.x, s.y);
  mirror(s.post, s.postX, s.postY);
}
inline void mirror(Wall& w) { mirror(w.view, w.x, w.y); }
inline void mirror(BigCoin& c) { mirror(c.view, c.x, c.y); }
inline void mirror(Rocket& r) { mirror(r.view, r.x, r.y); }
inline void mirror(Block& b) { mirror(b.view, b.x, b.y); }

inline void park(Nerd& s) {
  s.isAlive = false;
  s.isHit = false;
  s.rotation = 0;
  s.x = kParkX;
  s.y = kParkY;
  mirror(s);
}

inline void park(Car& c) {
  c.isAlive = false;
  c.x = kParkX;
  c.y = kParkY;
  mirror(c);
}

inline void park(Pit& p) {
  p.isAlive = false;
  p.isSkipped = false;
  p.x = kParkX;
  p.y = kParkY;
  mirror(p);
}

inline void park(Sign& s) {
  s.isAlive = false;
  s.x = s.postX = kParkX;
  mirror(s);
}

// A wall taken off the road waits at (2000, 1500) for its next appearance.
inline void park(Wall& w) {
  w.isAlive = false;
  w.x = 2000;
  w.y = 1500;
  mirror(w);
}

}  // namespace brunt::game
