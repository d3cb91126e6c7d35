/*
 * Turns an XML text in UTF-16 or UCS-4 into UTF-8, in one pass over its units and without keeping
 * state between calls. The form comes from the byte order mark or, failing that, from how the
 * characters "<?" would lie in memory. The whole text is then decoded, and only afterwards is the
 * XML declaration examined, since it can be searched as plain bytes once it is UTF-8. The encoding
 * it names is checked against an unmarked form and then overwritten, so that declaration and bytes
 * agree.
 */
#include "convert/tree/xml/xml_encoding.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <utility>

#include "convert/tree/xml/xml_tag_scan.h"
#include "platform/codepage.h"

namespace {

bool is_ucs4(xml_wide_form form) { return form == xml_wide_form::ucs4_big || form == xml_wide_form::ucs4_little; }
bool is_big(xml_wide_form form) { return form == xml_wide_form::utf16_big || form == xml_wide_form::ucs4_big; }

// The form XML's detection gives a text without a byte order mark by its first
// two characters, "<?" (the declaration's); none for any other text.
xml_wide_form declaration_form(std::string_view text) {
  struct opening {
    std::string_view bytes;
    xml_wide_form form;
  };
  // The lengths are given because the strings hold zero bytes, at which a view made from a bare
  // literal would end. No two openings match the same text, so their order is free.
  static constexpr opening k_openings[] = {
      {{"\0\0\0<\0\0\0?", 8}, xml_wide_form::ucs4_big},
      {{"<\0\0\0?\0\0\0", 8}, xml_wide_form::ucs4_little},
      {{"\0<\0?", 4}, xml_wide_form::utf16_big},
      {{"<\0?\0", 4}, xml_wide_form::utf16_little},
  };
  for (const opening& o : k_openings) {
    if (text.starts_with(o.bytes)) return o.form;
  }
  return xml_wide_form::none;
}

// The text's characters from byte `from` as UTF-8; nothing when a unit is no
// character or the text ends within one.
std::optional<std::string> decoded(std::string_view text, std::size_t from, xml_wide_form form) {
  const std::size_t size = xml_unit_size(form);
  // `from` must not exceed the text's size, as the subtraction is unsigned; the caller passes 0 or
  // the length of a mark it has found.
  if ((text.size() - from) % size != 0) return std::nullopt;
  std::string out;
  out.reserve(text.size() - from);
  for (std::size_t at = from; at < text.size(); at += size) {
    char32_t code = xml_unit_at(text, at, form);
    // A high surrogate is joined with the low one after it, if a whole unit is left: D83D DE00
    // gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. In UCS-4 surrogates are never joined.
    if (!is_ucs4(form) && code >= 0xD800 && code < 0xDC00 && at + 2 * size <= text.size()) {
      const char32_t low = xml_unit_at(text, at + size, form);
      if (low >= 0xDC00 && low < 0xE000) {
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        at += size;
      }
    }
    // Joined pairs are past 0xFFFF by now, so a surrogate value here is one without its partner,
    // or one written in UCS-4.
    if ((code >= 0xD800 && code < 0xE000) || code > 0x10FFFF) return std::nullopt;
    vq::platform::append_utf8(out, code);
  }
  return out;
}

// Where the value of the XML declaration's encoding lies in a text that opens
// with the declaration: its offset and length; nothing when it names none.
std::optional<std::pair<std::size_t, std::size_t>> declared_encoding(std::string_view text) {
  const std::size_t end = text.find("?>");
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view declaration = text.substr(0, end);
  std::optional<std::pair<std::size_t, std::size_t>> found;
  scan_xml_attributes(declaration, [&](std::string_view name, std::string_view value, char) {
    // The first encoding found is kept. The subtraction needs `value` to be a view into `text`,
    // whose start the declaration shares.
    if (name == "encoding" && !found) found = {static_cast<std::size_t>(value.data() - text.data()), value.size()};
  });
  return found;
}

// Whether an encoding's name is one of units of the form: UTF-16 or UCS-4 in
// any byte order, or in the form's own.
bool names_form(std::string_view name, xml_wide_form form) {
  std::string upper(name);
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  struct family {
    std::string_view name;
    bool ucs4;
    int order;  // 1 big-endian, -1 little-endian, 0 either
  };
  static constexpr family k_names[] = {
      {"UTF-16", false, 0},         {"ISO-10646-UCS-2", false, 0}, {"UCS-2", false, 0}, {"UTF-16BE", false, 1},
      {"UTF-16LE", false, -1},      {"UCS-4", true, 0},            {"ISO-10646-UCS-4", true, 0},
      {"UTF-32", true, 0},          {"UCS-4BE", true, 1},          {"UTF-32BE", true, 1},
      {"UCS-4LE", true, -1},        {"UTF-32LE", true, -1},
  };
  return std::any_of(std::begin(k_names), std::end(k_names), [&](const family& f) {
    // For utf16_big, "utf-16" and "UTF-16BE" match, while "UTF-16LE" fails by its order and
    // "UCS-4" by its family.
    return f.name == upper && f.ucs4 == is_ucs4(form) && (f.order == 0 || (f.order > 0) == is_big(form));
  });
}

bool opens_with_declaration(std::string_view text) {
  // The white space after the name keeps out other instructions such as "<?xml-stylesheet".
  return text.size() > 5 && text.starts_with("<?xml") && is_xml_space(text[5]);
}

}  // namespace

