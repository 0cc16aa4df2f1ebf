/*
 * Writes probe values as CSV, with header and rows walking names_ in the same order so the columns
 * match, while each row marks the names that had a value for neverOffered to report.
 */
#include "app/trace_writer.hpp"

namespace brunt::app {

// For example, a"b becomes "a""b", while text without special characters passes unquoted.
std::string csvCell(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

void TraceWriter::writeHeader() {
  out_ << "frame,scene";
  for (const auto& n : names_) out_ << ',' << csvCell(n);
  out_ << '\n';
}

void TraceWriter::writeRow(int64_t frame, const ProbeReader& probes) {
  out_ << frame << ',' << csvCell(engine::formatProbe(probes.read("scene")));
  for (size_t i = 0; i < names_.size(); ++i) {
    const engine::ProbeValue value = probes.read(names_[i]);
    // Set and not cleared again: one row with a value is enough.
    if (!std::holds_alternative<std::monostate>(value)) offered_[i] = true;
    out_ << ',' << csvCell(engine::formatProbe(value));
  }
  out_ << '\n';
}

std::vector<std::string> TraceWriter::neverOffered() const {
  std::vector<std::string> out;
  for (size_t i = 0; i < names_.size(); ++i)
    if (!offered_[i]) out.push_back(names_[i]);
  return out;
}

}  // namespace brunt::app
