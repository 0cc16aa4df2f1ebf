#include "engine/number_text.hpp"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace brunt::engine {

void appendShortest(std::string& out, double value) {
#if defined(__cpp_lib_to_chars)
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, value);
  if (res.ec == std::errc()) out.append(buf, res.ptr);
#else
  portable::appendShortest(out, value);
#endif
}

bool parseFloat(std::string_view text, float& out) {
#if defined(__cpp_lib_to_chars)
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
#else
  return portable::parseFloat(text, out);
#endif
}

namespace portable {
namespace {

// A decimal of `digits` significant digits (at most 17, so they fit a whole number) times
// 10^(exponent - digits + 1): `exponent` is the power of ten of the first digit.
struct Decimal {
  uint64_t mantissa = 0;
  int digits = 0;
  int exponent = 0;
};

// printf's correctly rounded decimal of `digits` significant digits.
Decimal roundedDecimal(double magnitude, int digits) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.*e", digits - 1, magnitude);
  Decimal d;
  d.digits = digits;
  const char* p = buf;
  for (; *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') d.mantissa = d.mantissa * 10 + static_cast<uint64_t>(*p - '0');
  d.exponent = std::atoi(p + 1);
  return d;
}

std::string digitsOf(const Decimal& d) {
  std::string s = std::to_string(d.mantissa);
  return std::string(static_cast<size_t>(d.digits) - s.size(), '0') + s;
}

bool readsBackAs(const Decimal& d, double magnitude) {
  const std::string text = digitsOf(d) + "e" + std::to_string(d.exponent - d.digits + 1);
  return std::strtod(text.c_str(), nullptr) == magnitude;
}

// The fewest digits that read back. The correctly rounded decimal of a length is the
// closest, but next to a power of two the interval that reads back is lopsided and only its
// neighbour may fall inside: try both neighbours too before taking a digit more.
Decimal shortestDecimal(double magnitude) {
  for (int digits = 1; digits < 17; ++digits) {
    const Decimal d = roundedDecimal(magnitude, digits);
    if (readsBackAs(d, magnitude)) return d;
    uint64_t top = 1;
    for (int i = 0; i < digits; ++i) top *= 10;
    for (const int step : {-1, 1}) {
      Decimal n = d;
      n.mantissa = static_cast<uint64_t>(static_cast<int64_t>(d.mantissa) + step);
      if (n.mantissa < top / 10 || n.mantissa >= top) continue;  // would change the length
      if (readsBackAs(n, magnitude)) return n;
    }
  }
  return roundedDecimal(magnitude, 17);  // 17 digits always read back
}

}  // namespace

void appendShortest(std::string& out, double value) {
  if (std::isnan(value)) {
    out += std::signbit(value) ? "-nan" : "nan";
    return;
  }
  if (std::signbit(value)) out += '-';
  const double magnitude = std::fabs(value);
  if (std::isinf(magnitude)) {
    out += "inf";
    return;
  }
  if (magnitude == 0) {
    out += '0';
    return;
  }
  const Decimal d = shortestDecimal(magnitude);
  const std::string digits = digitsOf(d);

  std::string fixed;
  if (d.exponent < 0) {
    fixed = "0." + std::string(static_cast<size_t>(-d.exponent - 1), '0') + digits;
  } else if (d.exponent + 1 >= d.digits) {
    // A whole number: the library writes its exact value, as printf's "%.0f" does, not the
    // shortest digits padded with zeros (2^55 is "36028797018963968"). Same length either way.
    char buf[320];
    std::snprintf(buf, sizeof buf, "%.0f", magnitude);
    fixed = buf;
  } else {
    fixed = digits.substr(0, static_cast<size_t>(d.exponent) + 1) + "." + digits.substr(static_cast<size_t>(d.exponent) + 1);
  }
  std::string scientific = digits.substr(0, 1);
  if (d.digits > 1) scientific += "." + digits.substr(1);
  const int e = std::abs(d.exponent);
  scientific += d.exponent < 0 ? "e-" : "e+";
  if (e < 10) scientific += '0';
  scientific += std::to_string(e);

  out += fixed.size() <= scientific.size() ? fixed : scientific;
}

bool parseFloat(std::string_view text, float& out) {
  if (text.empty()) return false;
  // strtof takes more than from_chars does: blanks and a "+" in front, hexadecimal.
  const char first = text.front();
  if (first == '+' || first == ' ' || first == '\t' || first == '\n' || first == '\r' || first == '\f' ||
      first == '\v')
    return false;
  if (text.find_first_of("xX") != std::string_view::npos) return false;
  const std::string copy(text);
  char* end = nullptr;
  errno = 0;
  const float v = std::strtof(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size()) return false;
  if (errno == ERANGE) return false;
  out = v;
  return true;
}

}  // namespace portable
}  // namespace brunt::engine
