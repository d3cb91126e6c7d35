// Version 3 characters: typeface and code to native text.
#include "import/mtef/mtef3_reader.h"
#include "import/mtef/mtef_output.h"
#include "import/mtef/mtef_reader_state.h"
#include "import/mtef/mtef_tables.h"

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
void plain(const mtef_reader_state& s, uint8_t code, int32_t style, bool automatic, std::string& out) {
  mtef_attributes a;
  a.level = s.level;
  if (style > 0 && !automatic) a.style = style;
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

}  // namespace

bool mtef3_char_text(const mtef_reader_state& s, int32_t face, uint8_t code, bool automatic, std::string& out) {
  out.clear();
  if (face <= 0) {
    plain(s, code, 0, automatic, out);
    return true;
  }
  switch (face) {
    case fn_text: plain(s, code, 7, automatic, out); break;
    case fn_function: plain(s, code, 1, automatic, out); break;
    case fn_variable: plain(s, code, 2, automatic, out); break;
    case fn_number: plain(s, code, 6, automatic, out); break;
    case fn_lcgreek:
    case fn_ucgreek: symbol(s, mtef_greek_symbol(code), out); break;
    case fn_symbol:
    case fn_mtextra: symbol(s, mtef3_symbol(code), out); break;
    case fn_expand: {
      const int32_t glyph = mtef3_expanding_glyph(code);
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
