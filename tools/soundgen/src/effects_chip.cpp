// BruntFall's sounds, as an 8-bit console would make them.
#include "effects.hpp"
#include "instruments.hpp"
#include "sequencer.hpp"

namespace brunt::soundgen::effects {

namespace {
double hz(const char* note) { return midiToHz(noteNumber(note)); }
}  // namespace

Buffer chipHit(Prng&) {
  // Struck by something falling: a crunch of noise that drops in pitch, and a low buzz.
  Buffer out;
  for (int k = 0; k < 5; ++k) {
    Buffer step = chipNoise(0.05, 2 + 3 * k, false, 6.0 + 4.0 * k);
    mixInto(out, step, samplesFor(0.04 * k), 1.0 - 0.15 * k);
  }
  Buffer buzz = chipSweep(420.0, 90.0, 0.25, 0.5, 0.8);
  mixInto(out, buzz, 0, 0.7);
  return out;
}

Buffer chipCoin(Prng&) {
  // The two-note coin: a short B, then a long E two octaves up.
  Buffer out = chipPulse(hz("B5"), 0.075, 0.5, 0.9, 0.0);
  Buffer second = chipPulse(hz("E6"), 0.4, 0.5, 0.9, 2.2);
  mixInto(out, second, samplesFor(0.075));
  return out;
}

Buffer chipJump(Prng&) { return chipSweep(190.0, 720.0, 0.2, 0.25, 0.9); }

Buffer chipHeart(Prng&) {
  // A life back: a quick run up the major chord, the last note held with vibrato.
  Buffer out;
  const char* run[] = {"C5", "E5", "G5", "C6", "E6", "G6"};
  for (int k = 0; k < 6; ++k) {
    Buffer n = chipPulse(hz(run[k]), 0.055, 0.125, 0.85, 0.0);
    mixInto(out, n, samplesFor(0.055 * k));
  }
  Buffer last = chipPulse(hz("C7"), 0.35, 0.125, 0.85, 2.0, 0.012);
  mixInto(out, last, samplesFor(0.33));
  return out;
}

Buffer chipGameOver(Prng&) {
  // The fall: a slow line down, ending on a low sad note.
  Buffer out;
  const struct {
    const char* note;
    double at, length;
  } line[] = {{"G5", 0.0, 0.18}, {"D5", 0.2, 0.18}, {"B4", 0.4, 0.18}, {"G4", 0.6, 0.3},
              {"F#4", 0.95, 0.3}, {"F4", 1.3, 0.3}, {"E4", 1.65, 0.7}};
  for (const auto& n : line) {
    Buffer tone = chipPulse(hz(n.note), n.length, 0.5, 0.85, 0.8, n.length > 0.5 ? 0.01 : 0.0);
    mixInto(out, tone, samplesFor(n.at));
    Buffer bass = chipTriangle(hz(n.note) / 4.0, n.length);
    mixInto(out, bass, samplesFor(n.at), 0.8);
  }
  return out;
}

}  // namespace brunt::soundgen::effects
