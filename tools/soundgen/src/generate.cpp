/*
 * Renders the whole catalogue to WAV files in parallel, then lists them in a manifest. Each job
 * writes to its own slot of a results vector sized beforehand, so the slots need no lock, and a
 * failure travels back as text in that slot. Reporting, sorting and the manifest come after the
 * parallel run. One failed piece is enough to skip the manifest and give exit code 1, though the
 * files already written stay.
 */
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

Written renderAndWrite(const Piece& piece, const std::filesystem::path& outDir) {
  Written w;
  w.file = fileNameFor(piece.gamePath);
  const auto bytes = wavBytes(toPcm16(renderPiece(piece)));
  w.bytes = bytes.size();
  // Takes off the 44-byte WAV header and counts two bytes per 16-bit sample, so 88244 bytes are
  // 44100 samples.
  w.samples = (bytes.size() - 44) / 2;
  writeIfChanged(outDir / w.file, bytes, w.error);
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
