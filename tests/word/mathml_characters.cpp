/*
 * Reduces MathML to the characters a reader would see, so that the output of two producers can be
 * compared as plain strings. One pass over the tags, without an XML parser, gathers the text of
 * token elements and adds the delimiters, separators and slashes that MathML keeps in attributes.
 * Depth counters and two stacks tell where the pass stands: inside a token, inside an annotation,
 * or between the children of an element that shows marks. Blanks are dropped and spellings folded
 * only at the end, so marks taken from attributes are treated just like text.
 */
#include "tests/word/mathml_characters.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/codepage.h"

namespace {

bool is_token(std::string_view name) {
  return name == "mi" || name == "mn" || name == "mo" || name == "mtext" || name == "ms";
}

// Lets "mml:mi" and "mi" be handled alike, since producers differ in whether they prefix their
// elements.
std::string_view local_name(std::string_view name) {
  const size_t colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Decodes UTF-8 and the character references of XML text.
void append_text(std::string_view text, std::u32string& out) {
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '&') {
      const size_t semi = text.find(';', i);
      if (semi != std::string_view::npos) {
        const std::string_view ref = text.substr(i + 1, semi - i - 1);
        char32_t c = 0;
        if (ref.size() > 1 && ref[0] == '#') {
          const bool hex = ref[1] == 'x' || ref[1] == 'X';
          // The digits start after "#x" or after "#": both "&#x3B1;" and "&#945;" give U+03B1.
          c = static_cast<char32_t>(std::stoul(std::string(ref.substr(hex ? 2 : 1)), nullptr, hex ? 16 : 10));
        } else if (ref == "amp") {
          c = '&';
        } else if (ref == "lt") {
          c = '<';
        } else if (ref == "gt") {
          c = '>';
        } else if (ref == "quot") {
          c = '"';
        } else if (ref == "apos") {
          c = '\'';
        }
        // For a name not listed above c is still 0, and the "&" is then taken as an ordinary
        // character with the rest of the reference following it.
        if (c != 0) {
          out += c;
          i = semi + 1;
          continue;
        }
      }
    }
    const auto b = static_cast<unsigned char>(text[i]);
    // The lead byte tells how many bytes follow, and the mask keeps its payload bits. For CE B1
    // one byte follows: 0xCE & 0x1F = 0x0E, shifted by 6 and joined with 0x31 gives 0x3B1. The
    // loop also ends with the text, so a sequence cut short reads nothing past it.
    const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    char32_t c = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 1; k <= extra && i + k < text.size(); ++k) c = c << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out += c;
    i += 1 + extra;
  }
}

// The letter or digit a styled alphanumeric stands for, else the character.
char32_t plain_alphanumeric(char32_t c) {
  struct letterlike {
    char32_t code;
    char letter;
  };
  // Letters that Unicode had already encoded elsewhere and left out of the styled alphabets, such
  // as the italic h at U+210E; the arithmetic below cannot reach them.
  static constexpr letterlike k_letterlike[] = {
      {0x2102, 'C'}, {0x210A, 'g'}, {0x210B, 'H'}, {0x210C, 'H'}, {0x210D, 'H'}, {0x210E, 'h'}, {0x2110, 'I'},
      {0x2111, 'I'}, {0x2112, 'L'}, {0x2113, 'l'}, {0x2115, 'N'}, {0x2119, 'P'}, {0x211A, 'Q'}, {0x211B, 'R'},
      {0x211C, 'R'}, {0x211D, 'R'}, {0x2124, 'Z'}, {0x2128, 'Z'}, {0x212C, 'B'}, {0x212D, 'C'}, {0x212F, 'e'},
      {0x2130, 'E'}, {0x2131, 'F'}, {0x2133, 'M'}, {0x2134, 'o'}};
  for (const letterlike& l : k_letterlike)
    if (l.code == c) return static_cast<char32_t>(l.letter);
  // The range holds 13 alphabets of 52 letters, capitals first. For U+1D465 the offset is 101, and
  // 101 % 52 = 49, which is 23 past "a": "x". The digits further down work the same way in tens.
  if (c >= 0x1D400 && c <= 0x1D6A3) {
    const uint32_t k = (c - 0x1D400) % 52;
    return k < 26 ? U'A' + k : U'a' + (k - 26);
  }
  if (c >= 0x1D7CE && c <= 0x1D7FF) return U'0' + (c - 0x1D7CE) % 10;
  if (c == 0x1D6A4) return U'ı';
  if (c == 0x1D6A5) return U'ȷ';
  return c;
}

