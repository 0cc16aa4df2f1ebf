// A box in memory: its values by key, loading with recovery, saving the whole box.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/log.hpp"
#include "engine/store.hpp"
#include "src/store/box_file.hpp"

namespace brunt::engine {

namespace fs = std::filesystem;
using nlohmann::json;

// std::less<> lets the map be searched with a string_view, without building a string for each
// lookup.
struct Box::Impl {
  // Kept as the JSON found in the file, so values of kinds we do not know survive a save.
  std::map<std::string, json, std::less<>> values;
  // Set when an unreadable file could not be moved aside: saving would destroy it.
  bool mustNotOverwrite = false;
  // The values came from the backup (the file itself was unreadable or missing).
  bool fromBackup = false;
};

namespace {

// Integers and fractions both count; true and false do not.
bool isNumber(const json& v) { return v.is_number() && std::isfinite(v.get<double>()); }

// An array of another length, or with anything but numbers in it, is no list: kind() reports it as
// Other, and it is saved back untouched.
bool isList(const json& v) {
  if (!v.is_array() || (v.size() != 2 && v.size() != 3)) return false;
  for (const auto& e : v)
    if (!isNumber(e)) return false;
  return true;
}

// Whole numbers are written as integers ("1000", not "1000.0").
json numberJson(double d) {
  constexpr double kExact = 9007199254740992.0;  // 2^53: every whole double below is exact
  // The range test comes before the cast, since casting a double too large for int64_t is
  // undefined. So 1000.0 becomes 1000, while 2.5 and 1e300 stay doubles.
  if (std::trunc(d) == d && std::fabs(d) < kExact) return json(static_cast<int64_t>(d));
  return json(d);
}

// Why a value cannot be stored, or empty when it can.
std::string refusal(const StoreValue& value) {
  if (const double* d = std::get_if<double>(&value)) return std::isfinite(*d) ? "" : "not a finite number";
  const auto& list = std::get<std::vector<double>>(value);
  if (list.size() != 2 && list.size() != 3)
    return "a list of " + std::to_string(list.size()) + " numbers (2 or 3 expected)";
  for (double d : list)
    if (!std::isfinite(d)) return "a list holding a number that is not finite";
  return "";
}

// Expects a value that refusal() let through: JSON has no way to write NaN or infinity.
json toJson(const StoreValue& value) {
  if (const double* d = std::get_if<double>(&value)) return numberJson(*d);
  json list = json::array();
  for (double d : std::get<std::vector<double>>(value)) list.push_back(numberJson(d));
  return list;
}

// Deepest nesting of arrays and objects in a JSON text, counted without recursion (strings
// skipped), so a file of a million brackets costs one pass and no stack.
int nestingDepth(std::string_view text) {
  // Brackets inside strings do not count: [{"a":"]"}] gives 2. Text that is not JSON still gets a
  // number, and it is left to the parser to reject it.
  int depth = 0, deepest = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Skips the escaped character, so \" does not end the string.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') inString = true;
    else if (c == '[' || c == '{') deepest = std::max(deepest, ++depth);
    else if (c == ']' || c == '}') --depth;
  }
  return deepest;
}

// A number too large for a double ("1e400") is no broken file: it becomes the largest
// double of its sign, out of every range, so whoever reads it clamps it as any other value
// out of range. The text is changed in place, strings left alone.
void clampHugeNumbers(std::string& text) {
  static constexpr std::string_view kLargest = "1.7976931348623157e308";
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
      continue;
    }
    if (c != '-' && (c < '0' || c > '9')) continue;
    size_t end = i;
    while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '-' ||
                                 text[end] == '+' || text[end] == '.' || text[end] == 'e' || text[end] == 'E'))
      ++end;
    // strtod answers infinity exactly for the numbers no double holds; a save is read once
    // at the start, so reading each number twice costs nothing worth a shortcut.
    const std::string token = text.substr(i, end - i);
    const bool overflows = std::isinf(std::strtod(token.c_str(), nullptr));
    if (overflows) {
      const std::string replacement = (c == '-' ? "-" : "") + std::string(kLargest);
      text.replace(i, end - i, replacement);
      end = i + replacement.size();
    }
    i = end - 1;
  }
}

// What parseBox found: the values when the status is Ok, else the reason it is not.
struct Parsed {
  boxfile::ReadResult::Status status = boxfile::ReadResult::Status::Missing;
  std::map<std::string, json, std::less<>> values;  // Ok
  std::string why;                                  // otherwise
};

