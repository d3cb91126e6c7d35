#pragma once
// XML texts in UTF-16 and UCS-4 (Windows programs write UTF-16 with its byte
// order mark): the width and byte order of their units, and the UTF-8 text
// each stands for.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class xml_wide_form : uint8_t { none, utf16_big, utf16_little, ucs4_big, ucs4_little };

// Bytes a unit of the form: 2 or 4 (1 for none).
std::size_t xml_unit_size(xml_wide_form form);

// The unit of a text in `form` that starts at byte `at` (a whole unit lies there).
uint32_t xml_unit_at(std::string_view text, std::size_t at, xml_wide_form form);

// A text's form by its byte order mark alone: 00 00 FE FF or FF FE 00 00 for
// UCS-4, FE FF or FF FE for UTF-16.
xml_wide_form xml_byte_order_mark_form(std::string_view text);

// A UTF-16 or UCS-4 XML text as the UTF-8 text it stands for, its byte order
// mark left out and its XML declaration naming UTF-8. A text is read so by its
// byte order mark (which decides over the encoding the declaration names), or
// without one as XML tells its form: it opens with the XML declaration in
// those units ("<?xml") and the declaration names no encoding of other units.
// Nothing for any other text, nor for one whose units are no characters (a
// lone surrogate, a code past U+10FFFF, a unit cut short): the parser refuses
// those as it stands.
std::optional<std::string> wide_xml_as_utf8(std::string_view text);
