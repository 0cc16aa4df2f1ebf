#pragma once
// Numbers as text and back, the same on every standard library: the traces and the input
// scripts must read alike wherever the game is built. Where the library has the
// floating-point <charconv> functions they do the work; elsewhere the portable versions
// below give the same text and the same values.
#include <string>
#include <string_view>

namespace brunt::engine {

// The shortest text that reads back as the same double, written as std::to_chars writes it
// without a format: fixed or scientific, whichever is shorter (fixed on a tie), so whole
// numbers carry no ".0" ("3", "0.25", "1e+22", "-inf", "nan").
void appendShortest(std::string& out, double value);

// The whole text as a float, read as std::from_chars reads it (no sign "+", no leading
// blank, no hexadecimal); false when the text is not exactly one number in range.
bool parseFloat(std::string_view text, float& out);

namespace portable {
// The versions built on the C library's printf and strtof, for libraries without
// floating-point <charconv>. Always compiled, so the tests hold them to the library's.
void appendShortest(std::string& out, double value);
bool parseFloat(std::string_view text, float& out);
}  // namespace portable

}  // namespace brunt::engine