// A box file: a JSON object, no deeper than kMaxDepth; anything else is unreadable.
Parsed parseBox(const fs::path& file) {
  using Status = boxfile::ReadResult::Status;
  Parsed out;
  boxfile::ReadResult read = boxfile::readBounded(file);
  out.status = read.status;
  out.why = read.why;
  if (read.status != Status::Ok) return out;
  out.status = Status::Unreadable;
  if (const int depth = nestingDepth(read.text); depth > kMaxDepth) {
    out.why = "it nests " + std::to_string(depth) + " levels deep, more than a box holds (" +
              std::to_string(kMaxDepth) + ")";
    return out;
  }
  clampHugeNumbers(read.text);
  json doc = json::parse(read.text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    out.why = read.text.empty() ? "it is empty" : "it is not JSON";
    return out;
  }
  if (!doc.is_object()) {
    out.why = "it holds no box (a JSON object)";
    return out;
  }
  for (auto it = doc.begin(); it != doc.end(); ++it) out.values.emplace(it.key(), std::move(it.value()));
  out.status = Status::Ok;
  return out;
}

// Ends the load by throwing. A file the game may not read can be perfectly good, so unlike an
// unreadable one it is not moved aside, and no empty box takes its place.
[[noreturn]] void forbidden(const std::string& box, const fs::path& file, const std::string& why) {
  throw StoreError("box " + box + ": " + file.string() + " cannot be read (" + why +
                   "); it is left as it is. Give the game back the right to read it, or move it away to start over");
}

}  // namespace

// Reads nothing yet: the box stays empty until load() or the first store.
Box::Box(std::string name, fs::path file)
    : name_(std::move(name)), file_(std::move(file)), impl_(std::make_unique<Impl>()) {}

// Defined here, where Impl is complete, because the unique_ptr needs the whole type to delete it.
Box::~Box() = default;

// Any value under the key counts as present, even one of a kind the game cannot read, so defaults
// never replace it.
void Box::storeIfAbsent(std::string_view key, const StoreValue& value) {
  if (impl_->values.find(key) == impl_->values.end()) store(key, value);
}

void Box::store(std::string_view key, const StoreValue& value) {
  if (std::string why = refusal(value); !why.empty()) {
    log::error("box " + name_ + ": refused to store " + why + " under '" + std::string(key) + "'; kept what it held");
    return;
  }
  impl_->values[std::string(key)] = toJson(value);
}

// The one place that decides what a value is; read, number, list and increment all rely on it. A
// JSON null in the file is Other, not Absent.
ValueKind Box::kind(std::string_view key) const {
  auto it = impl_->values.find(key);
  if (it == impl_->values.end()) return ValueKind::Absent;
  if (isNumber(it->second)) return ValueKind::Number;
  if (isList(it->second)) return ValueKind::List;
  return ValueKind::Other;
}

std::optional<StoreValue> Box::read(std::string_view key) const {
  switch (kind(key)) {
    case ValueKind::Number: return StoreValue(number(key));
    case ValueKind::List: return StoreValue(list(key));
    case ValueKind::Absent:
    case ValueKind::Other: break;
  }
  return std::nullopt;
}

double Box::number(std::string_view key, double fallback) const {
  if (kind(key) != ValueKind::Number) return fallback;
  // The lookup needs no check: kind() returned Number, so the key exists.
  return impl_->values.find(key)->second.get<double>();
}

std::vector<double> Box::list(std::string_view key) const {
  if (kind(key) != ValueKind::List) return {};
  std::vector<double> out;
  for (const auto& e : impl_->values.find(key)->second) out.push_back(e.get<double>());
  return out;
}

// An absent key counts as 0, so adding 5 to it stores 5. The result is read back rather than
// returned from the sum: if the sum overflows to infinity, store() refuses it and the caller gets
// the old number, which is what the box still holds. A value that is no number stays, and the
// answer is 0.
double Box::increment(std::string_view key, double amount) {
  const ValueKind k = kind(key);
  if (k != ValueKind::Number && k != ValueKind::Absent) {
    log::error("box " + name_ + ": cannot increment '" + std::string(key) + "', it holds no number; left as it is");
    return 0;
  }
  const double sum = number(key, 0) + amount;
  store(key, sum);
  return number(key, 0);
}

void Box::erase(std::string_view key) {
  // Found first because find accepts the string_view, so no string has to be made for the key.
  auto it = impl_->values.find(key);
  if (it != impl_->values.end()) impl_->values.erase(it);
}

// The keys come sorted, as the map keeps them, and include those whose values are of kind Other.
std::vector<std::string> Box::keys() const {
  std::vector<std::string> out;
  out.reserve(impl_->values.size());
  for (const auto& [k, v] : impl_->values) out.push_back(k);
  return out;
}

