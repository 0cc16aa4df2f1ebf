#include "app/trace_writer.hpp"

namespace brunt::app {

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
  for (const auto& n : names_) out_ << ',' << csvCell(engine::formatProbe(probes.read(n)));
  out_ << '\n';
}

}  // namespace brunt::app
