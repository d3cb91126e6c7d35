#pragma once
// The palette item record: 12 bytes, three little-endian signed 32-bit integers
// (kind 0 template / 1 symbol, group, item), carried under "CF_VELMORANT_ITEM".
// The program's own readers take it from the clipboard, where every item drag
// leaves it.
#include <array>
#include <cstdint>
#include <optional>
#include <span>

struct palette_item {
  std::int32_t kind = 0;
  std::int32_t group = 0;
  std::int32_t item = 0;
  bool operator==(const palette_item&) const = default;
};

std::array<std::uint8_t, 12> encode_item_record(const palette_item& item);
// Nothing unless the bytes are at least one whole record (any kind is read).
std::optional<palette_item> decode_item_record(std::span<const std::uint8_t> bytes);

// Puts the record on the clipboard (it replaces what was there); false when it
// could not be placed.
bool put_item_record_on_clipboard(const palette_item& item);
std::optional<palette_item> item_record_from_clipboard();
