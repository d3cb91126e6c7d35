#include "tests/support/mathml_characters.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/codepage.h"

namespace vq::test {
namespace {

// One character as the producers spell it apart, and the one spelling both
// sides of a comparison get.
struct fold_row {
  char32_t from;
  const char32_t* to;
};

// clang-format off
constexpr fold_row k_markup_folds[] = {
    {U'\u2212', U"-"},                    // − minus sign
    {U'\'', U"\u2032"},                   // ' typed prime
    {U'\u2033', U"\u2032\u2032"},         // ″ double prime, MathJax's f''
    {U'\u2034', U"\u2032\u2032\u2032"},   // ‴ triple prime
    {U'\u2057', U"\u2032\u2032\u2032\u2032"},  // ⁗ quadruple prime
    // Accents: the combining and the modifier forms are the spacing one.
    {U'\u02C6', U"^"}, {U'\u0302', U"^"},            // circumflex, Temml's hat
    {U'\u02DC', U"~"}, {U'\u0303', U"~"},            // tilde
    {U'\u02CB', U"`"}, {U'\u0300', U"`"},            // grave, KaTeX's "\grave"
    {U'\u02CA', U"\u00B4"}, {U'\u0301', U"\u00B4"},  // acute, KaTeX's "\acute"
    {U'\u0307', U"\u02D9"},                          // dot above
    {U'\u0308', U"\u00A8"},                          // diaeresis
    {U'\u030C', U"\u02C7"},                          // caron
    {U'\u0306', U"\u02D8"},                          // breve
    {U'\u030A', U"\u02DA"},                          // ring
    {U'\u20D7', U"\u2192"},                          // combining arrow above, KaTeX's "\vec"
    {U'\u20D6', U"\u2190"},                          // combining left arrow above, LibreOffice's "\overleftarrow"
    // The bar over or under a base: macron (MathJax's "\bar"), modifier
    // macron (KaTeX's), the combining ones, and horizontal bar (MathJax's
    // "\overline") are the overline (KaTeX's "\overline").
    {U'\u00AF', U"\u203E"}, {U'\u02C9', U"\u203E"}, {U'\u0304', U"\u203E"}, {U'\u0305', U"\u203E"},
    {U'\u2015', U"\u203E"},
    {U'\u2219', U"\u2022"},  // ∙ bullet operator, KaTeX's and MathJax's "\bullet"
    {U'\u2223', U"|"},       // ∣ divides, KaTeX's bar in fences and "\mid"
    {U'\u2225', U"\u2016"},  // ∥ parallel, KaTeX's double bar
    {U'\u27C2', U"\u22A5"},  // ⟂ perpendicular, Temml's "\perp"
    {U'\u2300', U"\u2205"},  // ⌀ diameter, Temml's "\varnothing"
    // The letter-like symbols that stand in the gaps of the styled alphabets:
    // the letter (Temml writes them, KaTeX styles the letter).
    {U'\u2102', U"C"}, {U'\u210A', U"g"}, {U'\u210B', U"H"}, {U'\u210C', U"H"}, {U'\u210D', U"H"},
    {U'\u210E', U"h"}, {U'\u2110', U"I"}, {U'\u2111', U"I"}, {U'\u2112', U"L"}, {U'\u2115', U"N"},
    {U'\u2119', U"P"}, {U'\u211A', U"Q"}, {U'\u211B', U"R"}, {U'\u211C', U"R"}, {U'\u211D', U"R"},
    {U'\u2124', U"Z"}, {U'\u2128', U"Z"}, {U'\u212C', U"B"}, {U'\u212D', U"C"}, {U'\u212F', U"e"},
    {U'\u2130', U"E"}, {U'\u2131', U"F"}, {U'\u2133', U"M"}, {U'\u2134', U"o"},
};

// What pandoc and LibreOffice write for a symbol when they make a Word
// document of LaTeX: the short arrow for the long one (both), a backslash
// for "\setminus" and an asterisk for "\ast" (pandoc).
constexpr fold_row k_word_folds[] = {
    {U'\u27F5', U"\u2190"}, {U'\u27F6', U"\u2192"}, {U'\u27FA', U"\u21D4"},
    {U'\u2216', U"\\"},
    {U'*', U"\u2217"},
};
// clang-format on

// Characters no producer shows: white space, invisible operators, zero
// widths, variation selectors, and U+2751, LibreOffice's box for an empty slot.
bool is_dropped(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == 0x00A0 || (c >= 0x2000 && c <= 0x200B) ||
         c == 0x205F || (c >= 0x2061 && c <= 0x2064) || c == 0x3000 || c == 0xFEFF || c == 0xFE0E ||
         c == 0xFE0F || c == 0x2751;
}

// The letter, digit or Greek letter a mathematical alphanumeric symbol
// (U+1D400 to U+1D7FF) is a style of; 0 for other characters.
char32_t plain_of_alphanumeric(char32_t c) {
  if (c >= 0x1D400 && c < 0x1D6A4) {
    const char32_t i = (c - 0x1D400) % 52;
    return i < 26 ? U'A' + i : U'a' + (i - 26);
  }
  if (c == 0x1D6A4) return U'\u0131';  // dotless i
  if (c == 0x1D6A5) return U'\u0237';  // dotless j
  if (c >= 0x1D6A8 && c < 0x1D7CA) {
    // Α to Ρ, ϴ, Σ to Ω, ∇, α to ω, ∂, ϵ ϑ ϰ ϕ ϱ ϖ: 58 to an alphabet.
    static constexpr char32_t k_tail[] = {0x2202, 0x03F5, 0x03D1, 0x03F0, 0x03D5, 0x03F1, 0x03D6};
    const char32_t i = (c - 0x1D6A8) % 58;
    if (i < 17) return 0x0391 + i;
    if (i == 17) return 0x03F4;
    if (i < 25) return 0x03A3 + (i - 18);
    if (i == 25) return 0x2207;
    if (i < 51) return 0x03B1 + (i - 26);
    return k_tail[i - 51];
  }
  if (c >= 0x1D7CE && c <= 0x1D7FF) return U'0' + (c - 0x1D7CE) % 10;
  return 0;
}

// The spelling a table folds a character to; null when it has none.
const char32_t* folded_by(std::span<const fold_row> table, char32_t c) {
  for (const fold_row& row : table)
    if (row.from == c) return row.to;
  return nullptr;
}

void append_folded(std::u32string& out, char32_t c, spellings folds) {
  if (is_dropped(c)) return;
  if (const char32_t plain = plain_of_alphanumeric(c); plain != 0) c = plain;
  const char32_t* to = folded_by(k_markup_folds, c);
  if (to == nullptr && folds == spellings::word_documents) to = folded_by(k_word_folds, c);
  if (to != nullptr) out += to;
  else out += c;
}

// The code points of UTF-8 text.
std::u32string code_points(std::string_view utf8) {
  const std::u16string units = platform::utf8_to_utf16(utf8);
  std::u32string out;
  for (size_t k = 0; k < units.size(); ++k) {
    char32_t c = units[k];
    if (c >= 0xD800 && c < 0xDC00 && k + 1 < units.size() && units[k + 1] >= 0xDC00 && units[k + 1] < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (units[++k] - 0xDC00);
    }
    out += c;
  }
  return out;
}

// The character of the reference at the start of `text` ("&#x2212;", "&lt;");
// 0 when it is none of the numeric or XML ones (it then stays as text).
char32_t reference_at(std::string_view text, size_t& length) {
  const size_t semi = text.find(';');
  if (semi == std::string_view::npos || semi > 12) return 0;
  const std::string_view name = text.substr(1, semi - 1);
  length = semi + 1;
  static constexpr std::pair<std::string_view, char32_t> k_named[] = {
      {"amp", U'&'}, {"lt", U'<'}, {"gt", U'>'}, {"quot", U'"'}, {"apos", U'\''}};
  for (const auto& [entity, c] : k_named)
    if (name == entity) return c;
  if (name.size() < 2 || name[0] != '#') return 0;
  const bool hex = name[1] == 'x' || name[1] == 'X';
  const std::string_view digits = name.substr(hex ? 2 : 1);
  uint32_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
  if (error != std::errc() || end != digits.data() + digits.size() || value == 0 || value > 0x10FFFF) return 0;
  return value;
}

// Markup text (characters and references) as code points, unfolded.
std::u32string decoded(std::string_view text) {
  std::u32string out;
  while (!text.empty()) {
    size_t length = 0;
    if (const char32_t c = text[0] == '&' ? reference_at(text, length) : 0; c != 0) {
      out += c;
      text.remove_prefix(length);
      continue;
    }
    const size_t next = text.find('&', 1);
    out += code_points(text.substr(0, next));
    text.remove_prefix(next == std::string_view::npos ? text.size() : next);
  }
  return out;
}

// The name of a tag without its namespace prefix ("m:mi" is "mi").
std::string_view local_name(std::string_view name) {
  const size_t colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

bool is_token(std::string_view name) {
  return name == "mi" || name == "mn" || name == "mo" || name == "mtext" || name == "ms";
}

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The decoded value of an attribute of a tag's text, if it has it.
std::optional<std::u32string> attribute(std::string_view tag, std::string_view name) {
  for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    size_t k = at + name.size();
    if (at == 0 || !is_space(tag[at - 1])) continue;
    while (k < tag.size() && is_space(tag[k])) ++k;
    if (k >= tag.size() || tag[k] != '=') continue;
    ++k;
    while (k < tag.size() && is_space(tag[k])) ++k;
    if (k >= tag.size() || (tag[k] != '"' && tag[k] != '\'')) continue;
    const size_t close = tag.find(tag[k], k + 1);
    if (close == std::string_view::npos) return std::nullopt;
    return decoded(tag.substr(k + 1, close - k - 1));
  }
  return std::nullopt;
}

// An open element: what it shows between its children and after its content.
struct open_element {
  std::string_view name;
  std::u32string marks;  // before the second child, the third, ...; the last one repeats
  std::u32string closing;
  int children = 0;
  bool token = false;
  bool annotation = false;
};

// The end of a tag starting at `i` ('>' outside quoted attribute values).
size_t tag_end(const std::string& s, size_t i) {
  char quote = 0;
  for (size_t k = i + 1; k < s.size(); ++k) {
    if (quote != 0) {
      if (s[k] == quote) quote = 0;
    } else if (s[k] == '"' || s[k] == '\'') {
      quote = s[k];
    } else if (s[k] == '>') {
      return k;
    }
  }
  return std::string::npos;
}

}  // namespace

std::string mathml_characters(const std::string& mathml, spellings folds) {
  std::u32string shown;
  std::vector<open_element> open;
  int tokens = 0, annotations = 0;
  for (size_t i = 0; i < mathml.size();) {
    if (mathml[i] != '<') {
      const size_t next = std::min(mathml.find('<', i), mathml.size());
      if (tokens > 0 && annotations == 0) shown += decoded(std::string_view(mathml).substr(i, next - i));
      i = next;
      continue;
    }
    // Comments, processing instructions and declarations show nothing.
    if (mathml.compare(i, 4, "<!--") == 0) {
      const size_t end = mathml.find("-->", i + 4);
      i = end == std::string::npos ? mathml.size() : end + 3;
      continue;
    }
    const size_t end = tag_end(mathml, i);
    if (end == std::string::npos) break;
    const std::string_view tag = std::string_view(mathml).substr(i + 1, end - i - 1);
    i = end + 1;
    if (tag.empty() || tag[0] == '?' || tag[0] == '!') continue;
    const bool ending = tag[0] == '/';
    const bool empty = !ending && tag.back() == '/';
    const std::string_view body = ending ? tag.substr(1) : tag;
    const std::string_view name = local_name(body.substr(0, body.find_first_of(" \t\r\n/")));
    const bool annotation = name == "annotation" || name == "annotation-xml";
    if (ending) {
      // Up to the element that ends (a stray end tag ends nothing).
      size_t k = open.size();
      while (k > 0 && open[k - 1].name != name) --k;
      if (k == 0) continue;
      while (open.size() >= k) {
        const open_element& e = open.back();
        annotations -= e.annotation;
        tokens -= e.token;
        if (annotations == 0) shown += e.closing;
        open.pop_back();
      }
      continue;
    }
    if (annotations > 0) {
      if (!empty) open.emplace_back().name = name;
      continue;
    }
    // The mark before every child but the first.
    if (!open.empty() && !open.back().marks.empty() && open.back().children++ > 0) {
      const std::u32string& marks = open.back().marks;
      shown += marks[std::min<size_t>(open.back().children - 2, marks.size() - 1)];
    }
    open_element e;
    e.name = name;
    if (name == "mfenced") {
      // The delimiters are attributes; absent ones are parentheses.
      shown += attribute(tag, "open").value_or(U"(");
      e.closing = attribute(tag, "close").value_or(U")");
      for (char32_t c : attribute(tag, "separators").value_or(U","))
        if (c > 0x7F || !is_space(static_cast<char>(c))) e.marks += c;
    } else if (name == "mfrac" && attribute(tag, "bevelled") == U"true") {
      e.marks = U"/";
    } else if (name == "menclose") {
      // One rule over or under the content (Temml's "\overline" and
      // "\underline") is the bar the others write as a character; a frame
      // of several sides is no character.
      const std::u32string notation = attribute(tag, "notation").value_or(U"");
      if (notation == U"top" || notation == U"bottom") e.closing = U"\u203E";
    }
    if (empty) {
      shown += e.closing;
      continue;
    }
    e.annotation = annotation;
    e.token = !annotation && is_token(name);
    annotations += e.annotation;
    tokens += e.token;
    open.push_back(std::move(e));
  }
  std::u32string folded;
  for (char32_t c : shown) append_folded(folded, c, folds);
  std::string out;
  for (char32_t c : folded) platform::append_utf8(out, c);
  return out;
}

}  // namespace vq::test
