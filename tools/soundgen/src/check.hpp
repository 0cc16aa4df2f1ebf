#pragma once
// Reads the folder back as the game hears it (an Ogg Vorbis file decoded, a WAV as it is):
// every file of the manifest must be there, not silent, at the loudness of its kind, and
// every track must loop without a click and without a tail.
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace brunt::soundgen {

struct FileReport {
  std::string file;
  std::vector<std::string> problems;  // empty when it passes
  std::string figures;                // "1.234 s, rms -18.2 dBFS, peak -1.0 dBFS"
};

FileReport checkFile(const std::filesystem::path& dir, const std::string& file, double manifestSeconds);
// Returns the process exit code, having written one line per file and a summary.
int checkFolder(const std::filesystem::path& dir, std::ostream& out);

}  // namespace brunt::soundgen
