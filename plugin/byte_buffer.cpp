/*
 * Allocates byte buffers without throwing; a size of zero and a failed allocation both give an
 * empty buffer, indistinguishable to the caller.
 */
#include "plugin/byte_buffer.h"

#include <cstring>
#include <new>

byte_buffer new_byte_buffer(std::uint32_t size) {
  byte_buffer b;
  if (size == 0) return b;
  b.data_.reset(new (std::nothrow) std::uint8_t[size]);
  b.size_ = b.data_ ? size : 0;
  return b;
}

byte_buffer new_zeroed_byte_buffer(std::uint32_t size) {
  byte_buffer b = new_byte_buffer(size);
  if (b.size_ > 0) std::memset(b.data_.get(), 0, b.size_);
  return b;
}
