#include "src/store/box_file.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace brunt::engine::boxfile {

namespace fs = std::filesystem;

fs::path backupOf(const fs::path& file) { return fs::path(file.string() + ".bak"); }

fs::path freshSibling(const fs::path& file, std::string_view tag) {
  for (int n = 1;; ++n) {
    fs::path candidate(file.string() + "." + std::string(tag) + "-" + std::to_string(n));
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(candidate, ec))) return candidate;
  }
}

namespace {

std::string errnoText(const char* what, const fs::path& path) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

// Closes a descriptor on every way out.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

ReadResult readBounded(const fs::path& file, size_t maxBytes) {
  ReadResult r;
  // Non-blocking, so a FIFO put in the save's place cannot hang the start.
  Fd in{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (in.fd < 0) {
    if (errno == ENOENT) return r;
    r.status = (errno == EACCES || errno == EPERM) ? ReadResult::Status::Forbidden : ReadResult::Status::Unreadable;
    r.why = std::strerror(errno);
    return r;
  }
  r.status = ReadResult::Status::Unreadable;
  struct stat st {};
  if (::fstat(in.fd, &st) != 0) {
    r.why = std::strerror(errno);
    return r;
  }
  if (!S_ISREG(st.st_mode)) {
    r.why = S_ISDIR(st.st_mode) ? "it is a folder" : "it is not a regular file";
    return r;
  }
  if (static_cast<uint64_t>(st.st_size) > maxBytes) {
    r.why = "it is " + std::to_string(st.st_size) + " bytes, more than a save can be (" + std::to_string(maxBytes) + ")";
    return r;
  }
  // The size may change under us: read at most one byte past the bound to notice.
  std::string text;
  char buffer[16384];
  while (true) {
    const ssize_t n = ::read(in.fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      r.why = std::strerror(errno);
      return r;
    }
    if (n == 0) break;
    text.append(buffer, static_cast<size_t>(n));
    if (text.size() > maxBytes) {
      r.why = "it grew past " + std::to_string(maxBytes) + " bytes while being read";
      return r;
    }
  }
  r.status = ReadResult::Status::Ok;
  r.text = std::move(text);
  return r;
}

fs::path writeTarget(const fs::path& file) {
  fs::path target = file;
  // A chain of links ends somewhere; 40 is the kernel's own limit.
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(target, ec))) return target;
    const fs::path next = fs::read_symlink(target, ec);
    if (ec) return target;
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return target;
}

namespace {

// The rename is only durable once the folder itself is on the disk.
void syncFolder(const fs::path& folder) {
  Fd dir{::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (dir.fd >= 0) ::fsync(dir.fd);
}

// The old file's mode, else what the umask leaves of 0666; the owner always keeps read and
// write, so a umask of 0777 (the browser runtime starts with it) cannot write a save that
// the next start may not open.
mode_t newFileMode(const fs::path& existing) {
  constexpr mode_t kOwnerReadWrite = S_IRUSR | S_IWUSR;
  struct stat st {};
  if (::stat(existing.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return (st.st_mode & 07777) | kOwnerReadWrite;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return (0666 & ~mask) | kOwnerReadWrite;
}

bool writeAll(int fd, std::string_view text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// A temporary file of its own name beside `target`, so two writers never share one.
bool writeTemp(const fs::path& target, std::string_view text, fs::path& temp, std::string& error) {
  std::string pattern = target.string() + ".tmp-XXXXXX";
  Fd out{::mkostemp(pattern.data(), O_CLOEXEC)};
  if (out.fd < 0) {
    error = errnoText("cannot create a temporary file beside", target);
    return false;
  }
  temp = pattern;
  ::fchmod(out.fd, newFileMode(target));
  if (!writeAll(out.fd, text)) {
    error = errnoText("cannot write", temp);
    return false;
  }
  if (::fsync(out.fd) != 0) {
    error = errnoText("cannot sync", temp);
    return false;
  }
  const int fd = out.fd;
  out.fd = -1;
  if (::close(fd) != 0) {
    error = errnoText("cannot close", temp);
    return false;
  }
  return true;
}

}  // namespace

bool writeAtomically(const fs::path& file, std::string_view text, std::string& error, std::string& warning) {
  const fs::path target = writeTarget(file);
  fs::path temp;
  std::error_code ec;
  if (!writeTemp(target, text, temp, error)) {
    if (!temp.empty()) fs::remove(temp, ec);
    return false;
  }
  if (fs::is_regular_file(target, ec)) {
    fs::copy_file(target, backupOf(file), fs::copy_options::overwrite_existing, ec);
    // The file itself is what matters: a backup that cannot be written only means one
    // version less to fall back on, so the save goes on and says so.
    if (ec) warning = "cannot keep the backup " + backupOf(file).string() + ": " + ec.message();
  }
  if (std::rename(temp.c_str(), target.c_str()) != 0) {
    error = errnoText("cannot rename over", target);
    fs::remove(temp, ec);
    return false;
  }
  syncFolder(target.parent_path());
  return true;
}

FolderLock::FolderLock(const fs::path& lockFile) {
  fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    error_ = errnoText("cannot open the lock", lockFile);
    return;
  }
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) heldElsewhere_ = true;
    else error_ = errnoText("cannot lock", lockFile);
  }
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace brunt::engine::boxfile
