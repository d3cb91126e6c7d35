// Version 5 characters and embellishments: typeface, MTCode and font
// position to native text, with the size and font style the format state holds.
#include <optional>
#include <utility>
#include <vector>

#include "convert/tree/tables/alphanumeric_lookup.h"
#include "convert/tree/tables/symbol_lookup.h"
#include "core/services/code_page.h"
#include "import/mtef/mtef5_reader.h"
#include "import/mtef/mtef_containers.h"
#include "import/mtef/mtef_output.h"
#include "import/mtef/mtef_reader_state.h"
#include "import/mtef/mtef_records.h"
#include "import/mtef/mtef_tables.h"

namespace {

// The values are the stored face byte less 128, as read_mtef5_char computes it. Negative faces are
// not listed: they go to explicit_font_text.
enum typeface : int32_t {
  fn_text = 1, fn_function = 2, fn_variable = 3, fn_lcgreek = 4, fn_ucgreek = 5, fn_symbol = 6,
  fn_vector = 7, fn_number = 8, fn_mtextra = 11, fn_marker = 23, fn_space = 24,
};

constexpr uint8_t k_option_embellished = 0x01;
constexpr uint8_t k_option_position8 = 0x04;
constexpr uint8_t k_option_nudge = 0x08;
constexpr uint8_t k_option_position16 = 0x10;
constexpr uint8_t k_option_no_code = 0x20;
constexpr int32_t k_dagger_code = 0x2020;
constexpr int32_t k_dagger_symbol = 154;
constexpr int32_t k_negated_subset_position = 0xCB;

struct code_row {
  int32_t code;
  int32_t value;
};
// clang-format off
constexpr code_row k_double_struck[] = {{0x2102, 'C'}, {0x2115, 'N'}, {0x211A, 'Q'}, {0x211D, 'R'}, {0x2124, 'Z'}};
// The value 0 is a real entry here, which is why find_code reports a missing code as -1 and
// callers test for >= 0.
constexpr code_row k_spaces[] = {{0xEF01, 0}, {0xEF02, 7}, {0xEF04, 3}, {0xEF05, 6}, {0xEF08, 1}};
// clang-format on

template <size_t N>
int32_t find_code(const code_row (&rows)[N], int32_t code) {
  for (const code_row& r : rows) {
    if (r.code == code) return r.value;
  }
  return -1;
}

// The optionals keep "not in the record" apart from a stored zero.
struct char_record {
  int32_t face = 0;
  std::optional<int32_t> code;      // MTCode
  std::optional<int32_t> position;  // 8-bit font position
};

// The explicit size in whole points, or nothing (no explicit size, or a
// size index the table does not have: the level stands then).
std::optional<int32_t> explicit_size(const mtef_reader_state& s) {
  if (!s.size_set) return std::nullopt;
  // With size_form 101 lsize already is the size; otherwise it is an index that size_points turns
  // into points, and dsize is added. The cast cuts the fraction: 10.5 points and a dsize of 2 give
  // 12.
  if (s.size_form == 101) return s.lsize;
  const float points = s.size_points(s.lsize);
  if (points < 0) return std::nullopt;
  return static_cast<int32_t>(points + static_cast<float>(s.dsize));
}

// A: the level, or the explicit size; with a style for B(Y).
mtef_attributes size_block(const mtef_reader_state& s, std::optional<int32_t> style = std::nullopt) {
  mtef_attributes a;
  if (const auto z = explicit_size(s))
    a.size = *z;
  else
    a.level = s.level;
  a.style = style;
  return a;
}

void plain(std::string& out, const mtef_attributes& a, uint8_t c) {
  out += "\\C";
  write_mtef_attributes(out, a);
  out += '(';
  write_mtef_char(out, c);
  out += ')';
}

void symbol(std::string& out, const mtef_attributes& a, int32_t number) {
  // A negative number means the lookup found no symbol, and nothing is written.
  if (number < 0) return;
  out += "\\S";
  write_mtef_attributes(out, a);
  out += "(" + std::to_string(number) + ")";
}

// A character of a text typeface by its MTCode: a byte of the code page as a
// plain character with the style; beyond one byte the symbol of that code
// point, else the code point itself (the native reader maps what it can).
void coded(std::string& out, const mtef_attributes& styled, const mtef_attributes& bare, int32_t code) {
  // Mapped first, so that each test below sees the resulting code.
  code = private_use_character(code);
  if (code <= 0xFF) {
    plain(out, styled, static_cast<uint8_t>(code));
    return;
  }
  // A result above 0xFF means the code page lacks the character. The euro sign, 0x20AC, has byte
  // 0x80 and is written as a plain character.
  const uint16_t byte = unicode_to_cp1252(static_cast<uint16_t>(code));
  if (byte <= 0xFF) {
    plain(out, styled, static_cast<uint8_t>(byte));
    return;
  }
  const int32_t number = find_symbol_by_unicode(code);
  if (number >= 0) {
    // A symbol gets the block without the style; the plain and code point forms carry it.
    symbol(out, bare, number);
    return;
  }
  out += "\\u";
  write_mtef_attributes(out, styled);
  out += "(" + std::to_string(code) + ")";
}

std::optional<int32_t> ascii(const std::optional<int32_t>& v) {
  return v && *v >= 0x20 && *v <= 0x7F ? v : std::nullopt;
}

std::string explicit_font_text(const mtef_reader_state& s, const char_record& r) {
  const auto code = ascii(r.code);
  const auto position = ascii(r.position);
  // A code counts only while a font style is set, whereas a position is enough alone. Once either
  // lets the character through, the code is preferred to the position. Otherwise the text is
  // empty.
  if (!((s.font_style_set && code) || position)) return {};
  mtef_attributes a = size_block(s);
  if (s.font_style_set) {
    a.font_index = s.font_index;
    a.face_bits = s.face_bits;
  }
  std::string out;
  plain(out, a, static_cast<uint8_t>(code ? *code : *position));
  return out;
}

std::string char_text(const mtef_reader_state& s, const char_record& r) {
  std::string out;
  if (r.face < 0) return explicit_font_text(s, r);
  // A missing position goes into the lookups as -1.
  const int32_t p = r.position.value_or(-1);
  switch (r.face) {
    case fn_text:
    case fn_function:
    case fn_variable:
    case fn_vector: {
      if (!r.code) break;
      // Returned before coded is reached: the dagger also has a code page byte, 0x86, and would
      // come out as a plain character. It carries no size block.
      if (*r.code == k_dagger_code) return "\\S(" + std::to_string(k_dagger_symbol) + ")";
      const int32_t style = r.face == fn_text ? 7 : r.face == fn_function ? 1 : r.face == fn_variable ? 2 : 5;
      coded(out, size_block(s, style), size_block(s), *r.code);
      break;
    }
    case fn_lcgreek:
    case fn_ucgreek: symbol(out, size_block(s), mtef_greek_symbol(p)); break;
    case fn_symbol:
      symbol(out, size_block(s), mtef5_symbol(p));
      // The accent goes around the finished symbol, so the size block stays inside the braces.
      if (p == k_negated_subset_position) out = "\\A(4,0){" + out + "}";
      break;
    case fn_number:
      if (r.code) coded(out, size_block(s), size_block(s), *r.code);
      break;
    case fn_mtextra: {
      // The double-struck letters are tried by code before the position is looked up: 0x211D
      // becomes a plain R in style 1, with the explicit size if there is one but without the
      // level.
      const int32_t letter = r.code ? find_code(k_double_struck, *r.code) : -1;
      if (letter >= 0) {
        mtef_attributes a;
        a.style = 1;
        if (const auto z = explicit_size(s)) a.size = *z;
        plain(out, a, static_cast<uint8_t>(letter));
        break;
      }
      mtef_attributes a;
      // Three cases: without an explicit size only the style is given, with size_form 101 the
      // level, and otherwise the usual size block.
      if (!s.size_set)
        a.style = 1;
      else if (s.size_form == 101)
        a.level = s.level;
      else
        a = size_block(s);
      symbol(out, a, mtef5_extra_symbol(p));
      break;
    }
    case fn_marker: out = "&"; break;
    case fn_space: {
      const int32_t kind = r.code ? find_code(k_spaces, *r.code) : -1;
      // 0xEF02, for example, gives \SP(7); a code outside the table leaves the text empty.
      if (kind >= 0) out = "\\SP(" + std::to_string(kind) + ")";
      break;
    }
    default: break;
  }
  return out;
}

// Embellishments nest outward in the order they come; an arrow template
// takes the character (as accented so far) into its box and ends the nesting.
bool read_embellishments(mtef_reader_state& s, std::string& text) {
  const int32_t depth = s.depth;
  std::vector<std::string> accents;
  std::string arrow;
  for (;;) {
    std::string e;
    const int32_t r = mtef_read_embellishment_item(s, &read_mtef5_object, e);
    // The END must be met at the depth where the list began; an END at another depth is a failure.
    if (r == 0 && s.depth == depth) break;
    if (r != 1) return false;
    // Items after an arrow are still read, to keep the stream in step, but have no effect.
    if (!arrow.empty() || e.size() < 2) continue;
    if (e.starts_with("\\T"))
      arrow = std::move(e);
    else if (e.starts_with("\\A") && accents.size() < mtef_max_accents)
      accents.push_back(std::move(e));
  }
  std::string inner = mtef_with_accents(accents, text);
  if (arrow.empty()) {
    text = std::move(inner);
    return true;
  }
  text.clear();
  // Each "%" in the arrow's text stands for the accented character: "a%b" around "x" gives "axb".
  for (char c : arrow) {
    if (c == '%')
      text += inner;
    else
      text += c;
  }
  return true;
}

}  // namespace

