/*
 * Turns a UTF-8 text into the bytes of a chosen wide form by way of UTF-16 units, each written as
 * two or four bytes in the form's byte order.
 */
#pragma once
// A UTF-8 text as Windows programs and others write it in UTF-16 or UCS-4,
// in either byte order, with its byte order mark or without.
#include <string>

#include "platform/codepage.h"

namespace vq::test {

enum class wide_form { utf16_little, utf16_big, ucs4_little, ucs4_big };
inline constexpr wide_form k_wide_forms[] = {wide_form::utf16_little, wide_form::utf16_big, wide_form::ucs4_little,
                                             wide_form::ucs4_big};

inline const char* name_of(wide_form form) {
  switch (form) {
    case wide_form::utf16_little: return "UTF-16LE";
    case wide_form::utf16_big: return "UTF-16BE";
    case wide_form::ucs4_little: return "UCS-4LE";
    case wide_form::ucs4_big: return "UCS-4BE";
  }
  return "";
}

inline std::string in_wide_form(const std::string& utf8, wide_form form, bool byte_order_mark = true) {
  const bool ucs4 = form == wide_form::ucs4_little || form == wide_form::ucs4_big;
  const bool big = form == wide_form::utf16_big || form == wide_form::ucs4_big;
  std::string out;
  const auto put = [&](char32_t unit) {
    const int bytes = ucs4 ? 4 : 2;
    for (int k = 0; k < bytes; ++k) {
      // The low byte goes first unless the form is big-endian: 0xFEFF in two bytes becomes FF FE,
      // or FE FF.
      const int shift = 8 * (big ? bytes - 1 - k : k);
      out += static_cast<char>((unit >> shift) & 0xFF);
    }
  };
  if (byte_order_mark) put(0xFEFF);
  const std::u16string units = vq::platform::utf8_to_utf16(utf8);
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t unit = units[i];
    if (ucs4 && unit >= 0xD800 && unit < 0xDC00 && i + 1 < units.size()) {
      // UCS-4 takes a whole character per unit, so a surrogate pair is joined and ++i skips its
      // second half: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      unit = 0x10000 + ((unit - 0xD800) << 10) + (units[++i] - 0xDC00);
    }
    put(unit);
  }
  return out;
}

}  // namespace vq::test
