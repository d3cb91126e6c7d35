#pragma once
// Text of the replay: the string and glyph-array operands of the show lines,
// font selection, and drawing in the current font.
#include <cstdint>
#include <string>
#include <vector>

#include "export/pdf/pdf_lines.h"
#include "export/pdf/pdf_state.h"

// The text a show line draws: Mac OS Roman bytes for the font's simple
// encoding, or UTF-8 for characters that Mac OS Roman lacks.
struct pdf_show_text {
  std::string text;
  bool unicode = false;
  std::vector<uint32_t> code_points;  // of the UTF-8 text
};

// The "(...)" operand of a "BUZ0sh" line with its escapes (octal codes,
// escaped characters) as bytes; the tokens after it in `rest`. False when the
// line has no such operand.
bool pdf_parse_show_string(const std::string& line, pdf_show_text& out, pdf_tokens& rest);
// The "[/a /b]" operand of a "BUZ0gsh" line. The names of the Mac OS Roman
// table give their bytes; when one is not there, the whole array becomes
// UTF-8 of the names' code points (extra table names and "uniXXXX").
// False for a name that neither knows, ".null", or a malformed operand.
bool pdf_parse_glyph_array(const std::string& line, pdf_show_text& out, pdf_tokens& rest);

// Selects a face by its PostScript literal ("/name") at a size, embedding it
// first when needed; false with the error number set.
bool pdf_select_font(cpdf_writer::state& s, const std::string& literal, float size);
// Draws the text at the body position (x, y) in the current font, condensed
// when a scaled font is current.
bool pdf_draw_text(cpdf_writer::state& s, const pdf_show_text& text, double x, double y);