int32_t read_mtef5_char(mtef_reader_state& s, std::string& out) {
  const uint8_t options = s.mtef_read_byte();
  if (options & k_option_nudge) mtef_skip_nudge(s);
  char_record r;
  r.face = s.mtef_read_byte() - 128;
  if (!(options & k_option_no_code)) r.code = s.read_u16();
  // The 8-bit position wins if both bits are set. A 16-bit position is read only to get past it.
  if (options & k_option_position8)
    r.position = s.mtef_read_byte();
  else if (options & k_option_position16)
    s.read_u16();
  // A numbered typeface ends the explicit font style, so a later character with a negative face
  // does not pick it up again. Face 0 and negative faces leave it set.
  if (r.face > 0) s.font_style_set = false;
  // The text is made before the embellishments are read, because attribute records in that list
  // can change the size in the state.
  std::string text = char_text(s, r);
  if ((options & k_option_embellished) && !read_embellishments(s, text)) return -1;
  out += text;
  return s.overrun ? -1 : 1;
}

// Appends the embellishment's text for the caller to keep or drop. An overrun is not tested here;
// read_mtef5_object does that after the call.
int32_t read_mtef5_embell(mtef_reader_state& s, std::string& out) {
  ++s.depth;
  const uint8_t options = s.mtef_read_byte();
  if (options & k_option_nudge) mtef_skip_nudge(s);
  --s.depth;
  out += mtef5_embellishment(s.mtef_read_byte());
  return 1;
}
