#pragma once
// Small files of the player's folders read and written safely, as the saves are: a read
// takes regular files only and never more than a bound (a link to /dev/zero, a FIFO or a
// huge file cannot stall or swell the start); a write makes a new temporary file beside the
// file and renames it into place, so no link or existing file in the way is written through.
#include <cstddef>
#include <filesystem>
#include <string>

namespace brunt::engine {

struct FileText {
  enum class Status { Ok, Missing, Refused };
  Status status = Status::Missing;
  std::string text;  // Ok: the whole file
  std::string why;   // Refused: why, for the log
};

FileText readFileBounded(const std::filesystem::path& file, std::size_t maxBytes);

// False, with the reason in `error`, when the file could not be written; it is then as it was.
bool writeFileReplacing(const std::filesystem::path& file, std::string_view text, std::string& error);

}  // namespace brunt::engine
