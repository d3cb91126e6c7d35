#include "export/svg/svg_font_scan.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "convert/tree/xml/xml_text.h"
#include "core/services/code_page.h"
#include "core/services/text_helpers.h"

namespace {

using attribute_list = std::vector<std::pair<std::u16string, std::u16string>>;

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A value character that stands for itself: printable ASCII but the quote,
// '<' and '&'.
bool is_plain_value_char(char c, char quote) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x20 && byte < 0x80 && c != quote && c != '<' && c != '&';
}

bool is_name_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.';
}

bool is_digit(char c, bool hex) {
  const auto byte = static_cast<unsigned char>(c);
  return hex ? std::isxdigit(byte) != 0 : std::isdigit(byte) != 0;
}

// Reads the plain form left to right; every step fails on anything else
// (a comment, a declaration, a namespace, text, a byte above ASCII, a
// reference to an entity of a document type), and the text goes to the parser.
class plain_reader {
 public:
  explicit plain_reader(std::string_view text) : text_(text) {}

  void skip_blanks() {
    while (at_ < text_.size() && is_blank(text_[at_])) ++at_;
  }
  bool at_end() const { return at_ == text_.size(); }
  bool take(char c) {
    if (at_ >= text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }
  bool take(std::string_view s) {
    if (text_.substr(at_, s.size()) != s) return false;
    at_ += s.size();
    return true;
  }
  // A name without a prefix; its first character is a letter or '_'.
  bool name(std::u16string& out) {
    const size_t start = at_;
    if (at_ >= text_.size() || !(std::isalpha(static_cast<unsigned char>(text_[at_])) || text_[at_] == '_'))
      return false;
    while (at_ < text_.size() && is_name_char(text_[at_])) ++at_;
    out.assign(text_.begin() + static_cast<std::ptrdiff_t>(start), text_.begin() + static_cast<std::ptrdiff_t>(at_));
    return true;
  }
  // A start tag's attributes and its end; `empty` tells "/>" from ">".
  bool attributes(attribute_list& list, bool& empty) {
    list.clear();
    for (;;) {
      const size_t before = at_;
      skip_blanks();
      if (take("/>")) return empty = true, true;
      if (take('>')) return empty = false, true;
      if (at_ == before) return false;  // attributes are apart
      std::u16string key, value;
      if (!name(key) || key == u"xmlns") return false;
      skip_blanks();
      if (!take('=')) return false;
      skip_blanks();
      if (!quoted(value)) return false;
      for (const auto& [k, v] : list)
        if (k == key) return false;  // a repeated attribute is an error for the parser
      list.emplace_back(std::move(key), std::move(value));
    }
  }
  // The parser keeps an element's attributes in the order of their names.
  static void sort_by_name(attribute_list& list) {
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  }

 private:
  // A quoted value as attribute normalisation leaves it: each blank (CR LF
  // as one) becomes a space, references become their characters.
  bool quoted(std::u16string& out) {
    if (at_ >= text_.size() || (text_[at_] != '"' && text_[at_] != '\'')) return false;
    const char quote = text_[at_++];
    while (at_ < text_.size()) {
      // A run of characters that stand as they are, in one go.
      const size_t run = at_;
      while (at_ < text_.size() && is_plain_value_char(text_[at_], quote)) ++at_;
      out.append(text_.begin() + static_cast<std::ptrdiff_t>(run), text_.begin() + static_cast<std::ptrdiff_t>(at_));
      if (at_ == text_.size()) break;
      const char c = text_[at_++];
      if (c == quote) return true;
      const auto byte = static_cast<unsigned char>(c);
      if (c == '<' || byte >= 0x80) return false;
      if (c == '\r') {
        if (at_ < text_.size() && text_[at_] == '\n') ++at_;
        out += u' ';
      } else if (c == '\n' || c == '\t') {
        out += u' ';
      } else if (byte < 0x20) {
        return false;
      } else if (c == '&') {
        if (!reference(out)) return false;
      } else {
        out += static_cast<char16_t>(c);
      }
    }
    return false;
  }
  bool reference(std::u16string& out) {
    static constexpr std::pair<std::string_view, char16_t> k_predefined[] = {
        {"lt;", u'<'}, {"gt;", u'>'}, {"amp;", u'&'}, {"quot;", u'"'}, {"apos;", u'\''}};
    for (const auto& [name, c] : k_predefined)
      if (take(name)) return out += c, true;
    if (!take('#')) return false;
    const bool hex = take('x');
    uint32_t code = 0;
    size_t digits = 0;
    for (; at_ < text_.size() && text_[at_] != ';'; ++at_, ++digits) {
      if (!is_digit(text_[at_], hex) || digits >= 6) return false;
      code = code * (hex ? 16 : 10) + static_cast<uint32_t>(hex_digit_value(text_[at_]));
    }
    if (digits == 0 || !take(';')) return false;
    // Characters XML allows within one UTF-16 unit; the rest is left to the parser.
    const bool allowed = code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
                         (code >= 0xE000 && code <= 0xFFFD);
    if (!allowed) return false;
    out += static_cast<char16_t>(code);
    return true;
  }

  std::string_view text_;
  size_t at_ = 0;
};

const std::u16string* attribute_value(const attribute_list& list, std::u16string_view key) {
  for (const auto& [k, v] : list)
    if (k == key) return &v;
  return nullptr;
}

}  // namespace

