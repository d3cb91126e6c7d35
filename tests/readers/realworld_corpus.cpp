#include "tests/readers/realworld_corpus.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <sstream>

#include "platform/codepage.h"
#include "tests/support/test_env.h"

namespace realworld {
namespace {

std::string folder() { return (vq::test::data_dir() / "realworld").string(); }

// A code point appended as UTF-16.
void append_unit(std::u16string& out, char32_t c) {
  if (c < 0x10000) {
    out += static_cast<char16_t>(c);
    return;
  }
  c -= 0x10000;
  out += static_cast<char16_t>(0xD800 + (c >> 10));
  out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
}

// Forms of one character that the producers differ in, folded to the first
// of them. An empty target drops the character: a producer draws the mark
// with a rule of its own, or writes an invisible operator.
struct fold_row {
  char32_t from;
  const char32_t* to;
};

// clang-format off
constexpr fold_row k_folds[] = {
    {U'\u2223', U"|"},       // ∣ divides, KaTeX's bar in fences and "\mid"
    {U'\u2225', U"\u2016"},  // ∥ parallel, KaTeX's double bar
    {U'\u2033', U"\u2032\u2032"},  // ″ double prime, MathJax's f''
    {U'\u2034', U"\u2032\u2032\u2032"},  // ‴ triple prime
    {U'\'', U"\u2032"},      // ' typed prime
    {U'\u02C6', U"^"},       // ˆ modifier circumflex, Temml's hat
    {U'\u0302', U"^"},       // combining circumflex
    {U'\u02C9', U""},        // ˉ modifier macron: KaTeX's bar
    {U'\u00AF', U""},        // ¯ macron: MathJax's bar
    {U'\u203E', U""},        // ‾ overline: KaTeX's overline, Temml's bar
    {U'\u2015', U""},        // ― horizontal bar: MathJax's overline (Temml draws a rule)
    {U'\u0304', U""},        // combining macron
    {U'\u0305', U""},        // combining overline
    {U'\u20D7', U"\u2192"},  // combining right arrow above, KaTeX's vec
    {U'\u02CB', U"`"},       // ˋ modifier grave, KaTeX's grave
    {U'\u0300', U"`"},       // combining grave
    {U'\u02CA', U"\u00B4"},  // ˊ modifier acute, KaTeX's acute
    {U'\u0301', U"\u00B4"},  // combining acute
    {U'\u02DC', U"~"},       // ˜ small tilde
    {U'\u0303', U"~"},       // combining tilde
    {U'\u27C2', U"\u22A5"},  // ⟂ perpendicular, Temml's "\perp"
    {U'\u2300', U"\u2205"},  // ⌀ diameter, Temml's "\varnothing"
    {U'\u2212', U"-"},       // − minus sign
    {U'\u2061', U""}, {U'\u2062', U""}, {U'\u2063', U""}, {U'\u2064', U""},  // invisible operators
    {U'\u200B', U""}, {U'\uFE0E', U""}, {U'\uFE0F', U""},  // zero width, variation selectors
    {U'\u00A0', U""}, {U'\u2009', U""}, {U'\u200A', U""}, {U'\u2005', U""}, {U'\u2002', U""},
    {U'\u2003', U""}, {U'\u205F', U""},  // spaces
    // Letterlike symbols: the letter of the alphabet (Temml writes them, KaTeX marks the letter).
    {U'\u2102', U"C"}, {U'\u210D', U"H"}, {U'\u2115', U"N"}, {U'\u2119', U"P"}, {U'\u211A', U"Q"},
    {U'\u211D', U"R"}, {U'\u2124', U"Z"}, {U'\u212C', U"B"}, {U'\u2130', U"E"}, {U'\u2131', U"F"},
    {U'\u210B', U"H"}, {U'\u2110', U"I"}, {U'\u2112', U"L"}, {U'\u2133', U"M"}, {U'\u211B', U"R"},
    {U'\u212F', U"e"}, {U'\u210A', U"g"}, {U'\u2134', U"o"}, {U'\u212D', U"C"}, {U'\u210C', U"H"},
    {U'\u2111', U"I"}, {U'\u211C', U"R"}, {U'\u2128', U"Z"}, {U'\u210E', U"h"},
};
// clang-format on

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

void append_folded(std::u16string& out, char32_t c) {
  if (c == U' ' || c == U'\t' || c == U'\n' || c == U'\r') return;
  if (char32_t plain = plain_of_alphanumeric(c); plain != 0) c = plain;
  for (const fold_row& row : k_folds) {
    if (row.from != c) continue;
    for (const char32_t* p = row.to; *p != 0; ++p) append_unit(out, *p);
    return;
  }
  append_unit(out, c);
}

// The code points of UTF-8 text, folded.
void append_folded_text(std::u16string& out, const std::string& utf8) {
  const std::u16string units = vq::platform::utf8_to_utf16(utf8);
  for (size_t k = 0; k < units.size(); ++k) {
    char32_t c = units[k];
    if (c >= 0xD800 && c < 0xDC00 && k + 1 < units.size() && units[k + 1] >= 0xDC00 && units[k + 1] < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (units[++k] - 0xDC00);
    }
    append_folded(out, c);
  }
}

// The character an entity reference at `i` ("&...;") stands for; 0 when it
// is not one of the numeric or XML entities (it then stays as text).
char32_t entity_at(const std::string& s, size_t i, size_t& end) {
  end = s.find(';', i);
  if (end == std::string::npos || end - i > 12) return 0;
  const std::string name = s.substr(i + 1, end - i - 1);
  if (name == "amp") return U'&';
  if (name == "lt") return U'<';
  if (name == "gt") return U'>';
  if (name == "quot") return U'"';
  if (name == "apos") return U'\'';
  if (name.size() > 1 && name[0] == '#') {
    const bool hex = name[1] == 'x' || name[1] == 'X';
    try {
      return static_cast<char32_t>(std::stoul(name.substr(hex ? 2 : 1), nullptr, hex ? 16 : 10));
    } catch (...) {
      return 0;
    }
  }
  return 0;
}

// The end of an element that is skipped whole ("annotation", a comment),
// or npos when the tag at `i` opens none.
size_t skipped_until(const std::string& s, size_t i) {
  auto opens = [&](const char* name) {
    const std::string tag = std::string("<") + name;
    if (s.compare(i, tag.size(), tag) != 0) return false;
    const char after = i + tag.size() < s.size() ? s[i + tag.size()] : '>';
    return after == ' ' || after == '>' || after == '/';
  };
  if (s.compare(i, 4, "<!--") == 0) {
    size_t end = s.find("-->", i);
    return end == std::string::npos ? s.size() : end + 3;
  }
  for (const char* name : {"annotation-xml", "annotation", "m:annotation", "mml:annotation"}) {
    if (!opens(name)) continue;
    size_t close = s.find('>', i);
    if (close != std::string::npos && s[close - 1] == '/') return close + 1;
    size_t end = s.find(std::string("</") + name + ">", i);
    return end == std::string::npos ? s.size() : s.find('>', end) + 1;
  }
  return std::string::npos;
}

std::vector<std::string> split(const std::string& line, char separator) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  std::string field;
  while (std::getline(in, field, separator)) fields.push_back(field);
  return fields;
}

std::vector<std::string> data_lines(const std::string& file) {
  std::vector<std::string> lines;
  std::stringstream in(vq::test::read_file(folder() + "/" + file));
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  }
  return lines;
}

