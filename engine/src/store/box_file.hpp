#pragma once
// The file side of a box: reading it whole (within bounds), writing it atomically with a
// backup, finding fresh names beside it for files kept aside, and the data folder's lock.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brunt::engine::boxfile {

// "<file>.bak": the previous version, kept by every save.
std::filesystem::path backupOf(const std::filesystem::path& file);
// "<file>.<tag>-<n>" with the smallest n >= 1 that names no file yet.
std::filesystem::path freshSibling(const std::filesystem::path& file, std::string_view tag);

// A save never needs more than this; anything larger is not one of ours.
inline constexpr size_t kMaxFileBytes = 1 << 20;

struct ReadResult {
  enum class Status {
    Ok,
    Missing,       // no such file
    Forbidden,     // there, but the permissions keep us out
    Unreadable,    // not a regular file, too large, or a read error: `why` says which
  };
  Status status = Status::Missing;
  std::string text;  // Ok: the whole file
  std::string why;   // otherwise: the reason, for the log
};

// Reads a regular file of at most `maxBytes`, following a symbolic link. Never blocks on a
// FIFO or a device and never reads more than maxBytes + 1 bytes.
ReadResult readBounded(const std::filesystem::path& file, size_t maxBytes = kMaxFileBytes);

// Where a save of `file` goes. A symbolic link is followed to its end when that lies in
// the data folder (the file's own folder), so the link survives; a link leading out of it
// is replaced by the saved file itself, and `warning` says so: the game never writes a
// file outside its folder that a link put in its way.
struct WriteTarget {
  std::filesystem::path path;
  std::string warning;
};
WriteTarget writeTarget(const std::filesystem::path& file);

enum class Backup { Keep, None };

// Writes text to a new temporary file of a unique name beside the target, flushes it to the
// disk, then renames it over the target. With Backup::Keep the current file (if any) is
// first copied to a new file renamed to "<file>.bak" once whole. No existing name is ever
// written through: a link or a hard link in the way is replaced, its file left alone. A
// backup that cannot be written does not stop the save, and leaves the previous backup as
// it was: `warning` says why. On failure the file is as it was, the temporary file is
// removed, and `error` says what went wrong.
bool writeAtomically(const std::filesystem::path& file, std::string_view text, std::string& error,
                     std::string& warning, Backup backup = Backup::Keep);

// Copies the regular file `source` (read through a link) to `copy`, a name that must be
// free (never replaced).
bool copyToNew(const std::filesystem::path& source, const std::filesystem::path& copy, std::string& error);

// Whether a name in the folder is one of the temporary files writeAtomically makes for
// `file` (its name without the folder).
bool isOwnTemporary(std::string_view name, std::string_view file);
// Removes the temporary files of saves that were cut short (the program killed mid-save):
// only regular files of that pattern, in the file's own folder.
void removeOwnTemporaries(const std::filesystem::path& file);

// An exclusive lock on a file, held until the object goes. `heldElsewhere` is true when
// another process holds it; `error` is set when it could not be taken for another reason
// (not a regular file, a link, no rights, ...).
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& lockFile);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  bool heldElsewhere() const { return heldElsewhere_; }
  const std::string& error() const { return error_; }

 private:
  int fd_ = -1;
  bool heldElsewhere_ = false;
  std::string error_;
};

}  // namespace brunt::engine::boxfile
