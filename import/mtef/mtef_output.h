#pragma once
// Native text pieces both MTEF readers write: attribute blocks, integral
// signs, slot boxes, and the information and setting blocks that frame the
// content of every successful import.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct mtef_reader_state;

// The nine fields of a native attribute block; absent fields stay empty.
struct mtef_attributes {
  std::optional<int32_t> nudge_x, nudge_y, level, style, fifth, font_index, size, face_bits;
  std::optional<uint32_t> color;
};

// True for the characters a native character argument escapes with a
// backslash: ( ) , [ \ ] { } (the native reader reads < and > plain).
bool needs_mtef_escape(char c);
// One character code of a "\C" argument, escaped when it needs it.
void write_mtef_char(std::string& out, uint8_t c);
// Nothing when no field is present; else "[" nine fields "]" in native
// order (nudge x, nudge y, level, style, fifth, font index, size, face bits,
// colour), eight commas always.
void write_mtef_attributes(std::string& out, const mtef_attributes& a);
// The first "[" of `text` up to and including the next "]"; false (and
// `out` empty) when there is none.
bool extract_attribute_block(std::string_view text, std::string& out);
// An integral element "\I" (or, stretchy, the glyph "\V") of 1 to 3 signs
// with the attribute block of the sign's character text; false for any
// other count.
bool write_integral_sign(std::string_view char_text, int32_t count, bool stretchy, bool contour, std::string& out);
// Whether the text is one box ("\B" or "\M", its block and arguments, its items
// between braces) and nothing more.
bool mtef_is_one_box(std::string_view text);
// A slot's text as the box a template slot or a matrix cell holds: empty
// gives "\B{}", a box or pile stays, anything else goes into a box.
std::string mtef_slot_box(std::string_view text);
// What a slot holds, to stand in the line around it when a template has no
// native form: the items of a box, a pile or anything else as it is.
std::string mtef_slot_content(std::string_view text);

bool write_mtef_information(std::string& out);
bool write_mtef_settings(const mtef_reader_state& s, std::string& out);
// The information and setting blocks, then "\CONTENT{" content "}" (an
// empty content as "\B{}").
void write_mtef_document(const mtef_reader_state& s, std::string_view content, std::string& out);

// Expands a form of native text: "$k" is record k as a slot box, "*k" its
// content (mtef_slot_content), "#k" record k as it is, "@k" the attribute
// block of record k (k a digit, records counted from 1); every other
// character is written as it stands.
std::string mtef_expand(std::string_view form, const std::string* records, int32_t count);
