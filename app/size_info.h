#pragma once
// The figures of the size information bar: the equation's width, height and
// baseline and its four margins, in a unit the user picks.
#include <array>
#include <cstdint>
#include <string>

class ceqn;

struct size_info_texts {
  std::string width, height, baseline;
  // The margins: spacing 59 (top), 57 (left), 58 (right), 60 (bottom), in the
  // order of the bar's fields.
  std::array<std::string, 4> margins;
};

// unit: 2 pt, 3 q, 4 mm, 5 inch, 6 pica.
size_info_texts size_info_of(ceqn& doc, std::int32_t unit);
// Points as the bar writes them in picas: "%0dp%0d" of the rounded points.
std::string pica_figure(float points);
