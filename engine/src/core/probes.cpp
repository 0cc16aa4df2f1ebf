#include "engine/probes.hpp"

#include "engine/number_text.hpp"

namespace brunt::engine {

namespace {

// Shortest text that reads back as the same double; whole numbers carry no ".0".
void appendNumber(std::string& out, double v) { appendShortest(out, v); }

}  // namespace

std::string formatProbe(const ProbeValue& value) {
  std::string out;
  if (const auto* d = std::get_if<double>(&value)) {
    appendNumber(out, *d);
  } else if (const auto* b = std::get_if<bool>(&value)) {
    out.push_back(*b ? '1' : '0');
  } else if (const auto* s = std::get_if<std::string>(&value)) {
    out = *s;
  } else if (const auto* list = std::get_if<std::vector<double>>(&value)) {
    for (size_t i = 0; i < list->size(); ++i) {
      if (i > 0) out += ';';
      appendNumber(out, (*list)[i]);
    }
  }
  return out;
}

}  // namespace brunt::engine
