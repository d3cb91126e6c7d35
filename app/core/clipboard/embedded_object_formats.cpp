/*
 * Builds the object descriptor as a flat byte record and places it on the clipboard beside the
 * equation's native text. The record is written field by field with put_u32 and put_text, so the
 * order of the calls is the layout, and the offsets worked out beforehand must agree with it.
 */
#include "app/core/clipboard/embedded_object_formats.h"

#include <array>
#include <span>

#include "platform/clipboard/clipboard.h"
#include "platform/clipboard/clipboard_formats.h"

namespace {

// The sum of the fields before the texts: 4 for the size, 16 for the class, 4 for the aspect, 8
// for the extent, 8 for the point, 4 for the status and 4 for each of the two offsets.
constexpr uint32_t k_fixed_size = 52;
constexpr uint32_t k_content_aspect = 1;
// The extent (0.01 mm) the object gives before it has been drawn.
constexpr uint32_t k_extent_width = 529, k_extent_height = 317;
constexpr std::u16string_view k_source_of_copy = u"VelmorantPro";

// The class of the program's equation objects.
constexpr std::array<uint8_t, 16> k_object_class = {0x5A, 0x2E, 0x8C, 0x41, 0x17, 0x6D, 0x3B, 0x4E,
                                                    0x9F, 0x02, 0xC4, 0x7E, 0x61, 0xB8, 0xD3, 0x28};

// Writes the lowest byte first whatever the machine's own order: 529 (0x211) becomes 11 02 00 00
// in hexadecimal.
void put_u32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

// Each UTF-16 unit takes two bytes, low byte first, and so does the closing zero.
void put_text(std::vector<uint8_t>& out, std::u16string_view text) {
  for (const char16_t c : text) {
    out.push_back(uint8_t(c));
    out.push_back(uint8_t(c >> 8));
  }
  out.push_back(0);
  out.push_back(0);
}

}  // namespace

std::vector<uint8_t> make_object_descriptor() {
  const uint32_t name_at = k_fixed_size;
  // The added 1 is the closing zero. The 18 units of the type name put the second text at 52 + 2 *
  // 19 = 90, and the 12 of the source make the whole record 90 + 2 * 13 = 116 bytes.
  const uint32_t source_at = name_at + 2 * uint32_t(k_object_type_name.size() + 1);
  const uint32_t size = source_at + 2 * uint32_t(k_source_of_copy.size() + 1);
  std::vector<uint8_t> out;
  out.reserve(size);
  put_u32(out, size);
  out.insert(out.end(), k_object_class.begin(), k_object_class.end());
  put_u32(out, k_content_aspect);
  put_u32(out, k_extent_width);
  put_u32(out, k_extent_height);
  put_u32(out, 0);  // the point where the object was grabbed
  put_u32(out, 0);
  put_u32(out, 0);  // status
  put_u32(out, name_at);
  put_u32(out, source_at);
  put_text(out, k_object_type_name);
  put_text(out, k_source_of_copy);
  return out;
}

bool place_object_formats(vq::platform::clipboard& board, std::string_view native_text) {
  namespace fmt = vq::platform::clipboard_format;
  // The result is kept rather than tested at once, so that the native text is still offered when
  // the descriptor could not be placed.
  const bool descriptor = board.set_data(fmt::object_descriptor, make_object_descriptor());
  // A view of the caller's bytes, not a copy: native_text must stay alive until set_data returns.
  const std::span<const uint8_t> data(reinterpret_cast<const uint8_t*>(native_text.data()), native_text.size());
  return board.set_data(fmt::embed_source, data) && descriptor;
}
