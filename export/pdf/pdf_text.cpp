#include "export/pdf/pdf_text.h"

#include <algorithm>
#include <vector>

#include "export/eps/eps_glyph_names.h"
#include "platform/codepage.h"

namespace {

// The index of the first Mac OS Roman entry carrying the name; -1 when none.
int32_t mac_roman_index(const std::string& name) {
  for (int32_t c = 0; c < 256; ++c) {
    if (name == mac_roman_glyph_names[c].name) return c;
  }
  return -1;
}

// The face's second form with the UTF-8 encoder, made on first use.
HPDF_Font unicode_font(cpdf_writer::state& s) {
  if (!s.unicode_font && !s.font_library.empty()) {
    s.unicode_font = HPDF_GetFont(s.doc, s.font_library.c_str(), "UTF-8");
    if (s.ok() && s.unicode_font &&
        std::find(s.unicode_fonts.begin(), s.unicode_fonts.end(), s.unicode_font) == s.unicode_fonts.end()) {
      s.unicode_fonts.push_back(s.unicode_font);
    }
  }
  return s.ok() ? s.unicode_font : nullptr;
}

// The library skips a text whose advance is nil (a lone combining accent of
// the symbol faces draws left of its origin without advancing): a character
// spacing far below a device pixel makes it show. 0 when the text advances.
float nil_advance_spacing(HPDF_Page page, const char* text) {
  constexpr float k_spacing = 0.001f;
  return HPDF_Page_TextWidth(page, text) == 0 ? k_spacing : 0;
}

}  // namespace

bool pdf_parse_show_string(const std::string& line, pdf_show_text& out, pdf_tokens& rest) {
  if (line.empty() || line[0] != '(') return false;
  size_t i = 1;
  for (; i < line.size() && line[i] != ')'; ++i) {
    if (line[i] != '\\') {
      out.text.push_back(line[i]);
      continue;
    }
    if (++i >= line.size()) return false;
    if (line[i] >= '0' && line[i] <= '7') {
      int code = 0;
      for (int n = 0; n < 3 && i < line.size() && line[i] >= '0' && line[i] <= '7'; ++n, ++i) {
        code = code * 8 + (line[i] - '0');
      }
      --i;
      out.text.push_back(static_cast<char>(code & 0xFF));
    } else {
      out.text.push_back(line[i]);
    }
  }
  if (i >= line.size()) return false;
  rest = pdf_split_tokens(line.substr(std::min(line.size(), i + 2)));
  return true;
}

bool pdf_parse_glyph_array(const std::string& line, pdf_show_text& out, pdf_tokens& rest) {
  if (line.empty() || line[0] != '[') return false;
  const size_t close = line.find(']');
  if (close == std::string::npos) return false;
  std::vector<std::string> names;
  bool all_mac_roman = true;
  for (const std::string& token : pdf_split_tokens(line.substr(1, close - 1))) {
    if (token.size() < 2 || token[0] != '/') return false;
    names.push_back(token.substr(1));
    // The library's Mac OS Roman is the one before the euro: its 219 is the
    // currency sign, so the euro goes as Unicode.
    all_mac_roman = all_mac_roman && mac_roman_index(names.back()) >= 0 && names.back() != "Euro";
  }
  out.text.clear();
  out.code_points.clear();
  out.unicode = !all_mac_roman;
  for (const std::string& name : names) {
    const int32_t code = mac_roman_index(name);
    if (code == 0) return false;  // ".null"
    if (!out.unicode) {
      out.text.push_back(static_cast<char>(code));
      continue;
    }
    // Control names draw nothing among Unicode text.
    if (code > 0 && code < 32) continue;
    const uint32_t u = glyph_name_code_point(name);
    if (u == 0) return false;
    vq::platform::append_utf8(out.text, u);
    out.code_points.push_back(u);
  }
  rest = pdf_split_tokens(line.substr(std::min(line.size(), close + 2)));
  return true;
}

bool pdf_select_font(cpdf_writer::state& s, const std::string& literal, float size) {
  if (literal.size() < 2 || literal[0] != '/') {
    s.error = pdf_error_eps;
    return false;
  }
  const std::string name = literal.substr(1);
  std::string library = s.find_loaded_font(name);
  if (library.empty()) {
    if (!s.embed_font(name)) {
      if (s.ok()) s.error = pdf_error_font_file;
      return false;
    }
    library = s.find_loaded_font(name);
  }
  // The Mac OS Roman encoding: the glyph names of the EPS are Mac OS Roman
  // codes, and the program's symbol faces carry that character map for PDF.
  HPDF_Font font = HPDF_GetFont(s.doc, library.c_str(), "MacRomanEncoding");
  if (!s.ok()) return false;
  HPDF_Page_SetFontAndSize(s.page, font, size);
  s.font = font;
  s.font_size = size;
  if (s.font_library != library) s.unicode_font = nullptr;
  s.font_library = library;
  return s.ok();
}

bool pdf_draw_text(cpdf_writer::state& s, const pdf_show_text& text, double x, double y) {
  if (text.text.empty()) return s.ok();
  if (text.unicode) {
    HPDF_Font font = unicode_font(s);
    if (!s.ok()) return false;
    if (!font) {
      s.error = pdf_error_eps;  // a glyph array before any font
      return false;
    }
    HPDF_Page_SetFontAndSize(s.page, font, s.font_size);
  }
  if (s.condensed) {
    HPDF_Page_GSave(s.page);
    HPDF_Page_Concat(s.page, static_cast<float>(s.sx / s.sy), 0, 0, 1, 0, 0);
    x = x * s.sy / s.sx;
  }
  const float spacing = nil_advance_spacing(s.page, text.text.c_str());
  if (spacing != 0) HPDF_Page_SetCharSpace(s.page, spacing);
  HPDF_Page_BeginText(s.page);
  HPDF_Page_TextOut(s.page, static_cast<float>(x), s.Y(y), text.text.c_str());
  HPDF_Page_EndText(s.page);
  if (spacing != 0) HPDF_Page_SetCharSpace(s.page, 0);
  if (s.condensed) HPDF_Page_GRestore(s.page);
  if (text.unicode) {
    HPDF_Page_SetFontAndSize(s.page, s.font, s.font_size);
    s.unicode_code_points.insert(text.code_points.begin(), text.code_points.end());
  }
  return s.ok();
}
