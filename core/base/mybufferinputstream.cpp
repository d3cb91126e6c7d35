/*
 * Serves bytes from a buffer that the caller keeps alive while the stream uses it. The position
 * stays between 0 and the size, and each read checks for an attached buffer before it checks for
 * the end. Closing detaches the buffer, and open can then attach another.
 */
#include "core/base/mybufferinputstream.h"

#include <cstring>

#include "core/base/vq_error.h"

mybufferinputstream::mybufferinputstream(const void* buffer, int32_t size) { open(buffer, size); }

void mybufferinputstream::open(const void* buffer, int32_t size) {
  if (!buffer) throw_vq_error(vq_err_stream_not_open);
  data_ = static_cast<const uint8_t*>(buffer);
  // A size of 0 still counts as open: the first read reports the end of the data, not a closed
  // stream.
  size_ = size < 0 ? 0 : size;
  position_ = 0;
}

void mybufferinputstream::close() {
  data_ = nullptr;
  size_ = 0;
  position_ = 0;
}

void mybufferinputstream::rewind() {
  if (!data_) throw_vq_error(vq_err_stream_not_open);
  position_ = 0;
}

int32_t mybufferinputstream::available() const { return data_ ? size_ - position_ : 0; }

char mybufferinputstream::peek_byte() const {
  if (!data_) throw_vq_error(vq_err_stream_not_open);
  if (position_ >= size_) throw_vq_error(vq_err_end_of_data);
  return static_cast<char>(data_[position_]);
}

char mybufferinputstream::read_byte() {
  // peek_byte makes both checks, so the position does not move when it throws.
  const char c = peek_byte();
  ++position_;
  return c;
}

uint32_t mybufferinputstream::read(void* buffer, uint32_t n) {
  if (!data_) throw_vq_error(vq_err_stream_not_open);
  // Tested before the end of the data, so an empty read there returns 0, whereas skip(0) throws.
  if (!buffer || n == 0) return 0;
  if (position_ >= size_) throw_vq_error(vq_err_end_of_data);
  const uint32_t left = static_cast<uint32_t>(size_ - position_);
  // With 2 bytes left, a request for 5 copies 2 and returns 2; the next one throws.
  const uint32_t take = n < left ? n : left;
  std::memcpy(buffer, data_ + position_, take);
  position_ += static_cast<int32_t>(take);
  return take;
}

void mybufferinputstream::skip(uint32_t n) {
  if (!data_) throw_vq_error(vq_err_stream_not_open);
  if (position_ >= size_) throw_vq_error(vq_err_end_of_data);
  const uint32_t left = static_cast<uint32_t>(size_ - position_);
  position_ += static_cast<int32_t>(n < left ? n : left);
}
