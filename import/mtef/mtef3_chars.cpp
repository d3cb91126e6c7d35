// Version 3 characters: typeface and code to native text.
#include "import/mtef/mtef3_reader.h"
#include "import/mtef/mtef_output.h"
#include "import/mtef/mtef_reader_state.h"
#include "import/mtef/mtef_tables.h"

#include "convert/tree/tables/alphanumeric_lookup.h"
#include "convert/tree/tables/code_point_lookup.h"
#include "convert/tree/tables/extended_char_lookup.h"
#include "convert/tree/tables/symbol_lookup.h"

namespace {

enum typeface : int32_t {
  fn_text = 1, fn_function = 2, fn_variable = 3, fn_lcgreek = 4, fn_ucgreek = 5, fn_symbol = 6,
  fn_number = 8, fn_mtextra = 11, fn_expand = 22, fn_marker = 23, fn_space = 24,
};

struct space_code {
  uint8_t code;
  int32_t kind;
};
constexpr space_code k_spaces[] = {{1, 0}, {2, 1}, {4, 7}, {5, 6}, {8, 3}};
constexpr int32_t k_integral_glyph = 1;

// "\C", the block (level, and the style unless automatic), "(" code ")".
void plain(const mtef_reader_state& s, uint8_t code, int32_t style, bool automatic, std::string& out, int32_t face_bits = 0) {
  mtef_attributes a;
  a.level = s.level;
  if (style > 0 && !automatic) a.style = style;
  if (face_bits > 0) a.face_bits = face_bits;
  out += "\\C";
  write_mtef_attributes(out, a);
  out += '(';
  write_mtef_char(out, code);
  out += ')';
}

void symbol(const mtef_reader_state& s, int32_t number, std::string& out) {
  if (number < 0) return;
  mtef_attributes a;
  a.level = s.level;
  out += "\\S";
  write_mtef_attributes(out, a);
  out += "(" + std::to_string(number) + ")";
}

bool is_format_control(int32_t c) {
  return (c >= 0x2061 && c <= 0x2064) || (c >= 0x200B && c <= 0x200F) || c == 0xFEFF || c == 0x2060;
}

// Face bits of the styled alphabets that the native text keeps: bold, italic, both.
int32_t alphabet_face_bits(math_alphabet a) {
  switch (a) {
    case math_alphabet::bold: case math_alphabet::bold_script: case math_alphabet::bold_fraktur:
    case math_alphabet::sans_serif_bold: return 2;
    case math_alphabet::italic: case math_alphabet::sans_serif_italic: return 4;
    case math_alphabet::bold_italic: case math_alphabet::sans_serif_bold_italic: return 6;
    default: return 0;
  }
}

// A character beyond ASCII by its code point: a letter in its style, a
// symbol, or a character the native text keeps by its code.
void code_point_text(mtef_reader_state& s, int32_t code, int32_t style, bool automatic, std::string& out) {
  if (code >= 0xD800 && code <= 0xDBFF) {
    s.pending_surrogate = static_cast<uint16_t>(code);
    return;
  }
  const int32_t high = s.pending_surrogate;
  s.pending_surrogate = 0;
  if (code >= 0xDC00 && code <= 0xDFFF) {
    if (high == 0) return;  // half a pair draws nothing
    code = 0x10000 + ((high - 0xD800) << 10) + (code - 0xDC00);
  }
  code = private_use_character(code);
  if (code == 0 || is_format_control(code)) return;
  if (code < 0x80) {
    plain(s, static_cast<uint8_t>(code), style, automatic, out);
    return;
  }
  math_alphanumeric styled;
  int32_t face_bits = 0;
  if (decode_math_alphanumeric(code, styled)) {
    face_bits = alphabet_face_bits(styled.alphabet);
    if (styled.base < 0x80) {
      plain(s, static_cast<uint8_t>(styled.base), style, automatic, out, face_bits);
      return;
    }
    code = styled.base;
  }
  const int32_t spelled = symbol_spelling(code);
  if (spelled < 0x80) {
    plain(s, static_cast<uint8_t>(spelled), style, automatic, out);
    return;
  }
  const int32_t number = find_symbol_by_unicode(spelled);
  if (number >= 0) {
    symbol(s, number, out);
    return;
  }
  // Characters of the extended table are text characters by their code.
  mtef_attributes a;
  a.level = s.level;
  if (get_legacy_char_code(code, 0, 842) != 0) a.style = 7;
  out += "\\u";
  write_mtef_attributes(out, a);
  out += "(" + std::to_string(code) + ")";
}

}  // namespace

bool mtef3_char_text(mtef_reader_state& s, int32_t face, uint16_t code, bool automatic, std::string& out) {
  out.clear();
  if (face <= 0) {
    code_point_text(s, code, 0, automatic, out);
    return true;
  }
  const bool symbol_face = face == fn_lcgreek || face == fn_ucgreek || face == fn_symbol || face == fn_mtextra;
  if (code >= 0x80 && symbol_face) {
    // Unicode first; a code of one byte that names no symbol is a position of
    // the Symbol font.
    int32_t number = find_symbol_by_unicode(symbol_spelling(private_use_character(code)));
    if (number < 0 && code <= 0xFF)
      number = face == fn_lcgreek || face == fn_ucgreek ? mtef_greek_symbol(code) : mtef3_symbol(code);
    if (number >= 0 || code <= 0xFF) {
      symbol(s, number, out);
      return true;
    }
  }
  if (code >= 0x80 && face != fn_expand && face != fn_marker && face != fn_space) {
    // A Unicode character whatever the face: the face gives only its style.
    const int32_t style = face == fn_text ? 7 : face == fn_function ? 1 : face == fn_variable ? 2 : face == fn_number ? 6 : 0;
    code_point_text(s, code, style, automatic, out);
    return true;
  }
  s.pending_surrogate = 0;
  switch (face) {
    case fn_text: plain(s, static_cast<uint8_t>(code), 7, automatic, out); break;
    case fn_function: plain(s, static_cast<uint8_t>(code), 1, automatic, out); break;
    case fn_variable: plain(s, static_cast<uint8_t>(code), 2, automatic, out); break;
    case fn_number: plain(s, static_cast<uint8_t>(code), 6, automatic, out); break;
    case fn_lcgreek:
    case fn_ucgreek: symbol(s, mtef_greek_symbol(code), out); break;
    case fn_symbol:
    case fn_mtextra: symbol(s, mtef3_symbol(code), out); break;
    case fn_expand: {
      const int32_t glyph = code <= 0xFF ? mtef3_expanding_glyph(code) : find_glyph_by_unicode(code);
      if (glyph < 0) return false;
      // The integral glyph needs its count of signs: one.
      out = "\\V(" + std::to_string(glyph) + (glyph == k_integral_glyph ? ",1)" : ")");
      break;
    }
    case fn_marker: out = "&"; break;
    case fn_space:
      for (const space_code& sp : k_spaces) {
        if (sp.code == code) out = "\\SP(" + std::to_string(sp.kind) + ")";
      }
      break;
    default: break;
  }
  return true;
}
