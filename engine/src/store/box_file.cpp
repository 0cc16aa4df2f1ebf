#include "src/store/box_file.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>


#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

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
    r.why = "it is " + std::to_string(st.st_size) + " bytes, more than such a file can be (" + std::to_string(maxBytes) + ")";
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

namespace {

// The folder a path names once every link in it is followed; the path as it is when that
// fails (a dangling part is resolved as far as it goes).
fs::path resolved(const fs::path& path) {
  std::error_code ec;
  fs::path out = fs::weakly_canonical(fs::absolute(path, ec), ec);
  return ec ? path : out;
}

bool isWithin(const fs::path& path, const fs::path& folder) {
  const fs::path p = resolved(path), f = resolved(folder);
  auto pi = p.begin();
  for (auto fi = f.begin(); fi != f.end(); ++fi, ++pi) {
    if (fi->empty() && std::next(fi) == f.end()) break;  // a trailing separator
    if (pi == p.end() || *pi != *fi) return false;
  }
  return pi != p.end();
}

// The end of a chain of links; a chain ends somewhere (40 is the kernel's own limit).
fs::path endOfLinks(const fs::path& file) {
  fs::path target = file;
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(target, ec))) return target;
    const fs::path next = fs::read_symlink(target, ec);
    if (ec) return target;
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return target;
}

}  // namespace

