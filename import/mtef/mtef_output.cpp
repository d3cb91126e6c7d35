/*
 * Builds the native text that frames and fills an imported equation. write_mtef_document writes
 * the information and setting blocks first, then wraps the content. mtef_expand fills a template
 * form from record texts through the slot and attribute helpers, which tell one whole box from
 * several by counting unescaped braces, so literal braces must be escaped already. The document,
 * information, setting and attribute writers append to `out`, but extract_attribute_block and
 * write_integral_sign replace what it holds.
 */
#include "import/mtef/mtef_output.h"

#include <array>
#include <charconv>
#include <string>

#include "core/native/native_escape.h"
#include "import/mtef/mtef_reader_state.h"

namespace {

constexpr std::string_view k_eol = "\r\n";

// A length value as "%3.3g" writes it: three significant digits, at least three characters.
void put_length(std::string& out, float value) {
  char buf[32];
  // The digits ignore the locale, so the decimal mark stays a point: after padding, 12 gives "
  // 12", 0.6 gives "0.6" and 33.333 gives "33.3".
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 3);
  const std::string_view text(buf, static_cast<size_t>(r.ptr - buf));
  if (text.size() < 3) out.append(3 - text.size(), ' ');
  out += text;
}

}  // namespace

bool needs_mtef_escape(char c) { return needs_native_escape(static_cast<uint8_t>(c)); }

void write_mtef_char(std::string& out, uint8_t c) { append_native_byte(out, c); }

// With only level 1 and colour 255 set, the result is "[,,1,,,,,,255]". A field set to 0 is still
// written, since presence and not value is tested.
void write_mtef_attributes(std::string& out, const mtef_attributes& a) {
  const std::optional<int32_t>* fields[] = {&a.nudge_x, &a.nudge_y, &a.level,      &a.style,
                                            &a.fifth,   &a.font_index, &a.size, &a.face_bits};
  bool any = a.color.has_value();
  for (const auto* f : fields) any |= f->has_value();
  if (!any) return;
  out += '[';
  for (const auto* f : fields) {
    if (f->has_value()) out += std::to_string(**f);
    out += ',';
  }
  if (a.color) out += std::to_string(*a.color);
  out += ']';
}

bool extract_attribute_block(std::string_view text, std::string& out) {
  // `text` must not be a view into `out`, which is emptied before the search.
  out.clear();
  const size_t open = text.find('[');
  if (open == std::string_view::npos) return false;
  const size_t close = text.find(']', open);
  if (close == std::string_view::npos) return false;
  out.assign(text.substr(open, close - open + 1));
  return true;
}

bool write_integral_sign(std::string_view char_text, int32_t count, bool stretchy, bool contour, std::string& out) {
  if (count < 1 || count > 3) return false;
  std::string block;
  extract_attribute_block(char_text, block);
  out = stretchy ? "\\V" : "\\I";
  out += block;
  out += '(';
  // The first argument depends on the element: "\I" takes 0 for plain and 1 for contour, "\V"
  // takes 1 and 2. Two stretchy contour signs without an attribute block give "\V(2,2)".
  out += std::to_string(stretchy ? (contour ? 2 : 1) : (contour ? 1 : 0));
  out += ',';
  out += std::to_string(count);
  out += ')';
  return true;
}

bool mtef_is_one_box(std::string_view text) {
  // The readers write a box as "\B" or "\M", an optional attribute block and
  // arguments (digits and commas), then its items between braces.
  if (!(text.starts_with("\\B") || text.starts_with("\\M")) || !text.ends_with('}')) return false;
  int32_t depth = 0;
  for (size_t i = text.find('{'); i < text.size(); ++i) {
    if (text[i] == '\\') {
      ++i;  // an escaped character, braces included
    } else if (text[i] == '{') {
      ++depth;
    } else if (text[i] == '}' && --depth == 0) {
      // The brace that closes the first group must be the last character. For "\B{a}\B{b}" the
      // depth is back to 0 after 5 of 10 characters, so the text is two boxes and gives false.
      return i + 1 == text.size();
    }
  }
  return false;
}

std::string mtef_slot_box(std::string_view text) {
  if (text.empty()) return "\\B{}";
  if (mtef_is_one_box(text)) return std::string(text);
  std::string boxed = "\\B{";
  boxed += text;
  boxed += '}';
  return boxed;
}

std::string mtef_slot_content(std::string_view text) {
  // Only a text that is one line box is opened.
  if (!text.starts_with("\\B") || !mtef_is_one_box(text)) return std::string(text);
  const size_t open = text.find('{');
  // Everything up to the opening brace goes, attribute block included, and so does the final
  // brace: "\B{ab}" has 6 characters with the brace at 2, leaving 6 - 2 - 2 = 2, "ab".
  return std::string(text.substr(open + 1, text.size() - open - 2));
}

