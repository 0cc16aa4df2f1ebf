#pragma once
// Loudness as a listener hears it, after ITU-R BS.1770: the signal through the K filter (a
// shelf that lifts the highs the ear favours and a cut of the lowest rumble), its mean
// square in 400 ms blocks, in LUFS. The mix has one target for each kind of file, and the
// generator levels every file to it:
//   - music loops: integrated loudness (blocks gated as the standard says) kMusicLufs;
//   - effects: the loudness of their loudest 400 ms (momentary loudness) kEffectLufs, a few
//     units above the music so that a hit carries over the track, and never a sample peak
//     above kPeakCeiling.
#include <vector>

namespace brunt::soundgen {

inline constexpr double kMusicLufs = -18.0;
inline constexpr double kEffectLufs = -14.0;
inline constexpr double kLoudnessTolerance = 1.0;  // LU either side of the target
inline constexpr double kPeakCeiling = 0.89;       // -1 dBFS

// The samples through the K filter, at the generator's rate.
std::vector<double> kWeighted(const std::vector<double>& samples);
// Integrated loudness of a whole file (absolute gate -70 LUFS, relative gate -10 LU);
// -999 for silence.
double integratedLufs(const std::vector<double>& samples);
// The loudest 400 ms window of the file (the whole file when shorter), in LUFS.
double maxMomentaryLufs(const std::vector<double>& samples);

}  // namespace brunt::soundgen
