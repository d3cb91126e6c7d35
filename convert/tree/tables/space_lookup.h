#pragma once
// The thirty space kinds: MathML width, LaTeX, MediaWiki LaTeX and AsciiMath
// blanks, and the reverse look-ups of the readers.
#include <cstdint>
#include <string>

std::string get_space_width(int32_t kind);             // "" when none
std::string get_space_latex(int32_t kind);             // "" when none
std::string get_space_latex_mediawiki(int32_t kind);   // "" when none
int32_t get_space_count(int32_t kind);                 // AsciiMath blanks, 0 when none
// Kind of the first applicable row with that LaTeX ("~" and "\ " read as "\;"); -1.
int32_t find_space_by_latex(const std::string& command, int platform, int version);
int32_t find_space_by_mathml_width(const std::string& width, int platform, int version);
// The first applicable row of the em or pt table whose width is not below the
// number; -1 for another unit or none.
int32_t find_space_by_width(const std::string& number, const std::string& unit, int platform, int version);
inline int32_t find_space_by_mathml(const std::string& width, int platform, int version) {
  return find_space_by_mathml_width(width, platform, version);
}
inline int32_t find_space_by_length(const std::string& number, const std::string& unit, int platform,
                                    int version) {
  return find_space_by_width(number, unit, platform, version);
}
