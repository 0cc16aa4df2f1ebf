/*
 * Joins the hero's sheets end to end into one frame set and lays named sequences over it by
 * absolute frame number. The look it is given replaces the first three paths and decides whether
 * the last sheet is loaded. Screen resolution picks the file, frame size and final scale together,
 * so these three must stay in step.
 */
#include "game/run/hero_sprite.hpp"

#include <array>

namespace brunt::game {

namespace {

struct HeroSheet {
  std::string_view path;
  int frameW, frameH;      // normal sheet
  int frameW2, frameH2;    // the "-x2" sheet (not always exactly twice as large)
  int count;
};

// In the order their frames take in the set.
constexpr std::array<HeroSheet, 7> kHeroSheets{{
    {"player/courir_v4.png", 158, 138, 316, 276, 12},   // 1..12
    {"player/saut_v3.png", 158, 138, 316, 276, 18},     // 13..30
    {"player/dash_v1.png", 158, 138, 316, 276, 5},      // 31..35
    {"player/lancer_v1.png", 158, 138, 316, 276, 18},   // 36..53
    {"player/tombe_v1.png", 158, 138, 316, 276, 16},    // 54..69
    {"player/victory.png", 158, 138, 315, 276, 8},      // 70..77
    {"player/mort.png", 159, 138, 316, 276, 7},         // 78..84
}};

}  // namespace

engine::Sprite* createHeroSprite(engine::Engine& engine, engine::Group& parent, const HeroLook& look) {
  const bool x2 = engine.screen().useX2Sheets();
  std::array<HeroSheet, 7> sheets = kHeroSheets;
  sheets[0].path = look.runSheet;
  sheets[1].path = look.jumpSheet;
  sheets[2].path = look.dashSheet;
  // The death sheet stands last in the table, so leaving it out shifts no other frame number; the
  // set then ends at 77.
  const size_t used = look.hasDeathSheet ? sheets.size() : sheets.size() - 1;
  engine::FrameSet frames;
  frames.reserve(used);
  for (size_t i = 0; i < used; ++i) {
    const HeroSheet& s = sheets[i];
    auto sheet = x2 ? engine.display().newImageSheet(engine::x2Name(s.path), s.frameW2, s.frameH2, s.count)
                    : engine.display().newImageSheet(s.path, s.frameW, s.frameH, s.count);
    frames.push_back({std::move(sheet), 1, s.count});
  }
  // Starts count across the joined set, so changing one sheet's count moves every later start.
  // "jumping" plays 13..19, the first 7 of its sheet's 18 frames.
  std::vector<engine::Sequence> sequences{
      {"running", 1, 12, 700, 0},  {"jumping", 13, 7, look.jumpMs, 1}, {"dash", 31, 5, 100, 0},
      {"throw", 36, 18, 200, 1},   {"hit", 54, 16, 600, 1},    {"victory", 70, 8, 600, 1},
  };
  // Frames 79..84 exist only with the death sheet; the sequence skips that sheet's first frame,
  // 78.
  if (look.hasDeathSheet) sequences.push_back({"mort", 79, 6, 600, 1});
  engine::Sprite* hero = engine.display().newSprite(parent, std::move(frames), std::move(sequences));
  hero->name = "hero";
  hero->x = 100;
  hero->y = 300;
  if (x2) hero->scale(0.5f, 0.5f);
  playSequence(*hero, "running");
  return hero;
}

void playSequence(engine::Sprite& sprite, std::string_view name) {
  sprite.setSequence(name);
  sprite.play();
}

}  // namespace brunt::game
