#include "src/store/box_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace brunt::engine::boxfile {

namespace fs = std::filesystem;

fs::path backupOf(const fs::path& file) { return fs::path(file.string() + ".bak"); }
fs::path tempOf(const fs::path& file) { return fs::path(file.string() + ".tmp"); }

fs::path freshSibling(const fs::path& file, std::string_view tag) {
  for (int n = 1;; ++n) {
    fs::path candidate(file.string() + "." + std::string(tag) + "-" + std::to_string(n));
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(candidate, ec))) return candidate;
  }
}

std::optional<std::string> readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

namespace {

std::string errnoText(const char* what, const fs::path& path) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

// The rename is only durable once the folder itself is on the disk.
void syncFolder(const fs::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool writeTemp(const fs::path& temp, std::string_view text, std::string& error) {
  std::FILE* out = std::fopen(temp.c_str(), "wb");
  if (!out) {
    error = errnoText("cannot create", temp);
    return false;
  }
  bool ok = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  if (!ok) error = errnoText("cannot write", temp);
  if (ok && std::fflush(out) != 0) {
    error = errnoText("cannot flush", temp);
    ok = false;
  }
  if (ok && ::fsync(::fileno(out)) != 0) {
    error = errnoText("cannot sync", temp);
    ok = false;
  }
  if (std::fclose(out) != 0 && ok) {
    error = errnoText("cannot close", temp);
    ok = false;
  }
  return ok;
}

}  // namespace

bool writeAtomically(const fs::path& file, std::string_view text, std::string& error) {
  const fs::path temp = tempOf(file);
  std::error_code ec;
  if (!writeTemp(temp, text, error)) {
    fs::remove(temp, ec);
    return false;
  }
  if (fs::exists(file, ec)) {
    fs::copy_file(file, backupOf(file), fs::copy_options::overwrite_existing, ec);
    if (ec) {
      // Without the backup the previous version would be gone after the rename.
      error = "cannot keep the backup " + backupOf(file).string() + ": " + ec.message();
      fs::remove(temp, ec);
      return false;
    }
  }
  if (std::rename(temp.c_str(), file.c_str()) != 0) {
    error = errnoText("cannot rename over", file);
    fs::remove(temp, ec);
    return false;
  }
  syncFolder(file.parent_path());
  return true;
}

}  // namespace brunt::engine::boxfile
