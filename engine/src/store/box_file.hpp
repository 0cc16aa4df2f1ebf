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

// The file a save of `file` writes: its target when `file` is a symbolic link (so the
// link survives), else `file` itself.
std::filesystem::path writeTarget(const std::filesystem::path& file);

// Writes text to a temporary file of a unique name beside the target, flushes it to the
// disk, copies the current file (if any) to "<file>.bak", then renames the temporary file
// over the target. A backup that cannot be written does not stop the save: `warning` says
// why. On failure the file is as it was, the temporary file is removed, and `error` says
// what went wrong.
bool writeAtomically(const std::filesystem::path& file, std::string_view text, std::string& error,
                     std::string& warning);

// An exclusive lock on a file, held until the object goes. `holdsLock` is false when
// another process holds it; `error` is set when the file could not even be opened.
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