char32_t folded(char32_t c) {
  // Styling goes first, then one look in the table. The result is not looked up again, so each
  // entry has to give the final character directly, and a character chosen as a target must not be
  // mapped on to another.
  c = plain_alphanumeric(c);
  switch (c) {
    case 0x2212: return '-';
    case 0x2032: case 0x2019: return '\'';
    case 0x0302: case 0x02C6: return '^';
    case 0x0303: case 0x02DC: return '~';
    case 0x0307: return 0x02D9;
    case 0x0308: return 0x00A8;
    case 0x0304: case 0x00AF: case 0x203E: case 0x0305: return 0x203E;
    case 0x030C: return 0x02C7;
    case 0x0306: return 0x02D8;
    case 0x0301: return 0x00B4;
    case 0x0300: return '`';
    case 0x030A: return 0x02DA;
    case 0x20D7: case 0x2192: return 0x2192;
    // Characters our tables spell otherwise than KaTeX for the same symbol.
    case 0x02C9: case 0x2500: case '_': return 0x203E;  // macron, the rule of an over- or underbar
    case 0x02CA: return 0x00B4;
    case 0x02CB: case 0x2035: return '`';
    case 0x00B7: return 0x22C5;
    case '*': return 0x2217;
    case 0x2216: return '\\';
    case 0x27F5: return 0x2190;
    case 0x27F6: return 0x2192;
    case 0x27F7: return 0x2194;
    case 0x27F8: return 0x21D0;
    case 0x27F9: return 0x21D2;
    case 0x27FA: return 0x21D4;
    case 0x2A01: return 0x2295;
    case 0x2A02: return 0x2297;
    case 0x2A00: return 0x2299;
    case 0x22C3: return 0x222A;
    case 0x22C2: return 0x2229;
    case 0xFE38: return 0x23DF;
    case 0xFE37: return 0x23DE;
    case 0x2300: return 0x2205;
    case 0x2223: return '|';
    case 0x2225: return 0x2016;
    case 0x22C5: return 0x22C5;
    default: return c;
  }
}

bool dropped(char32_t c) {
  // U+2751 is the box LibreOffice shows for an empty slot.
  return c == 0x2751 || c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0x00A0 || (c >= 0x2000 && c <= 0x200B) ||
         (c >= 0x2061 && c <= 0x2064) || c == 0xFEFF || c == 0x205F || c == 0x3000;
}

std::string attribute(std::string_view tag, std::string_view name) {
  // The leading space keeps the key from matching the end of a longer attribute name. An absent
  // attribute gives the same empty text as an empty one, so a caller that must tell them apart has
  // to search the tag itself.
  const std::string key = " " + std::string(name) + "=\"";
  const size_t at = tag.find(key);
  if (at == std::string_view::npos) return {};
  const size_t start = at + key.size();
  const size_t end = tag.find('"', start);
  return end == std::string_view::npos ? std::string() : std::string(tag.substr(start, end - start));
}

}  // namespace

