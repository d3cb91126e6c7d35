/*
 * Maps GDI object properties to the codes and encodings metafiles store, and back. The slot table
 * gives a new object the lowest free slot from its first one up, and the functions that take a
 * requested face name test it for UTF-8 before choosing a conversion.
 */
#include "platform/metafile/metafile_objects.h"

#include "platform/codepage.h"
#include "platform/metafile/metafile_records.h"

namespace vq::platform {
namespace {

bool is_valid_utf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const uint8_t b = uint8_t(s[i]);
    // The lead byte gives the length: 0xC3 means 2, 0xE9 means 3. A Windows-1252 name ending in
    // 0xE9 would need two bytes past its end, so it is refused here and read as Windows-1252.
    const size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (size_t k = 1; k < n; ++k)
      if ((uint8_t(s[i + k]) >> 6) != 2) return false;
    i += n;
  }
  return true;
}

}  // namespace

uint32_t metafile_handle_table::allocate() {
  uint32_t slot = first_;
  while (slot < used_.size() && used_[slot]) ++slot;
  if (slot >= used_.size()) used_.resize(slot + 1, false);
  used_[slot] = true;
  // Not lowered by release(). With first_ = 1 the first object takes slot 1 and this becomes 2,
  // slot 0 included.
  high_water_ = std::max(high_water_, slot + 1);
  return slot;
}

void metafile_handle_table::release(uint32_t slot) {
  if (slot < used_.size()) used_[slot] = false;
}

uint32_t pen_style_code(pen_style style) {
  switch (style) {
    case pen_style::dotted: return gdi::ps_dot;
    case pen_style::none: return gdi::ps_null;
    default: return gdi::ps_solid;
  }
}

pen_style pen_style_from_code(uint32_t code) {
  // Only the low four bits are compared, so 0x10002 is still dotted.
  switch (code & 0x0F) {
    case gdi::ps_dot: return pen_style::dotted;
    case gdi::ps_null: return pen_style::none;
    default: return pen_style::solid;
  }
}

uint32_t brush_style_code(brush_style style) {
  return style == brush_style::hollow ? gdi::bs_null : gdi::bs_solid;
}

brush_style brush_style_from_code(uint32_t code) {
  return code == gdi::bs_null ? brush_style::hollow : brush_style::solid;
}

std::u16string face_to_utf16(std::string_view face) {
  if (is_valid_utf8(face)) return utf8_to_utf16(face);
  std::u16string out;
  for (char c : face) out.push_back(char16_t(cp1252_to_unicode(uint8_t(c))));
  return out;
}

std::string face_to_ansi(std::string_view face) {
  return is_valid_utf8(face) ? utf8_to_cp1252(face) : std::string(face);
}

std::string face_from_utf16(std::u16string_view face) { return utf16_to_utf8(face); }

std::string face_from_ansi(std::string_view face) { return cp1252_to_utf8(face); }

}  // namespace vq::platform
