#include "app/settings_folder.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <vector>

#include "app/window_settings.hpp"
#include "engine/log.hpp"

namespace brunt::app {

bool makePrivateFolder(const std::filesystem::path& folder, std::error_code& ec) {
  ec.clear();
  const std::filesystem::path whole = folder.lexically_normal();
  std::vector<std::filesystem::path> missing;
  for (std::filesystem::path p = whole; !p.empty(); p = p.parent_path()) {
    std::error_code statEc;
    if (std::filesystem::exists(p, statEc)) break;
    missing.push_back(p);
    if (p == p.parent_path()) break;
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    // mkdir with 0700 (the umask only takes rights away): never a moment with the folder open
    // to others.
    if (::mkdir(it->c_str(), S_IRWXU) != 0 && errno != EEXIST) {
      ec = std::error_code(errno, std::generic_category());
      return false;
    }
  }
  if (!std::filesystem::is_directory(whole, ec)) {
    if (!ec) ec = std::make_error_code(std::errc::not_a_directory);
    return false;
  }
  return true;
}

namespace {

// A rename, or where the two folders are on different file systems a copy and then the
// removal of the old file. The old file goes only once the new one is whole.
bool moveFile(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& ec) {
  std::filesystem::rename(from, to, ec);
  if (!ec) return true;
  if (ec != std::errc::cross_device_link) return false;
  const std::filesystem::path temporary = to.string() + ".tmp";
  if (!std::filesystem::copy_file(from, temporary, std::filesystem::copy_options::overwrite_existing, ec)) return false;
  std::filesystem::rename(temporary, to, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return false;
  }
  std::filesystem::remove(from, ec);
  return true;
}

}  // namespace

void moveOldSettings(const std::filesystem::path& dataDir, const std::filesystem::path& configDir) {
  std::error_code ec;
  if (dataDir.empty() || configDir.empty() || std::filesystem::equivalent(dataDir, configDir, ec)) return;
  for (const char* name : {kWindowSettingsFile, kControllerMappingsFile}) {
    const std::filesystem::path from = dataDir / name;
    const std::filesystem::path to = configDir / name;
    if (!std::filesystem::is_regular_file(from, ec)) continue;
    if (std::filesystem::exists(to, ec)) {
      engine::log::warn(from.string() + " left where it is: the settings folder has its own " + to.string());
      continue;
    }
    if (moveFile(from, to, ec))
      engine::log::info("settings " + from.string() + " moved to " + to.string());
    else
      engine::log::warn("settings " + from.string() + " stays: moving it to " + configDir.string() +
                        " failed (" + ec.message() + ")");
  }
}

}  // namespace brunt::app
