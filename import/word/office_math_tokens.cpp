#include "import/word/office_math_tokens.h"

#include <algorithm>
#include <iterator>

namespace {

enum class char_kind { none, number, skip, space, op, name };

struct char_range {
  char16_t first, last;
};

// Characters that are operators; any other character that is no digit, space or
// invisible mark is a letter or symbol of a name. Sorted.
// clang-format off
constexpr char_range k_operators[] = {
    {0x0021, 0x002D}, {0x002F, 0x002F}, {0x003A, 0x0040}, {0x005B, 0x005E}, {0x0060, 0x0060},  // ASCII signs
    {0x007B, 0x007E}, {0x00AC, 0x00AC}, {0x00B1, 0x00B1}, {0x00B7, 0x00B7}, {0x00D7, 0x00D7},  // not, ±, ·, ×
    {0x00F7, 0x00F7}, {0x2016, 0x2016}, {0x2020, 0x2022}, {0x2026, 0x2026}, {0x2032, 0x2037},  // ÷, ‖, daggers, …, primes
    {0x2190, 0x2201}, {0x2203, 0x2204}, {0x2206, 0x2206}, {0x2208, 0x221D}, {0x221F, 0x23FF},  // arrows, operators
    {0x25A0, 0x25FF}, {0x27C0, 0x27FF}, {0x2900, 0x2AFF},                                      // shapes, arrows
};
// clang-format on

// Characters that mean nothing visible: the function application and its kin,
// zero-width spaces and line ends.
constexpr char16_t k_invisible[] = {0x0009, 0x000A, 0x000D, 0x200B, 0x2061, 0x2062, 0x2063, 0x2064, 0xFEFF};

struct space_width {
  char16_t character;
  const char* width;
};

// Spaces of a width.
// clang-format off
constexpr space_width k_spaces[] = {
    {0x00A0, "0.33em"}, {0x2000, "0.5em"},  {0x2001, "1em"},    {0x2002, "0.5em"},   {0x2003, "1em"},
    {0x2004, "0.33em"}, {0x2005, "0.25em"}, {0x2006, "0.17em"}, {0x2007, "0.17em"},  {0x2008, "0.17em"},
    {0x2009, "0.17em"}, {0x200A, "0.125em"}, {0x205F, "0.25em"}, {0x3000, "1em"},    {0x0020, "0.25em"},
};
// clang-format on

bool is_operator(char16_t c) {
  const auto* end = std::end(k_operators);
  const auto* it = std::lower_bound(std::begin(k_operators), end, c,
                                    [](const char_range& r, char16_t v) { return r.last < v; });
  return it != end && it->first <= c;
}

const char* space_of(char16_t c) {
  for (const space_width& s : k_spaces) {
    if (s.character == c) return s.width;
  }
  return nullptr;
}

char_kind kind_of(char16_t c) {
  if ((c >= u'0' && c <= u'9') || c == u'.') return char_kind::number;
  if (std::find(std::begin(k_invisible), std::end(k_invisible), c) != std::end(k_invisible)) return char_kind::skip;
  if (space_of(c) != nullptr) return char_kind::space;
  if (is_operator(c)) return char_kind::op;
  return char_kind::name;
}

// A name of several letters in the default italic says so; a single letter is
// italic by default and a name of several upright.
std::string name_variant(const std::string& variant, size_t length) {
  if (variant == "normal" && length > 1) return {};
  if (variant == "italic" && length == 1) return {};
  if (variant.empty() && length > 1) return "italic";
  return variant;
}

}  // namespace

std::vector<office_math_token> office_math_tokens(std::u16string_view text, const std::string& variant,
                                                  bool in_array) {
  std::vector<office_math_token> out;
  char_kind kind = char_kind::none;  // of the character before
  std::u16string gathered;           // a number or name being gathered
  auto flush = [&] {
    if (gathered.empty()) return;
    office_math_token t;
    if (kind == char_kind::number) {
      t.kind = office_math_token::number;
      if (variant != "normal" && variant != "italic") t.variant = variant;
    } else {
      t.kind = office_math_token::name;
      t.variant = name_variant(variant, gathered.size());
    }
    t.text = std::move(gathered);
    gathered.clear();
    out.push_back(std::move(t));
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    const char_kind k = kind_of(c);
    // Digits gather into numbers, letters into names.
    if (k == kind && (k == char_kind::number || k == char_kind::name)) {
      gathered += c;
      continue;
    }
    flush();
    if (c == u'&' && in_array) {
      out.push_back({office_math_token::align_mark, {}, {}, {}});
    } else if (k == char_kind::op) {
      const bool bold = variant == "bold" || variant == "bold-italic";
      out.push_back({office_math_token::op, std::u16string(1, c), bold ? "bold" : "", {}});
    } else if (c == u' ' && (kind == char_kind::op || (i + 1 < text.size() && is_operator(text[i + 1])))) {
      // A plain space beside an operator is the operator's own room.
    } else if (k == char_kind::space) {
      out.push_back({office_math_token::space, {}, {}, space_of(c)});
    }
    kind = k;
    if (k == char_kind::number || k == char_kind::name) gathered = c;
  }
  flush();
  return out;
}
