/*
 * Reads a borrowed block through two positions that move together: offset_, which may lie outside
 * the block, and pos_, which stays inside it or at its end. Bounds are judged by remaining(), from
 * offset_ alone.
 */
#include "import/word/memory_reader.h"

#include <algorithm>
#include <cstring>

void memory_reader::seek(int64_t offset, int origin) {
  const int64_t size = static_cast<int64_t>(end_ - begin_);
  switch (origin) {
    case 0: offset_ = offset; break;
    case 1: offset_ += offset; break;
    // Counts backwards: in a 100-byte block, offset 10 lands on 90.
    default: offset_ = size - offset; break;
  }
  // The pointer is formed only for positions inside the block.
  pos_ = (offset_ >= 0 && offset_ <= size) ? begin_ + offset_ : end_;
}

size_t memory_reader::remaining() const {
  const int64_t size = static_cast<int64_t>(end_ - begin_);
  // A negative offset also leaves nothing to read, so pos_, parked at end_, is not dereferenced.
  return (offset_ < 0 || offset_ >= size) ? 0 : static_cast<size_t>(size - offset_);
}

size_t memory_reader::read(void* destination, size_t count) {
  const size_t n = std::min(count, remaining());
  if (n > 0) std::memcpy(destination, pos_, n);
  offset_ += static_cast<int64_t>(n);
  pos_ += n;
  return n;
}

void memory_reader::skip(size_t count) {
  if (count > remaining()) throw read_past_end();
  offset_ += static_cast<int64_t>(count);
  pos_ += count;
}

uint8_t memory_reader::read_u8() {
  if (remaining() < 1) throw read_past_end();
  const uint8_t v = pos_[0];
  skip(1);
  return v;
}

uint16_t memory_reader::read_u16() {
  if (remaining() < 2) throw read_past_end();
  const uint16_t v = static_cast<uint16_t>(pos_[0] | (pos_[1] << 8));
  skip(2);
  return v;
}

uint32_t memory_reader::read_u32() {
  if (remaining() < 4) throw read_past_end();
  // Each byte is widened before its shift: as a plain int, 0x80 << 24 would reach the sign bit.
  const uint32_t v = static_cast<uint32_t>(pos_[0]) | (static_cast<uint32_t>(pos_[1]) << 8) |
                     (static_cast<uint32_t>(pos_[2]) << 16) | (static_cast<uint32_t>(pos_[3]) << 24);
  skip(4);
  return v;
}
