/*
 * Turns a palette item into a 12-byte record and back, and passes that record through the
 * clipboard. Both directions work by shifts, so the layout does not depend on the machine's byte
 * order. Decoding checks only the length, so the numbers it returns may name no existing item.
 */
#include "ui/palettes/palette_item_record.h"

#include <vector>

#include "platform/clipboard/clipboard.h"
#include "platform/clipboard/clipboard_formats.h"

std::array<std::uint8_t, 12> encode_item_record(const palette_item& item) {
  std::array<std::uint8_t, 12> out{};
  const std::int32_t fields[] = {item.kind, item.group, item.item};
  for (std::size_t f = 0; f < 3; ++f) {
    const auto v = static_cast<std::uint32_t>(fields[f]);
    // The lowest byte goes first: a group of 258 (0x102) becomes 02 01 00 00 at offsets 4 to 7.
    for (std::size_t b = 0; b < 4; ++b) out[f * 4 + b] = static_cast<std::uint8_t>(v >> (8 * b));
  }
  return out;
}

std::optional<palette_item> decode_item_record(std::span<const std::uint8_t> bytes) {
  // Bytes beyond the twelfth are ignored.
  if (bytes.size() < 12) return std::nullopt;
  std::int32_t fields[3];
  for (std::size_t f = 0; f < 3; ++f) {
    std::uint32_t v = 0;
    for (std::size_t b = 0; b < 4; ++b) v |= static_cast<std::uint32_t>(bytes[f * 4 + b]) << (8 * b);
    fields[f] = static_cast<std::int32_t>(v);
  }
  return palette_item{fields[0], fields[1], fields[2]};
}

bool put_item_record_on_clipboard(const palette_item& item) {
  vq::platform::clipboard& c = vq::platform::get_clipboard();
  const auto record = encode_item_record(item);
  // When clear() fails, set_data is not tried.
  return c.clear() && c.set_data(vq::platform::clipboard_format::palette_item, record);
}

std::optional<palette_item> item_record_from_clipboard() {
  std::vector<std::uint8_t> bytes;
  if (!vq::platform::get_clipboard().get_data(vq::platform::clipboard_format::palette_item, bytes)) {
    return std::nullopt;
  }
  return decode_item_record(bytes);
}