// The value of an attribute of the tag text ("" when absent).
std::string attribute_of(const std::string& tag, const std::string& name, const std::string& absent) {
  const size_t at = tag.find(" " + name + "=");
  if (at == std::string::npos) return absent;
  const size_t open = at + name.size() + 2;
  const size_t close = tag.find(tag[open], open + 1);
  return close == std::string::npos ? absent : tag.substr(open + 1, close - open - 1);
}

bool is_tag(const std::string& tag, const char* name) {
  const std::string plain = std::string("<") + name;
  return tag.compare(0, plain.size(), plain) == 0 && (tag.size() == plain.size() || !std::isalnum(tag[plain.size()]));
}

}  // namespace

std::vector<equation> read_equations() {
  std::vector<equation> equations;
  for (const std::string& line : data_lines("equations.tsv")) {
    std::vector<std::string> f = split(line, '\t');
    if (f.size() < 4) continue;
    equations.push_back({f[0], f[1] == "display", f[2], f[3]});
  }
  return equations;
}

std::string delimited_latex(const equation& e) {
  return e.display ? "\\[" + e.latex + "\\]" : "$" + e.latex + "$";
}

std::string producer_mathml(const std::string& producer, const std::string& id) {
  return vq::test::read_file(folder() + "/" + producer + "/" + id + ".mml");
}

std::string mathml_characters(const std::string& mathml) {
  std::u16string out;
  // The fences of "mfenced" are attributes: the opening one is a character
  // before the content, the closing one after it.
  std::vector<std::string> closings;
  // Markup text: characters and character references.
  auto append_text = [&out](const std::string& text) {
    for (size_t k = 0; k < text.size();) {
      size_t end = 0;
      if (char32_t c = text[k] == '&' ? entity_at(text, k, end) : 0; c != 0) {
        append_folded(out, c);
        k = end + 1;
        continue;
      }
      const size_t next = std::min(text.find('&', k + 1), text.size());
      append_folded_text(out, text.substr(k, next - k));
      k = next;
    }
  };
  for (size_t i = 0; i < mathml.size();) {
    if (mathml[i] == '<') {
      size_t end = skipped_until(mathml, i);
      if (end != std::string::npos) {
        i = end;
        continue;
      }
      end = mathml.find('>', i);
      if (end == std::string::npos) break;
      const std::string tag = mathml.substr(i, end + 1 - i);
      if (is_tag(tag, "mfenced")) {
        append_text(attribute_of(tag, "open", "("));
        closings.push_back(attribute_of(tag, "close", ")"));
        if (tag[tag.size() - 2] == '/') {
          append_text(closings.back());
          closings.pop_back();
        }
      } else if (is_tag(tag, "/mfenced") && !closings.empty()) {
        append_text(closings.back());
        closings.pop_back();
      }
      i = end + 1;
      continue;
    }
    const size_t next_tag = std::min(mathml.find('<', i), mathml.size());
    append_text(mathml.substr(i, next_tag - i));
    i = next_tag;
  }
  return vq::platform::utf16_to_utf8(out);
}

std::vector<std::string> expected_failures(const std::string& kind) {
  std::vector<std::string> ids;
  for (const std::string& line : data_lines("failing.tsv")) {
    std::vector<std::string> f = split(line, '\t');
    if (f.size() >= 2 && f[0] == kind) ids.push_back(f[1]);
  }
  return ids;
}

}  // namespace realworld