int32_t svg_glyph_code(const std::string& value, char16_t first_unit) {
  if (value.size() == 1) return unicode_to_cp1252(first_unit);
  if (value.size() > 3 && value.compare(0, 3, "&#x") == 0) {
    uint32_t n = 0;
    for (size_t i = 3; i < value.size() && is_digit(value[i], true); ++i)
      n = (n << 4 | static_cast<uint32_t>(hex_digit_value(value[i]))) & 0xFFFFF;
    // A reference names a Unicode character: back to the text's code.
    return unicode_to_cp1252(static_cast<uint16_t>(n & 0xFFFF));
  }
  return -1;
}

void svg_written_tag(std::u16string_view name, const attribute_list& attributes, markup_written_tag& tag) {
  // The serialiser's attribute escapes of ASCII characters, in a table.
  static const std::array<const char*, 0x80> k_escapes = [] {
    std::array<const char*, 0x80> table{};
    for (char32_t c = 0; c < table.size(); ++c) table[c] = markup_escape(c, markup_escapes::attribute);
    return table;
  }();
  // Written straight into 8-bit text, unit by unit as xml_local_text converts
  // the whole tag (which starts with '<', never with an invisible times).
  std::string& open = tag.open;
  open.clear();
  size_t size = name.size() + 1;
  for (const auto& [key, value] : attributes) size += key.size() + value.size() + 4;
  open.reserve(size + size / 8);
  // Each unit, escaped in values; a surrogate pair is one character: one '?'.
  const auto put = [&open](std::u16string_view text, bool escaped) {
    for (size_t i = 0; i < text.size(); ++i) {
      const char16_t unit = text[i];
      if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
        ++i;
        open += '?';
      } else if (const char* e = !escaped               ? nullptr
                                 : unit < k_escapes.size() ? k_escapes[unit]
                                                           : markup_escape(unit, markup_escapes::attribute)) {
        open += e;
      } else if (unit < 0x80) {
        open += static_cast<char>(unit);
      } else {
        open += xml_local_char(unit);
      }
    }
  };
  open += '<';
  put(name, false);
  for (const auto& [key, value] : attributes) {
    open += ' ';
    put(key, false);
    open += "=\"";
    put(value, true);
    open += '"';
  }
  tag.name = xml_local_text(name);
}

std::unique_ptr<parsed_svg_font> scan_plain_svg_font(std::string_view text) {
  plain_reader in(text);
  in.skip_blanks();
  std::u16string name;
  attribute_list attributes;
  bool empty = false;
  // The font element, with children.
  if (!in.take('<') || !in.name(name) || !in.attributes(attributes, empty) || empty) return nullptr;
  plain_reader::sort_by_name(attributes);
  auto font = std::make_unique<parsed_svg_font>();
  svg_written_tag(name, attributes, font->root);
  const std::u16string root_name = name;
  for (;;) {
    in.skip_blanks();
    if (in.take("</")) break;
    // Each child an empty element: one with content of its own gives no font.
    if (!in.take('<') || !in.name(name) || !in.attributes(attributes, empty) || !empty) return nullptr;
    plain_reader::sort_by_name(attributes);
    svg_font_child child;
    svg_written_tag(name, attributes, child.tag);
    child.glyph = name == u"glyph";
    if (child.glyph) {
      const std::u16string* unicode = attribute_value(attributes, u"unicode");
      const std::u16string none;
      const std::u16string& value = unicode ? *unicode : none;
      child.code = svg_glyph_code(xml_local_text(value), value.empty() ? u'\0' : value[0]);
    }
    font->children.push_back(std::move(child));
  }
  std::u16string end_name;
  if (!in.name(end_name) || end_name != root_name) return nullptr;
  in.skip_blanks();
  if (!in.take('>')) return nullptr;
  in.skip_blanks();
  return in.at_end() ? std::move(font) : nullptr;
}
