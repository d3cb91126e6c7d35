#pragma once
// A little-endian reader over a memory block it does not own. Fixed-size reads
// that would run past the end throw `read_past_end` and leave the position as
// it was; `read` copies what is there.
#include <cstddef>
#include <cstdint>
#include <stdexcept>

struct read_past_end : std::runtime_error {
  read_past_end() : std::runtime_error("read past the end of a stream") {}
};

class memory_reader {
 public:
  memory_reader(const uint8_t* data, size_t size) : begin_(data), end_(data + size), pos_(data) {}

  // origin 0: from the start, 1: from the position, 2: back from the end. A
  // position outside the block is kept as it is; every read then fails.
  void seek(int64_t offset, int origin);
  int64_t tell() const { return offset_; }
  size_t size() const { return static_cast<size_t>(end_ - begin_); }
  size_t remaining() const;

  size_t read(void* destination, size_t count);
  uint8_t read_u8();
  uint16_t read_u16();
  uint32_t read_u32();
  void skip(size_t count);  // throws when fewer bytes remain

 private:
  const uint8_t* begin_;
  const uint8_t* end_;
  const uint8_t* pos_;
  int64_t offset_ = 0;
};
