#pragma once
// Colour values of MathML attributes: "#rgb" and "#rrggbb" (with an alpha
// digit or two after them, which is dropped), and the CSS colour names in any
// case ("Green" is green).
#include <cstdint>
#include <span>
#include <string>

struct css_color_name {
  const char* name;  // lower case
  uint32_t value;    // 0xRRGGBB
};

// Every CSS colour name, sorted by name.
std::span<const css_color_name> css_color_names();

// The colour a value names; false when it names none.
bool parse_mathml_color(const std::string& text, uint32_t& value);

// Whether text of the colour would not be seen on white paper: its contrast
// with white is below 1.5 to 1 (white, yellow, the palest tints).
bool vanishes_on_paper(uint32_t rgb);
