#pragma once
// Widths of MathML spaces as the space kinds the editor has: an mspace's
// width (any unit, named spaces included) becomes the run of spaces that comes
// nearest to it, and the Unicode space characters their kind.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The space kinds whose widths add up nearest to the width; empty for a width
// of zero or less (the editor has no negative space) or one that does not parse.
// `em_points` is the size of an em in points (the equation's full size).
std::vector<int32_t> space_kinds_for_width(const std::string& width, double em_points, int platform, int version);

// The same for a width in em.
std::vector<int32_t> space_kinds_for_em(double em, int platform, int version);

// A MathML length ("0.3em", "5px", "thinmathspace", "+2pt"; a bare number
// only when 0) in em; false when the text is no length. A leading "+" is read,
// a "-" makes the number negative.
bool mathml_length_in_em(std::string_view text, double em_points, double& em);

// A MathML length unit: points per unit for a unit of the page ("pt", "px", "mm",
// "cm", "in", "pc", "bp"), ems per unit for one of the type ("em", "ex", "mu").
struct mathml_unit {
  double factor;
  bool of_em;
};
std::optional<mathml_unit> mathml_length_unit(std::string_view unit);

// The width in em of a named MathML space ("veryverythinmathspace" to
// "veryverythickmathspace", one to seven eighteenths); nothing for any other text.
std::optional<double> mathml_named_space_em(std::string_view name);

// The kind of a Unicode space character beyond those of the space table
// (en, em, third, sixth, figure, punctuation and medium mathematical spaces); -1.
int32_t space_kind_of_character(int32_t code_point, int platform, int version);