std::u32string mathml_characters(const std::string& mathml) {
  std::u32string raw;
  int token_depth = 0, annotation_depth = 0, depth = 0;
  // The closing delimiters still to be shown, innermost last. Each mfenced with content adds one,
  // even an empty one, so that its end tag takes off its own.
  std::vector<std::string> fence_closes;
  // Marks shown between the children of an element: the slash of a bevelled
  // fraction, the separator of mfenced (its first one for all).
  struct separated {
    // The depth inside the marked element, which is the depth at which its children start.
    int depth;
    std::string mark;
    int children = 0;
  };
  std::vector<separated> marked;
  for (size_t i = 0; i < mathml.size();) {
    if (mathml[i] != '<') {
      const size_t next = mathml.find('<', i);
      const std::string_view text(mathml.data() + i, (next == std::string::npos ? mathml.size() : next) - i);
      if (token_depth > 0 && annotation_depth == 0) append_text(text, raw);
      i = next == std::string::npos ? mathml.size() : next;
      continue;
    }
    const size_t close = mathml.find('>', i);
    // A tag that is never closed ends the pass; what was gathered so far is still returned.
    if (close == std::string::npos) break;
    const std::string_view tag(mathml.data() + i + 1, close - i - 1);
    i = close + 1;
    // Declarations and comments have no end tag, so they must not reach the depth count.
    if (tag.empty() || tag[0] == '?' || tag[0] == '!') continue;
    const bool ending = tag[0] == '/';
    const bool empty = tag.back() == '/';
    const std::string_view body = ending ? tag.substr(1) : tag;
    const size_t name_end = body.find_first_of(" \t\r\n/");
    const std::string_view name = local_name(body.substr(0, name_end));
    const bool annotation = name == "annotation" || name == "annotation-xml";
    // A child of a marked element starts: the mark goes before all but the first.
    if (!ending && !marked.empty() && depth == marked.back().depth && marked.back().children++ > 0 &&
        annotation_depth == 0) {
      // In <mfrac bevelled="true"><mi>a</mi><mi>b</mi></mfrac> the children start at depth 1: the
      // first only raises the count, the second finds it at 1 and puts "/" before its text, giving
      // a/b.
      std::u32string mark;
      append_text(marked.back().mark, mark);
      if (!mark.empty()) raw += mark[0];
    }
    if (ending) {
      // Compared before the depth goes down: at its own end tag a marked element is still at the
      // depth of its children.
      if (!marked.empty() && depth == marked.back().depth) marked.pop_back();
      --depth;
    } else if (!empty) {
      // Raised before the element is marked, so the stored depth is that of the children.
      ++depth;
      if (name == "mfrac" && attribute(tag, "bevelled") == "true") marked.push_back({depth, "/"});
      const std::string separators = attribute(tag, "separators");
      if (name == "mfenced" && !separators.empty()) marked.push_back({depth, separators});
    }
    if (ending) {
      if (annotation && annotation_depth > 0) --annotation_depth;
      if (is_token(name) && token_depth > 0) --token_depth;
      if (name == "mfenced" && !fence_closes.empty()) {
        append_text(fence_closes.back(), raw);
        fence_closes.pop_back();
      }
      continue;
    }
    if (annotation && !empty) ++annotation_depth;
    if (annotation_depth > 0) continue;
    if (name == "mfenced") {
      // Delimiters are attributes (absent ones are parentheses); the closing
      // one is shown after the content.
      const bool has_open = tag.find(" open=\"") != std::string_view::npos;
      const bool has_close = tag.find(" close=\"") != std::string_view::npos;
      append_text(has_open ? attribute(tag, "open") : "(", raw);
      // An mfenced without content has no end tag to wait for, so its closing delimiter follows at
      // once: <mfenced/> gives "()".
      if (!empty) fence_closes.push_back(has_close ? attribute(tag, "close") : ")");
      else append_text(has_close ? attribute(tag, "close") : ")", raw);
    }
    if (is_token(name) && !empty) ++token_depth;
  }
  std::u32string out;
  for (char32_t c : raw) {
    if (dropped(c)) continue;
    // The double and triple primes are as many primes.
    if (c == 0x2033 || c == 0x2034) out.append(c == 0x2033 ? 2 : 3, U'\'');
    else out += folded(c);
  }
  return out;
}

std::string utf8_text(const std::u32string& text) {
  std::string out;
  for (char32_t c : text) vq::platform::append_utf8(out, c);
  return out;
}
