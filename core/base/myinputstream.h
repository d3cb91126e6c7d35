#pragma once
#include <cstdint>

// Byte input stream read by the native text reader.
class myinputstream {
 public:
  virtual ~myinputstream() = default;
  virtual void close() = 0;
  virtual void release() { close(); }
  virtual void rewind() = 0;
  virtual int32_t available() const = 0;
  virtual char read_byte() = 0;
  virtual char peek_byte() const = 0;
  virtual uint32_t read(void* buffer, uint32_t n) = 0;
  virtual void skip(uint32_t n) = 0;
};
