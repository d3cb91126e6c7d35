#pragma once
// The program's SVG fonts, parsed once per thread and kept: the font element
// and its element children in document order, each glyph with the character
// code it stands for, from which every export copies its subsets.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "convert/tree/xml/CMlXMLDocument.h"

struct svg_font_child {
  CMlXMLNode node;
  bool glyph = false;  // a "glyph" element (else font-face, missing-glyph, ...)
  int32_t code = -1;   // the text writer's code of the glyph's character; -1 none
};

struct parsed_svg_font {
  CMlXMLDocument document;
  CMlXMLElement root;  // the "font" element
  std::vector<svg_font_child> children;
};

// The parsed SVG font of a font key; null when the program carries none for
// the key or its text does not parse (asked again next time).
const parsed_svg_font* find_parsed_svg_font(const std::string& key);

// How many font texts this thread has parsed, and forgetting them (tests).
std::size_t svg_font_parse_count();
void forget_parsed_svg_fonts();
