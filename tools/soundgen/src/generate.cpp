#include "generate.hpp"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue.hpp"
#include "loudness.hpp"
#include "ogg_file.hpp"
#include "tools/parallel.hpp"
#include "wav_file.hpp"

namespace brunt::soundgen {

namespace {

struct Written {
  std::string file;
  std::size_t samples = 0;
  std::size_t bytes = 0;
  std::string error;
};

// The piece as Ogg Vorbis. The encoder may lift a peak a little past the ceiling the
// levelling kept: the decoded sound is measured, and turned down by what it went over
// (a fraction of a decibel, well inside the loudness tolerance) until it stays under.
std::vector<std::uint8_t> encode(Buffer samples, std::uint32_t serial, std::string& error) {
  for (int round = 0; round < 4; ++round) {
    auto bytes = oggVorbisBytes(samples, serial);
    if (bytes.empty()) {
      error = "the Vorbis encoder refused the settings";
      return {};
    }
    const auto decoded = decodeOggVorbis(bytes, error);
    if (!decoded) return {};
    const double peak = peakOf(*decoded);
    if (peak <= kPeakCeiling) return bytes;
    scale(samples, kPeakCeiling / peak * 0.995);
  }
  error = "the encoded sound keeps peaking over the ceiling";
  return {};
}

Written renderAndWrite(const Piece& piece, const std::filesystem::path& outDir) {
  Written w;
  w.file = fileNameFor(piece.gamePath);
  const Buffer samples = renderPiece(piece);
  w.samples = samples.size();
  const auto bytes = encode(samples, static_cast<std::uint32_t>(seedFor(piece.gamePath)), w.error);
  if (!w.error.empty()) {
    w.error = w.file + ": " + w.error;
    return w;
  }
  w.bytes = bytes.size();
  if (!writeIfChanged(outDir / w.file, bytes, w.error)) return w;
  // Earlier builds wrote WAV: a file left of them would be found first for a ".wav" name.
  std::error_code ec;
  std::filesystem::remove(std::filesystem::path(outDir / w.file).replace_extension(".wav"), ec);
  return w;
}

}  // namespace

int generateAll(const std::filesystem::path& outDir, unsigned jobs, std::ostream& out, std::ostream& err) {
  const auto pieces = catalogue();
  std::vector<Written> results(pieces.size());
  // Each piece has its own seed, so the pieces can be made in any order on any
  // number of threads and still come out the same.
  tools::runParallel(pieces.size(), jobs, [&](std::size_t i) { results[i] = renderAndWrite(pieces[i], outDir); });

  bool failed = false;
  for (const Written& w : results) {
    if (!w.error.empty()) {
      err << "brunt-soundgen: " << w.error << "\n";
      failed = true;
    }
  }
  if (failed) return 1;

  // Sorting by file name keeps the manifest text the same when the catalogue is merely reordered.
  std::sort(results.begin(), results.end(), [](const Written& a, const Written& b) { return a.file < b.file; });
  std::ostringstream manifest;
  std::size_t totalBytes = 0;
  double totalSeconds = 0;
  for (const Written& w : results) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.3f", static_cast<double>(w.samples) / kRate);
    manifest << w.file << " " << seconds << "\n";
    totalBytes += w.bytes;
    totalSeconds += static_cast<double>(w.samples) / kRate;
  }
  const std::string text = manifest.str();
  std::string error;
  if (!writeIfChanged(outDir / kManifest, std::vector<std::uint8_t>(text.begin(), text.end()), error)) {
    err << "brunt-soundgen: " << error << "\n";
    return 1;
  }
  char summary[160];
  std::snprintf(summary, sizeof summary, "brunt-soundgen: %zu files, %.1f s of sound, %.2f MB in ", results.size(),
                totalSeconds, static_cast<double>(totalBytes) / (1024.0 * 1024.0));
  out << summary << outDir.string() << "\n";
  return 0;
}

}  // namespace brunt::soundgen
