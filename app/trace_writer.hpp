#pragma once
// The trace: a CSV row after every frame, `frame,scene,` then one column a probe. Cells are
// formatProbe's text (numbers in their shortest exact form, lists joined by ';', booleans
// 0 and 1, empty when the probe is not offered); a cell holding a comma, a quote or a line
// break is quoted as CSV does.
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/probe_reader.hpp"

namespace brunt::app {

std::string csvCell(std::string_view text);

class TraceWriter {
 public:
  TraceWriter(std::ostream& out, std::vector<std::string> names)
      : out_(out), names_(std::move(names)), offered_(names_.size(), false) {}
  void writeHeader();
  void writeRow(int64_t frame, const ProbeReader& probes);
  // The names no row so far had a value for (a misspelt probe, or one of a scene the run
  // never reached), in the order asked.
  std::vector<std::string> neverOffered() const;

 private:
  std::ostream& out_;
  std::vector<std::string> names_;
  std::vector<bool> offered_;
};

}  // namespace brunt::app
