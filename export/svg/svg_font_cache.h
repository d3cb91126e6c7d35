#pragma once
// The program's SVG fonts, parsed once per thread and kept as text: the font
// element's start tag and its element children in document order, each
// written as the XML serialiser writes it, each glyph with the character code
// it stands for. Every export copies its subsets from these.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "convert/tree/xml/markup_document.h"

struct svg_font_child {
  markup_written_tag tag;
  bool glyph = false;  // a "glyph" element (else font-face, missing-glyph, ...)
  int32_t code = -1;   // the text writer's code of the glyph's character; -1 none
};

struct parsed_svg_font {
  markup_written_tag root;  // the "font" element
  std::vector<svg_font_child> children;
};

// The parsed SVG font of a font key; null when the program carries none for
// the key, its text does not parse, or an element in it has content of its
// own (each text is parsed once either way).
const parsed_svg_font* find_parsed_svg_font(const std::string& key);

// The parse of one SVG font text, made on its first use on this thread and kept
// by the text's address (a text that does not give a font is kept as null); the
// text must outlive the thread's use of it.
const parsed_svg_font* parsed_svg_font_of_text(std::string_view text);

// The XML parser's reading of a font text (what the plain form's direct
// reading must match).
std::unique_ptr<parsed_svg_font> parse_svg_font_xml(std::string_view text);

// How many font texts this thread has parsed, and forgetting them (tests).
std::size_t svg_font_parse_count();
void forget_parsed_svg_fonts();
