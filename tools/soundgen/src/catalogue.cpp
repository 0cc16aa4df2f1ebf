#include "catalogue.hpp"

#include <algorithm>
#include <array>

#include "effects.hpp"
#include "music.hpp"

namespace brunt::soundgen {

namespace {

// The game's own names. Two are ours: the shop's purchase and the world map's
// level start, which the game plays but does not name.
constexpr std::array kPieces{
    Piece{"sound/introPunch.wav", Kind::Effect, effects::introPunch},
    Piece{"sound/hit_01.mp3", Kind::Effect, effects::hit01},
    Piece{"sound/hit_02.mp3", Kind::Effect, effects::hit02},
    Piece{"sound/hit_03.mp3", Kind::Effect, effects::hit03},
    Piece{"sound/hit_fail.mp3", Kind::Effect, effects::hitFail},
    Piece{"sound/hit_car01.mp3", Kind::Effect, effects::hitCar01},
    Piece{"sound/pancarte.mp3", Kind::Effect, effects::pancarte},
    Piece{"sound/boom_2.mp3", Kind::Effect, effects::boom2},
    Piece{"sound/boomFin_2.mp3", Kind::Effect, effects::boomFin2},
    Piece{"sound/missile.mp3", Kind::Effect, effects::missile},
    Piece{"sound/jump1.mp3", Kind::Effect, effects::jump1},
    Piece{"sound/dash_mixdown.mp3", Kind::Effect, effects::dashMixdown},
    Piece{"sound/swoosh.mp3", Kind::Effect, effects::swoosh},
    Piece{"sound/kekling.mp3", Kind::Effect, effects::kekling},
    Piece{"sound/complete.mp3", Kind::Effect, effects::complete},
    Piece{"sound/click.mp3", Kind::Effect, effects::click},
    Piece{"sound/plus.wav", Kind::Effect, effects::plus},
    Piece{"sound/moin.wav", Kind::Effect, effects::moin},
    Piece{"sound/purchase.wav", Kind::Effect, effects::purchase},
    Piece{"sound/levelStart.wav", Kind::Effect, effects::levelStart},
    Piece{"sound/bruntfall/hit.wav", Kind::Effect, effects::chipHit},
    Piece{"sound/bruntfall/coin.wav", Kind::Effect, effects::chipCoin},
    Piece{"sound/bruntfall/jump.wav", Kind::Effect, effects::chipJump},
    Piece{"sound/bruntfall/heart.wav", Kind::Effect, effects::chipHeart},
    Piece{"sound/bruntfall/gameover.wav", Kind::Effect, effects::chipGameOver},
    Piece{"minigame/wacknerd/hit.wav", Kind::Effect, effects::wackHit},
    Piece{"music/menu.mp3", Kind::Music, music::menu},
    Piece{"music/country.mp3", Kind::Music, music::country},
    Piece{"music/sanctify.mp3", Kind::Music, music::sanctify},
    Piece{"music/rideithard.mp3", Kind::Music, music::rideItHard},
    Piece{"music/tutorial.mp3", Kind::Music, music::tutorial},
    Piece{"music/intro.mp3", Kind::Music, music::intro},
    Piece{"music/theUse.mp3", Kind::Music, music::theUse},
    Piece{"music/carnival.mp3", Kind::Music, music::carnival},
    Piece{"music/retro.mp3", Kind::Music, music::retro},
};

}  // namespace

std::span<const Piece> catalogue() { return kPieces; }

const Piece* findPiece(std::string_view gamePath) {
  for (const Piece& p : kPieces) {
    if (p.gamePath == gamePath || fileNameFor(p.gamePath) == gamePath) return &p;
  }
  return nullptr;
}

std::string fileNameFor(std::string_view gamePath) {
  std::string name(gamePath);
  if (name.size() > 4 && name.ends_with(".mp3")) name.replace(name.size() - 4, 4, ".wav");
  return name;
}

std::uint64_t seedFor(std::string_view gamePath) {
  std::uint64_t h = 1469598103934665603ULL;  // FNV-1a
  for (char c : gamePath) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ULL;
  }
  return h;
}

Buffer renderPiece(const Piece& piece) {
  Prng rng(seedFor(piece.gamePath));
  Buffer out = piece.render(rng);
  if (piece.kind == Kind::Music) return out;  // levelled by its loop, and its ends must stay as they are
  double mean = 0;
  for (float s : out) mean += s;
  mean /= static_cast<double>(std::max<std::size_t>(out.size(), 1));
  for (float& s : out) s = static_cast<float>(s - mean);
  trimTail(out, 0.001);
  fadeEnds(out, 0.001, 0.006);
  // Up to -1 dBFS at the peak, but no louder on average than -12 dBFS, so a square
  // wave or a long roar does not drown the music.
  const double peak = peakOf(out), rms = rmsOf(out);
  if (peak > 0) scale(out, std::min(0.89 / peak, 0.25 / rms));
  return out;
}

}  // namespace brunt::soundgen
