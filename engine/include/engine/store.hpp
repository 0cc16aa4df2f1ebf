#pragma once
// The key-value store: boxes by name, each a JSON file "<name>.json" in the data folder.
// A value is a number or a list of two or three numbers. Saving is atomic (a new temporary
// file of a unique name, flush, rename) and keeps the previous file as "<name>.json.bak"
// (itself made as a new file, renamed into place once whole); it is written compact and
// never larger than a box can be read back. No existing name is written through: a save
// that is a symbolic link is read through it and written to its target only when that lies
// in the data folder, else in the data folder itself (with a warning). A number too large
// for a double reads as the largest one of its sign. A box that cannot be read (not JSON,
// nested deeper than kMaxDepth, larger than 1 MB, not a regular file) is moved aside
// under a new name, never deleted; then the backup is tried; failing both the box starts
// empty and the log says so. A file the permissions keep us from reading is not treated
// as broken: opening throws StoreError, so nobody starts from nothing by mistake. One
// process at a time owns a data folder: the Store holds a lock on it for its whole life.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace brunt::engine {

using StoreValue = std::variant<double, std::vector<double>>;

// What stops a start rather than lose a save: the data folder is in use by another copy,
// or the saved box is there but may not be read.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How deep a saved box may nest (the box itself, a list, and room for values of kinds we
// keep without knowing them). Deeper files are refused before they are parsed.
inline constexpr int kMaxDepth = 16;

// What a key holds: Other is a value of no kind the store knows (text, a list of the wrong
// length, ...) found in the file; it is kept and written back untouched until replaced.
enum class ValueKind { Absent, Number, List, Other };

class Box {
 public:
  Box(std::string name, std::filesystem::path file);
  ~Box();
  Box(const Box&) = delete;
  Box& operator=(const Box&) = delete;

  const std::string& name() const { return name_; }
  const std::filesystem::path& file() const { return file_; }

  // A value that is no finite number nor a list of 2 or 3 finite numbers is refused (an
  // error in the log) and the key keeps what it held.
  void storeIfAbsent(std::string_view key, const StoreValue& value);
  void store(std::string_view key, const StoreValue& value);
  // So that whole numbers and braced lists need no cast: store("tutorial", 1),
  // storeIfAbsent("posRoad", {1000, 1000}).
  void storeIfAbsent(std::string_view key, double value) { storeIfAbsent(key, StoreValue(value)); }
  void storeIfAbsent(std::string_view key, std::vector<double> value) { storeIfAbsent(key, StoreValue(std::move(value))); }
  void store(std::string_view key, double value) { store(key, StoreValue(value)); }
  void store(std::string_view key, std::vector<double> value) { store(key, StoreValue(std::move(value))); }
  std::optional<StoreValue> read(std::string_view key) const;  // nothing for Absent and Other
  ValueKind kind(std::string_view key) const;
  // The number held, or fallback when the key holds no number.
  double number(std::string_view key, double fallback = 0) const;
  // The list held, or an empty list.
  std::vector<double> list(std::string_view key) const;
  // Adds to the number held (absent counts as 0). Returns the new value. A key holding a
  // list or a value of no known kind is left as it is (logged) and 0 is returned.
  double increment(std::string_view key, double amount);
  void erase(std::string_view key);
  std::vector<std::string> keys() const;  // sorted

  // Writes the whole box; false (and a log line) when the disk refused. Every save writes
  // the whole box, so the next one retries whatever a failed one could not write.
  bool save();
  int saveCount() const { return saveCount_; }
  // Saves that failed since the box was opened, and why the last one did (empty after a
  // save that worked): what the game shows the player.
  int failedSaveCount() const { return failedSaveCount_; }
  const std::string& lastSaveError() const { return lastSaveError_; }
  // A save written here that the platform could not keep after all (the browser's storage
  // refuses the copy it makes later): counted and told as a failed save. The next save
  // writes the whole box again.
  void noteRefusedSave(const std::string& why);
  // Copies the file as it is on disk now (or, after a recovery and before any save, the
  // backup the box was loaded from) to a new name beside it ("<file>.<why>-<n>"); returns
  // that name, or nothing when there is no such file.
  std::optional<std::filesystem::path> keepAside(std::string_view why) const;
  // What opening found: "new", "loaded", "recovered from backup", "unreadable, started empty".
  const std::string& openReport() const { return openReport_; }

  // Engine side: loads the file (with the recovery described above). An unreadable file
  // is renamed "<file>.unreadable-<n>"; a missing file with a backup loads the backup.
  // Throws StoreError when the file or its backup is there but forbidden to us.
  void load();

 private:
  struct Impl;
  std::string name_;
  std::filesystem::path file_;
  std::unique_ptr<Impl> impl_;
  int saveCount_ = 0;
  int failedSaveCount_ = 0;
  std::string lastSaveError_;
  std::string openReport_;
};

class Store {
 public:
  // The folder is created when missing. Throws StoreError when another process holds it,
  // or when its lock cannot be taken for any other reason.
  explicit Store(std::filesystem::path dataDir);
  ~Store();
  // Opens (and loads once) the box of that name; the same Box on every call.
  Box& open(std::string_view name);
  Box* find(std::string_view name) const;  // null when not opened
  const std::filesystem::path& dataDir() const { return dir_; }

 private:
  struct Lock;
  std::filesystem::path dir_;
  std::unique_ptr<Lock> lock_;
  std::map<std::string, std::unique_ptr<Box>, std::less<>> boxes_;
};

}  // namespace brunt::engine