bool write_mtef_information(std::string& out) {
  for (std::string_view line : {"\\INFORMATION", "{", "\\TITLE(Velmorant Document)", "\\VERSION(2, 0, 0)",
                                "\\DATE(11, 21, 2002)", "\\EXPLAIN()", "}"}) {
    out += line;
    out += k_eol;
  }
  return true;
}

namespace {

// The style, size and spacing lines the tables give. The readers keep the model's
// defaults, so the lines are formatted once (a few hundred numbers) and served
// again for as long as the tables are those they were made from.
class table_lines {
 public:
  const std::string& of(const mtef_reader_state& s) {
    if (!made_ || !same_tables(s)) make(s);
    return text_;
  }

 private:
  bool same_tables(const mtef_reader_state& s) const {
    // Contents are compared, not the address of the state, because a reset puts a new state in
    // place whose tables may hold the same values.
    for (int32_t i = 0; i < mtef_style_count; ++i) {
      if (s.styles[i].face != faces_[i] || style_names_[i] != s.styles[i].name.c_str()) return false;
    }
    return s.sizes == sizes_ && s.spacings == spacings_;
  }

  void make(const mtef_reader_state& s) {
    text_.clear();
    for (int32_t i = 0; i < mtef_style_count; ++i) {
      style_names_[i] = s.styles[i].name.c_str();
      faces_[i] = s.styles[i].face;
      text_ += "\\STYLE(" + std::to_string(i) + ",";
      text_ += style_names_[i];
      text_ += ", " + std::to_string(faces_[i]) + ")";
      text_ += k_eol;
    }
    auto lengths = [this](std::string_view word, const cunit* table, int32_t n) {
      for (int32_t i = 0; i < n; ++i) {
        text_ += word;
        text_ += std::to_string(i) + "," + std::to_string(table[i].unit) + ",";
        put_length(text_, table[i].value);
        text_ += ')';
        text_ += k_eol;
      }
    };
    lengths("\\SIZE(", s.sizes.data(), mtef_size_count);
    lengths("\\SPACING(", s.spacings.data(), mtef_spacing_count);
    sizes_ = s.sizes;
    spacings_ = s.spacings;
    made_ = true;
  }

  // Keeps the first call from taking tables that equal the default members as already formatted
  // and serving empty text.
  bool made_ = false;
  std::array<std::string, mtef_style_count> style_names_;
  std::array<int32_t, mtef_style_count> faces_{};
  std::array<cunit, mtef_size_count> sizes_;
  std::array<cunit, mtef_spacing_count> spacings_;
  std::string text_;
};

}  // namespace

bool write_mtef_settings(const mtef_reader_state& s, std::string& out) {
  // Each thread keeps its own cache between calls, so it needs no lock.
  thread_local table_lines tables;
  out += "\\SETTING";
  out += k_eol;
  out += '{';
  out += k_eol;
  out += tables.of(s);
  out += "\\ROOT(0.05,0.6,0.15,0.23,0.085)";
  out += k_eol;
  for (size_t i = 0; i < s.mtef_font_list.size(); ++i) {
    // A gap is skipped but still counted: entries 0 and 2 give lines numbered 0 and 2.
    if (!s.mtef_font_list[i]) continue;
    out += "\\FONT(" + std::to_string(i) + ",";
    append_native_escaped(out, s.mtef_font_list[i]->name);
    out += ')';
    out += k_eol;
  }
  out += '}';
  out += k_eol;
  return true;
}

void write_mtef_document(const mtef_reader_state& s, std::string_view content, std::string& out) {
  write_mtef_information(out);
  write_mtef_settings(s, out);
  out += "\\CONTENT{";
  if (content.empty())
    out += "\\B{}";
  else
    out += content;
  out += '}';
}

std::string mtef_expand(std::string_view form, const std::string* records, int32_t count) {
  std::string out;
  for (size_t i = 0; i < form.size(); ++i) {
    const char c = form[i];
    const bool marker = (c == '$' || c == '*' || c == '#' || c == '@') && i + 1 < form.size() && form[i + 1] >= '1' &&
                        form[i + 1] <= '9';
    // A sign without a digit from 1 to 9 after it is plain text, so "$0" stays as written, and
    // "$10" is record 1 followed by a 0.
    if (!marker) {
      out += c;
      continue;
    }
    const int32_t k = form[++i] - '1';
    // A number past `count` reads as an empty record: with two records, "$3" gives "\B{}" and "#3"
    // gives nothing.
    const std::string& r = k < count ? records[k] : std::string();
    if (c == '$') {
      out += mtef_slot_box(r);
    } else if (c == '*') {
      out += mtef_slot_content(r);
    } else if (c == '#') {
      out += r;
    } else {
      std::string block;
      extract_attribute_block(r, block);
      out += block;
    }
  }
  return out;
}
