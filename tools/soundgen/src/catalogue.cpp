/*
 * Holds the table of pieces and turns an entry into finished samples. renderPiece seeds a random
 * stream from the entry's game path, calls its render function, then hands music to levelMusic, or
 * cleans up an effect and hands it to levelEffect. The game path is both lookup key and seed, so
 * renaming an entry also changes its random draws. Written files bear the name fileNameFor makes,
 * and findPiece accepts either form.
 */
#include "catalogue.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "effects.hpp"
#include "loudness.hpp"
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

// The pointer leads into the constant table: it stays valid for the whole run and is not the
// caller's to free. Null means that neither form of any name matched.
const Piece* findPiece(std::string_view gamePath) {
  for (const Piece& p : kPieces) {
    if (p.gamePath == gamePath || fileNameFor(p.gamePath) == gamePath) return &p;
  }
  return nullptr;
}

// Two entries that differ only in ".mp3" against ".wav" would end up as the same file, so stems
// must stay unique within a folder. A bare extension, or a name with another ending, comes back
// unchanged.
std::string fileNameFor(std::string_view gamePath) {
  std::string name(gamePath);
  if (name.size() > 4 && (name.ends_with(".mp3") || name.ends_with(".wav"))) name.replace(name.size() - 4, 4, ".ogg");
  return name;
}

std::uint64_t seedFor(std::string_view gamePath) {
  std::uint64_t h = 1469598103934665603ULL;  // FNV-1a
  for (char c : gamePath) {
    // The cast keeps bytes above 127 from being sign-extended where char is signed, which would
    // make the seed depend on the platform.
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ULL;
  }
  return h;
}

namespace {

std::vector<double> asDoubles(const Buffer& b) { return {b.begin(), b.end()}; }

}  // namespace

void levelMusic(Buffer& b) {
  const double lufs = integratedLufs(asDoubles(b));
  // A nearly silent buffer is left as it is; the gain to reach the target would be enormous.
  if (lufs < -100) return;
  // One gain for the whole loop: its seam stays as seamless as it was.
  double gain = std::pow(10.0, (kMusicLufs - lufs) / 20.0);
  const double peak = peakOf(b);
  // The ceiling wins over the target: music with high peaks ends up quieter than kMusicLufs rather
  // than clipped.
  if (peak * gain > kPeakCeiling) gain = kPeakCeiling / peak;
  scale(b, gain);
}

void levelEffect(Buffer& b) {
  // A few rounds: to the target, peaks over the ceiling rounded off by a soft knee (which
  // takes a little loudness away), and to the target again.
  for (int round = 0; round < 4; ++round) {
    const double lufs = maxMomentaryLufs(asDoubles(b));
    if (lufs < -100) return;
    // Decibels to a factor: 6 below the target gives 10^(6/20), about 2.
    scale(b, std::pow(10.0, (kEffectLufs - lufs) / 20.0));
    if (peakOf(b) <= kPeakCeiling) return;
    const double knee = kPeakCeiling * 0.7;  // below it the wave is left alone
    for (float& s : b) {
      const double a = std::abs(s);
      if (a <= knee) continue;
      // The curve meets the untouched wave at the knee with the same slope and flattens towards
      // the ceiling. A sample right at the ceiling has over = 1, tanh gives 0.76, and it comes out
      // at about 0.93 of the ceiling.
      const double over = (a - knee) / (kPeakCeiling - knee);
      const double rounded = knee + (kPeakCeiling - knee) * std::tanh(over);
      s = static_cast<float>(s < 0 ? -rounded : rounded);
    }
  }
  // The fourth round may end on the soft knee without another gain, so the loudness can stay
  // slightly under target; the ceiling is what must hold.
  const double peak = peakOf(b);
  if (peak > kPeakCeiling) scale(b, kPeakCeiling / peak);
}

Buffer renderPiece(const Piece& piece) {
  Prng rng(seedFor(piece.gamePath));
  Buffer out = piece.render(rng);
  if (piece.kind == Kind::Music) {
    levelMusic(out);
    return out;
  }
  double mean = 0;
  for (float s : out) mean += s;
  // The max keeps an empty buffer from dividing by zero.
  mean /= static_cast<double>(std::max<std::size_t>(out.size(), 1));
  for (float& s : out) s = static_cast<float>(s - mean);
  // The offset is removed before the ends are trimmed and faded, and levelling comes last because
  // those steps can alter the loudness it measures.
  trimTail(out, 0.001);
  fadeEnds(out, 0.001, 0.006);
  levelEffect(out);
  return out;
}

}  // namespace brunt::soundgen
