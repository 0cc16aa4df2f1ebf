/*
 * Verifies a folder of generated sounds against its manifest and prints a verdict for each file.
 * checkFolder reads the manifest line by line and passes each newly listed file to checkFile,
 * which decodes it and measures format, length, level, loudness and, for music, the loop. Findings
 * gather in FileReport objects, where an empty problem list means good. Nothing is printed until
 * the catalogue has also been compared with the names seen, and the result is 0 only if no report
 * has a problem.
 */
#include "check.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>

#include "catalogue.hpp"
#include "generate.hpp"
#include "loudness.hpp"
#include "ogg_file.hpp"
#include "wav_file.hpp"

namespace brunt::soundgen {

namespace {

constexpr double kSilenceFloor = 0.01;     // RMS below -40 dBFS counts as silent
constexpr double kMinMusicSeconds = 20.0;  // a track shorter than this loops too soon
constexpr std::size_t kSeamWindow = 256;   // samples either side of the seam

// Zero has no logarithm, so -999 stands in and the reports still print a finite number.
double dbfs(double level) { return level > 0 ? 20.0 * std::log10(level) : -999.0; }

// Covers from up to but not including to; an empty range gives 0.
double rmsOf(const std::vector<double>& s, std::size_t from, std::size_t to) {
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += s[i] * s[i];
  return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0.0;
}

// Patterns may hold only floating-point conversions, three at most, since every argument is passed
// as a double; counts are therefore printed with %g. Text beyond 159 characters is cut off.
std::string format(const char* pattern, double a, double b = 0, double c = 0) {
  char text[160];
  std::snprintf(text, sizeof text, pattern, a, b, c);
  return text;
}

bool isMusic(const std::string& file) { return file.rfind("music/", 0) == 0; }

}  // namespace

FileReport checkFile(const std::filesystem::path& dir, const std::string& file, double manifestSeconds) {
  FileReport report{file, {}, {}};
  std::string error;
  // What the game plays: the decoded Ogg Vorbis, or a WAV as it is.
  const bool ogg = file.ends_with(".ogg");
  const auto wav = ogg ? readOggVorbis(dir / file, error) : readWav(dir / file, error);
  if (!wav) {
    report.problems.push_back(std::string(ogg ? "does not read as Ogg Vorbis: " : "does not read as WAV: ") + error);
    return report;
  }
  // A wrong format is noted but the checks go on, so one run shows as much as it can. Length is
  // still counted at kRate: one second of mono at 44100 Hz measures as 2 s and also fails the
  // length check.
  if (wav->rate != kRate || wav->channels != 1 || wav->bits != 16) {
    report.problems.push_back(format("is %g Hz, %g channels, %g bits; 22050 Hz mono 16-bit expected",
                                     wav->rate, wav->channels, wav->bits));
  }
  const std::size_t n = wav->samples.size();
  const double seconds = static_cast<double>(n) / kRate;
  // A millisecond is about 22 samples at 22050 Hz.
  if (std::abs(seconds - manifestSeconds) > 0.001) {
    report.problems.push_back(format("lasts %.3f s, the manifest says %.3f s", seconds, manifestSeconds));
  }
  if (n < 2) {
    report.problems.push_back("has no sound in it");
    return report;
  }
  std::vector<double> s(n);
  std::size_t clipped = 0;
  for (std::size_t i = 0; i < n; ++i) {
    s[i] = wav->samples[i] / 32768.0;
    // Both ends of the 16-bit range count as clipped: 32767, -32767 and -32768.
    clipped += std::abs(static_cast<int>(wav->samples[i])) >= 32767 ? 1 : 0;
  }
  const double rms = rmsOf(s, 0, n);
  double peak = 0;
  for (double v : s) peak = std::max(peak, std::abs(v));
  report.figures = format("%.3f s, rms %.1f dBFS, peak %.1f dBFS", seconds, dbfs(rms), dbfs(peak));
  if (rms < kSilenceFloor) report.problems.push_back(format("is silent (rms %.1f dBFS)", dbfs(rms)));
  if (clipped > 0) report.problems.push_back(format("clips on %g samples", static_cast<double>(clipped)));
  // The mix's targets (loudness.hpp): no peak over the ceiling; music at its integrated
  // loudness, an effect at the loudness of its loudest 400 ms.
  if (peak > kPeakCeiling + 1.0 / 32768)
    report.problems.push_back(format("peaks at %.1f dBFS, over the %.1f dBFS ceiling", dbfs(peak), dbfs(kPeakCeiling)));
  // A file already reported as silent is not reported again for missing its loudness target.
  if (rms >= kSilenceFloor) {
    const bool music = isMusic(file);
    const double lufs = music ? integratedLufs(s) : maxMomentaryLufs(s);
    const double target = music ? kMusicLufs : kEffectLufs;
    report.figures += format(music ? ", integrated %.1f LUFS" : ", loudest 400 ms %.1f LUFS", lufs);
    if (std::abs(lufs - target) > kLoudnessTolerance)
      report.problems.push_back(format(lufs > target ? "is louder than its target (%.1f LUFS, target %.1f)"
                                                     : "is quieter than its target (%.1f LUFS, target %.1f)",
                                       lufs, target));
  }

  if (isMusic(file)) {
    if (seconds < kMinMusicSeconds) report.problems.push_back(format("loops after only %.2f s", seconds));
    // The seam, last sample to first, must bend the wave no more than the music does
    // around it: the second difference across the seam against its spread nearby. A
    // cut or a missing sample stands far out of that spread.
    auto at = [&](std::size_t i) { return s[i % n]; };
    // Zero on a straight line, large at a jump: 0.1, 0.2, 0.3 bends by 0, while 0.1, 0.2, 0.7
    // bends by 0.4. Adding n - 1 instead of subtracting 1 keeps the unsigned index from going
    // below zero at i = 0.
    auto bend = [&](std::size_t i) { return at(i + n - 1) - 2.0 * at(i) + at(i + 1); };
    // Two bends straddle the seam, one centred on the last sample and one on the first; the worse
    // one counts.
    const double seam = std::max(std::abs(bend(n - 1)), std::abs(bend(0)));
    double spread = 0;
    const std::size_t w = std::min(kSeamWindow, n / 4);
    // Starting at k = 2 leaves out the seam's own two bends, so a click cannot raise the spread it
    // is judged by. With the full window of 256 that makes 510 bends, 255 on each side.
    for (std::size_t k = 2; k <= w; ++k) spread += bend(n - k) * bend(n - k) + bend(k - 1) * bend(k - 1);
    spread = std::sqrt(spread / static_cast<double>(2 * (w - 1)));
    report.figures += format(", seam bend %.4f (%.1f times its neighbours)", seam, seam / std::max(spread, 1e-9));
    // The fixed 0.002 keeps very smooth music from failing over a tiny bend: with neighbours at
    // 0.001 the limit is 0.007.
    if (seam > 5.0 * spread + 0.002) report.problems.push_back(format("clicks at the loop seam (bend %.4f, neighbours %.4f)", seam, spread));
    // No fade at either end: a loop that dies away before its seam is not a loop.
    const std::size_t edge = std::min(n / 4, static_cast<std::size_t>(kRate / 4));
    const double head = rmsOf(s, 0, edge), tail = rmsOf(s, n - edge, n);
    // A fifth of the track's overall RMS is about 14 dB below it.
    if (head < 0.2 * rms || tail < 0.2 * rms) {
      report.problems.push_back(format("fades at an end (first %.1f, last %.1f dBFS)", dbfs(head), dbfs(tail)));
    }
  }
  return report;
}

int checkFolder(const std::filesystem::path& dir, std::ostream& out) {
  std::ifstream in(dir / kManifest);
  if (!in) {
    out << "brunt-soundgen --check: no manifest at " << (dir / kManifest).string() << "\n";
    return 1;
  }
  std::vector<FileReport> reports;
  std::map<std::string, int> seen;
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    // Blank lines are skipped but still counted, so the reported line numbers match the file.
    if (line.empty()) continue;
    std::istringstream fields(line);
    std::string file;
    double seconds = -1;
    // The path ends at the first white space, so it cannot contain any, and text after the seconds
    // is ignored. A rejected line is not entered in seen, so the piece it meant is also reported
    // as missing below.
    if (!(fields >> file >> seconds) || seconds < 0) {
      reports.push_back({"manifest line " + std::to_string(lineNumber), {"does not read as `path seconds`: " + line}, {}});
      continue;
    }
    // Only the first listing is checked; each repeat adds a bad report of its own.
    if (++seen[file] > 1) {
      reports.push_back({file, {"is listed twice"}, {}});
      continue;
    }
    FileReport r = checkFile(dir, file, seconds);
    if (findPiece(file) == nullptr) r.problems.push_back("is not one of the generator's files");
    reports.push_back(std::move(r));
  }
  // The opposite direction: pieces the catalogue has but the manifest does not. An empty manifest
  // therefore fails with every piece missing.
  for (const Piece& p : catalogue()) {
    const std::string file = fileNameFor(p.gamePath);
    if (seen.count(file) == 0) reports.push_back({file, {"is missing from the manifest"}, {}});
  }
  int good = 0, bad = 0;
  for (const FileReport& r : reports) {
    if (r.problems.empty()) {
      ++good;
      out << "ok   " << r.file << "  " << r.figures << "\n";
      continue;
    }
    // Counts reports, not problems: a file with three faults prints three lines but adds one.
    ++bad;
    for (const std::string& p : r.problems) out << "BAD  " << r.file << " " << p << "\n";
  }
  out << "brunt-soundgen --check: " << good << " files good, " << bad << " bad\n";
  return bad == 0 ? 0 : 1;
}

}  // namespace brunt::soundgen
