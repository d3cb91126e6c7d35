#pragma once
// Builders of MTEF byte streams from the record layouts, shared by the tests
// of the direct MTEF importer and of the converter's MathType reader.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

using bytes = std::vector<uint8_t>;

// Concatenates pieces of a fixture.
inline bytes cat(std::initializer_list<bytes> parts) {
  bytes out;
  for (const bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// MathType's text form of MTEF: code characters, four for three bytes, low
// bits first (the terminator is the caller's).
inline std::string mtef_text_form(const bytes& data) {
  static const char* alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-";
  std::string text;
  for (size_t i = 0; i < data.size(); i += 3) {
    uint32_t group = data[i];
    if (i + 1 < data.size()) group |= static_cast<uint32_t>(data[i + 1]) << 8;
    if (i + 2 < data.size()) group |= static_cast<uint32_t>(data[i + 2]) << 16;
    for (int k = 0; k < 4; ++k) text += alphabet[group >> (6 * k) & 63];
  }
  return text;
}

// Version 3 records: tag = kind | options << 4.
namespace v3 {
// Version 3, platform, product, version, subversion.
inline bytes header() { return {3, 0, 0, 0, 0}; }
// A LINE and its END.
inline bytes line(std::initializer_list<bytes> items) {
  bytes out = {0x01};
  for (const bytes& i : items) out.insert(out.end(), i.begin(), i.end());
  out.push_back(0x00);
  return out;
}
inline const bytes null_line = {0x11};
// A character (its code is 16 bits, the high byte 0 here).
inline bytes ch(int32_t typeface, uint8_t code, uint8_t options = 0) {
  return {static_cast<uint8_t>(0x02 | options << 4), static_cast<uint8_t>(typeface + 128), code, 0};
}
// A character with a 16-bit code, low byte first.
inline bytes ch16(int32_t typeface, uint16_t code, uint8_t options = 0) {
  return {static_cast<uint8_t>(0x02 | options << 4), static_cast<uint8_t>(typeface + 128),
          static_cast<uint8_t>(code & 0xFF), static_cast<uint8_t>(code >> 8)};
}
// A template: its slots and characters, then END.
inline bytes tmpl(int32_t selector, int32_t variation, int32_t option, std::initializer_list<bytes> slots) {
  bytes out = {0x03, static_cast<uint8_t>(selector), static_cast<uint8_t>(variation), static_cast<uint8_t>(option)};
  for (const bytes& s : slots) out.insert(out.end(), s.begin(), s.end());
  out.push_back(0x00);
  return out;
}
inline const bytes end = {0x00};
}  // namespace v3

// Version 5 records: a tag byte, then an option byte.
namespace v5 {
inline bytes header() { return {5, 1, 0, 6, 0, 'K', 0, 0}; }
inline bytes line(std::initializer_list<bytes> items) {
  bytes out = {0x01, 0x00};
  for (const bytes& i : items) out.insert(out.end(), i.begin(), i.end());
  out.push_back(0x00);
  return out;
}
inline const bytes null_line = {0x01, 0x01};
// A character: the MTCode unless option 0x20, an 8-bit position when given.
inline bytes ch(int32_t typeface, uint16_t code, int32_t position = -1, uint8_t options = 0) {
  if (position >= 0) options |= 0x04;
  bytes out = {0x02, options, static_cast<uint8_t>(typeface + 128)};
  if (!(options & 0x20)) {
    out.push_back(static_cast<uint8_t>(code & 0xFF));
    out.push_back(static_cast<uint8_t>(code >> 8));
  }
  if (position >= 0) out.push_back(static_cast<uint8_t>(position));
  return out;
}
// A template: selector, variation (two bytes above 0x7F), its objects, then END.
inline bytes tmpl(int32_t selector, uint16_t variation, std::initializer_list<bytes> objects) {
  bytes out = {0x03, 0x00, static_cast<uint8_t>(selector)};
  if (variation > 0x7F) {
    out.push_back(static_cast<uint8_t>((variation & 0x7F) | 0x80));
    out.push_back(static_cast<uint8_t>(variation >> 8));
  } else {
    out.push_back(static_cast<uint8_t>(variation));
  }
  out.push_back(0x00);  // template options
  for (const bytes& o : objects) out.insert(out.end(), o.begin(), o.end());
  out.push_back(0x00);
  return out;
}
inline bytes embell(uint8_t type) { return {0x06, 0x00, type}; }
inline const bytes end = {0x00};
}  // namespace v5