void Box::noteRefusedSave(const std::string& why) {
  lastSaveError_ = why;
  ++failedSaveCount_;
  log::error("box " + name_ + ": the save was not kept: " + why);
}

bool Box::save() {
  if (impl_->mustNotOverwrite) {
    lastSaveError_ = file_.string() + " could not be read nor moved aside and would be lost";
    ++failedSaveCount_;
    log::error("box " + name_ + ": not saved, " + lastSaveError_);
    return false;
  }
  json doc = json::object();
  for (const auto& [k, v] : impl_->values) doc[k] = v;
  // Compact: the next start reads at most kMaxFileBytes, and what the game read it must be
  // able to write back (indented, a save of 951 KB grew to 2 MB and was refused).
  const std::string text = doc.dump() + "\n";
  if (text.size() > boxfile::kMaxFileBytes) {
    lastSaveError_ = "the box would take " + std::to_string(text.size()) + " bytes, more than a save can be (" +
                     std::to_string(boxfile::kMaxFileBytes) + "); " + file_.string() + " is left as it was";
    ++failedSaveCount_;
    log::error("box " + name_ + ": not saved, " + lastSaveError_);
    return false;
  }
  std::string error, warning;
  const bool ok = boxfile::writeAtomically(file_, text, error, warning);
  if (!warning.empty()) log::warn("box " + name_ + ": saved, but " + warning);
  if (!ok) {
    lastSaveError_ = error;
    ++failedSaveCount_;
    log::error("box " + name_ + ": save failed: " + error);
    return false;
  }
  lastSaveError_.clear();
  ++saveCount_;
  return true;
}

std::optional<fs::path> Box::keepAside(std::string_view why) const {
  std::error_code ec;
  fs::path source = file_;
  if (!fs::exists(source, ec)) {
    if (!impl_->fromBackup) return std::nullopt;
    source = boxfile::backupOf(file_);
  }
  const fs::path kept = boxfile::freshSibling(file_, why);
  std::string error;
  if (!boxfile::copyToNew(source, kept, error)) {
    log::error("box " + name_ + ": cannot keep " + source.string() + " aside: " + error);
    return std::nullopt;
  }
  log::warn("box " + name_ + ": kept a copy of " + source.string() + " as " + kept.string());
  return kept;
}

namespace {

// Moves an unreadable file out of the way under a name of its own; false if it stays.
bool moveAside(const std::string& box, const fs::path& file, const std::string& why) {
  const fs::path aside = boxfile::freshSibling(file, "unreadable");
  std::error_code ec;
  fs::rename(file, aside, ec);
  if (ec) {
    log::error("box " + box + ": " + file.string() + " is unreadable (" + why +
               ") and cannot be moved aside: " + ec.message());
    return false;
  }
  log::warn("box " + box + ": " + file.string() + " is unreadable (" + why + "); kept as " + aside.string());
  return true;
}

}  // namespace

void Box::load() {
  using Status = boxfile::ReadResult::Status;
  impl_->values.clear();
  impl_->mustNotOverwrite = false;
  impl_->fromBackup = false;
  boxfile::removeOwnTemporaries(file_);
  Parsed main = parseBox(file_);
  if (main.status == Status::Forbidden) forbidden(name_, file_, main.why);
  if (main.status == Status::Ok) {
    impl_->values = std::move(main.values);
    openReport_ = "loaded";
    log::info("box " + name_ + ": loaded " + std::to_string(impl_->values.size()) + " keys from " + file_.string());
    return;
  }
  const bool hasFile = main.status != Status::Missing;
  if (hasFile && !moveAside(name_, file_, main.why)) impl_->mustNotOverwrite = true;
  const fs::path backup = boxfile::backupOf(file_);
  Parsed old = parseBox(backup);
  if (old.status == Status::Forbidden) forbidden(name_, backup, old.why);
  if (old.status == Status::Ok) {
    impl_->values = std::move(old.values);
    impl_->fromBackup = true;
    openReport_ = "recovered from backup";
    log::warn("box " + name_ + ": recovered " + std::to_string(impl_->values.size()) + " keys from the backup " +
              backup.string());
    return;
  }
  if (old.status == Status::Unreadable) {
    // The next save would copy over it: keep the broken backup too.
    moveAside(name_, backup, old.why);
  } else if (!hasFile) {
    openReport_ = "new";
    log::info("box " + name_ + ": no file yet, starting empty (" + file_.string() + ")");
    return;
  }
  openReport_ = "unreadable, started empty";
  log::error("box " + name_ + ": neither " + file_.string() + " nor its backup could be read; started empty");
}

}  // namespace brunt::engine
