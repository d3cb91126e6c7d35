/*
 * Splits integers into bytes, lowest first, by shifting, so the stream's layout does not depend on
 * the machine's byte order.
 */
#include "plugin/host/IPMStream.h"

void IPMStream::XferInt32(std::int32_t& v) {
  std::uint8_t b[4];
  if (IsWriting()) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) b[i] = static_cast<std::uint8_t>(u >> (8 * i));
    XferBytes(b, 4);
    return;
  }
  // A short read leaves v untouched, so a value set beforehand survives as the default.
  if (XferBytes(b, 4) != 4) return;
  std::uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(b[i]) << (8 * i);
  v = static_cast<std::int32_t>(u);
}

void IPMStream::XferInt16(std::int16_t& v) {
  std::uint8_t b[2];
  if (IsWriting()) {
    const auto u = static_cast<std::uint16_t>(v);
    b[0] = static_cast<std::uint8_t>(u);
    b[1] = static_cast<std::uint8_t>(u >> 8);
    XferBytes(b, 2);
    return;
  }
  if (XferBytes(b, 2) != 2) return;
  v = static_cast<std::int16_t>(static_cast<std::uint16_t>(b[0] | (b[1] << 8)));
}
