#pragma once

#include <string>
#include <string_view>

namespace rtl {

// Comparisons "without regard to case" fold ASCII letters only, as the system's
// identifiers and file names are compared.

inline char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
inline char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
bool SameText(std::string_view a, std::string_view b);
// Orders by byte value after folding ASCII letters to upper case; <0, 0 or >0.
int CompareText(std::string_view a, std::string_view b);
std::string Trim(std::string_view text);
std::string TrimRight(std::string_view text);

}  // namespace rtl
