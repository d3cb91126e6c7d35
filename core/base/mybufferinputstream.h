#pragma once
#include <cstdint>

#include "core/base/myinputstream.h"

// Reads a caller-owned buffer (never freed here). Throws vq_error code 3
// when no buffer is attached and code 4 at the end of the data.
class mybufferinputstream : public myinputstream {
 public:
  mybufferinputstream() = default;
  mybufferinputstream(const void* buffer, int32_t size);
  ~mybufferinputstream() override { close(); }
  mybufferinputstream(const mybufferinputstream&) = delete;
  mybufferinputstream& operator=(const mybufferinputstream&) = delete;

  // Attaches a buffer at position 0; null throws code 3, a negative size counts as 0.
  void open(const void* buffer, int32_t size);
  void close() override;
  void rewind() override;
  int32_t available() const override;
  char read_byte() override;
  char peek_byte() const override;
  uint32_t read(void* buffer, uint32_t n) override;
  void skip(uint32_t n) override;

  bool is_open() const { return data_ != nullptr; }
  int32_t position() const { return position_; }
  int32_t size() const { return size_; }

 private:
  const uint8_t* data_ = nullptr;
  int32_t size_ = 0;
  int32_t position_ = 0;
};
