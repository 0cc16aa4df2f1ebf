#pragma once
// Named values a scene offers to the headless harness and the tests.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace brunt::engine {

// Empty (monostate) prints as an empty cell.
using ProbeValue = std::variant<std::monostate, double, bool, std::string, std::vector<double>>;

class ProbeSet {
 public:
  using Getter = std::function<ProbeValue()>;
  void add(std::string name, Getter getter) { probes_[std::move(name)] = std::move(getter); }
  void clear() { probes_.clear(); }
  bool has(std::string_view name) const { return probes_.find(name) != probes_.end(); }
  std::optional<ProbeValue> get(std::string_view name) const {
    auto it = probes_.find(name);
    if (it == probes_.end()) return std::nullopt;
    return it->second();
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& [n, g] : probes_) out.push_back(n);
    return out;
  }

 private:
  std::map<std::string, Getter, std::less<>> probes_;
};

// CSV form of a value: numbers in their shortest exact form, lists joined by ';',
// booleans 0 and 1, empty for none.
std::string formatProbe(const ProbeValue& value);

}  // namespace brunt::engine