WriteTarget writeTarget(const fs::path& file) {
  WriteTarget t{file, ""};
  std::error_code ec;
  if (!fs::is_symlink(fs::symlink_status(file, ec))) return t;
  const fs::path end = endOfLinks(file);
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  if (isWithin(end, folder)) {
    t.path = end;
  } else {
    t.warning = file.string() + " links to " + end.string() +
                ", outside the data folder: written in the data folder instead, the link's file left as it is";
  }
  return t;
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

// A new file of its own name "<beside>.tmp-XXXXXX" (created here, never one that was there),
// filled by `fill`, flushed to the disk and closed; removed again on failure.
template <class Fill>
bool writeNewTemp(const fs::path& beside, mode_t mode, Fill fill, fs::path& temp, std::string& error) {
  std::string pattern = beside.string() + ".tmp-XXXXXX";
  // mkostemp opens with O_CREAT | O_EXCL: a link or a file of that name is never written.
  Fd out{::mkostemp(pattern.data(), O_CLOEXEC)};
  if (out.fd < 0) {
    error = errnoText("cannot create a temporary file beside", beside);
    return false;
  }
  temp = pattern;
  auto fail = [&](const char* what) {
    error = errnoText(what, temp);
    std::error_code ec;
    fs::remove(temp, ec);
    temp.clear();
    return false;
  };
  ::fchmod(out.fd, mode);
  if (!fill(out.fd)) return fail("cannot write");
  if (::fsync(out.fd) != 0) return fail("cannot sync");
  const int fd = out.fd;
  out.fd = -1;
  if (::close(fd) != 0) return fail("cannot close");
  return true;
}

// Copies the regular file `source` into a new temporary file beside `beside`; a link as
// the source is read through only when `followLink`.
bool copyToNewTemp(const fs::path& source, const fs::path& beside, fs::path& temp, std::string& error,
                   bool followLink = false) {
  Fd in{::open(source.c_str(), O_RDONLY | (followLink ? 0 : O_NOFOLLOW) | O_NONBLOCK | O_CLOEXEC)};
  struct stat st {};
  if (in.fd < 0 || ::fstat(in.fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    error = in.fd < 0 ? errnoText("cannot read", source) : source.string() + " is not a regular file";
    return false;
  }
  return writeNewTemp(
      beside, (st.st_mode & 07777) | S_IRUSR | S_IWUSR,
      [&](int fd) {
        char buffer[16384];
        while (true) {
          const ssize_t n = ::read(in.fd, buffer, sizeof buffer);
          if (n < 0 && errno == EINTR) continue;
          if (n < 0) return false;
          if (n == 0) return true;
          if (!writeAll(fd, std::string_view(buffer, static_cast<size_t>(n)))) return false;
        }
      },
      temp, error);
}

bool isRegularFile(const fs::path& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

bool copyToNew(const fs::path& source, const fs::path& copy, std::string& error) {
  fs::path temp;
  if (!copyToNewTemp(source, copy, temp, error, /*followLink=*/true)) return false;
  // link() never replaces a name: a file that appeared under `copy` meanwhile stays. Where
  // the file system has no hard links (the browser's), a rename onto the name found free.
  if (::link(temp.c_str(), copy.c_str()) != 0) {
    struct stat st {};
    const bool noLinks = errno != EEXIST && ::lstat(copy.c_str(), &st) != 0 && errno == ENOENT;
    if (noLinks && std::rename(temp.c_str(), copy.c_str()) == 0) return true;
    error = errnoText("cannot name the copy", copy);
    std::error_code ec;
    fs::remove(temp, ec);
    return false;
  }
  std::error_code ec;
  fs::remove(temp, ec);
  return true;
}

bool isOwnTemporary(std::string_view name, std::string_view file) {
  // "<file>.tmp" (older builds) or "<file>.tmp-XXXXXX" as mkostemp makes it.
  if (name.size() < file.size() + 4 || name.substr(0, file.size()) != file) return false;
  name.remove_prefix(file.size());
  if (name == ".tmp") return true;
  if (name.size() != 11 || name.substr(0, 5) != ".tmp-") return false;
  for (char c : name.substr(5))
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

void removeOwnTemporaries(const fs::path& file) {
  std::error_code ec;
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  const std::string base = file.filename().string();
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& p = it->path();
    // Only regular files, not what a link points at, and only in this folder.
    if (isOwnTemporary(p.filename().string(), base) && isRegularFile(p)) fs::remove(p, ec);
  }
}

bool writeAtomically(const fs::path& file, std::string_view text, std::string& error, std::string& warning,
                     Backup backup) {
  const WriteTarget target = writeTarget(file);
  if (!target.warning.empty()) warning = target.warning;
  fs::path temp;
  std::error_code ec;
  if (!writeNewTemp(target.path, newFileMode(target.path), [&](int fd) { return writeAll(fd, text); }, temp, error))
    return false;
  if (backup == Backup::Keep && isRegularFile(target.path)) {
    // The new backup is a new file, put in place only once whole: on a full disk the
    // previous one stays as it was. The file itself is what matters: a backup that cannot
    // be written only means one version less to fall back on, so the save goes on and says so.
    fs::path backupTemp;
    std::string why;
    bool kept = copyToNewTemp(target.path, file, backupTemp, why);
    if (kept && std::rename(backupTemp.c_str(), backupOf(file).c_str()) != 0) {
      why = errnoText("cannot rename over", backupOf(file));
      fs::remove(backupTemp, ec);
      kept = false;
    }
    if (!kept) {
      const std::string lost = "no new backup (" + why + "); the previous " + backupOf(file).string() + " is kept";
      warning = warning.empty() ? lost : warning + "; " + lost;
    }
  }
  if (std::rename(temp.c_str(), target.path.c_str()) != 0) {
    error = errnoText("cannot rename over", target.path);
    fs::remove(temp, ec);
    return false;
  }
  syncFolder(target.path.parent_path());
  return true;
}

FolderLock::FolderLock(const fs::path& lockFile) {
  // Never through a link, and a lock file left without the owner's rights (a umask that
  // takes everything) is given them back: it is ours.
  const int flags = O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  fd_ = ::open(lockFile.c_str(), flags, 0600);
  if (fd_ < 0 && errno == EACCES) {
    struct stat st {};
    if (::lstat(lockFile.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
        ::chmod(lockFile.c_str(), 0600) == 0)
      fd_ = ::open(lockFile.c_str(), flags, 0600);
  }
  if (fd_ >= 0) {
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
      error_ = lockFile.string() + " is not a regular file";
      return;
    }
    ::fchmod(fd_, 0600);
  }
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