std::size_t xml_unit_size(xml_wide_form form) {
  return form == xml_wide_form::none ? 1 : is_ucs4(form) ? 4 : 2;
}

uint32_t xml_unit_at(std::string_view text, std::size_t at, xml_wide_form form) {
  // Without the cast to unsigned char, a byte such as 0xFF could widen with its sign and overwrite
  // the higher bits of the unit.
  const auto byte = [&text](std::size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(text[i])); };
  switch (form) {
    case xml_wide_form::none: return byte(at);
    case xml_wide_form::utf16_big: return byte(at) << 8 | byte(at + 1);
    case xml_wide_form::utf16_little: return byte(at + 1) << 8 | byte(at);
    case xml_wide_form::ucs4_big: return byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3);
    case xml_wide_form::ucs4_little: return byte(at + 3) << 24 | byte(at + 2) << 16 | byte(at + 1) << 8 | byte(at);
  }
  return 0;
}

xml_wide_form xml_byte_order_mark_form(std::string_view text) {
  if (text.starts_with(std::string_view("\0\0\xFE\xFF", 4))) return xml_wide_form::ucs4_big;
  // Must be tested before the UTF-16 mark FF FE, which is also how this one begins.
  if (text.starts_with(std::string_view("\xFF\xFE\0\0", 4))) return xml_wide_form::ucs4_little;
  if (text.starts_with("\xFE\xFF")) return xml_wide_form::utf16_big;
  if (text.starts_with("\xFF\xFE")) return xml_wide_form::utf16_little;
  return xml_wide_form::none;
}

std::optional<std::string> wide_xml_as_utf8(std::string_view text) {
  const xml_wide_form marked = xml_byte_order_mark_form(text);
  const xml_wide_form form = marked != xml_wide_form::none ? marked : declaration_form(text);
  if (form == xml_wide_form::none) return std::nullopt;
  // The mark is a single character of one unit in each form, so skipping one unit drops it.
  std::optional<std::string> utf8 = decoded(text, marked != xml_wide_form::none ? xml_unit_size(form) : 0, form);
  if (!utf8) return std::nullopt;
  const bool declared = opens_with_declaration(*utf8);
  // Without a mark, "<?" alone may open some other instruction, so a real declaration is required.
  if (marked == xml_wide_form::none && !declared) return std::nullopt;
  if (!declared) return utf8;
  if (const auto encoding = declared_encoding(*utf8)) {
    const auto [at, length] = *encoding;
    if (marked == xml_wide_form::none && !names_form(std::string_view(*utf8).substr(at, length), form)) {
      return std::nullopt;
    }
    // Done last, as the replacement can change the length of the text and the offsets were
    // measured before it.
    utf8->replace(at, length, "UTF-8");
  }
  return utf8;
}
