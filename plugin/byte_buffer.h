#pragma once
// The plug-in's byte buffer: a data pointer and a 32-bit size, 0 when the
// memory could not be had. Owns its bytes.
#include <cstdint>
#include <memory>
#include <string_view>

class byte_buffer {
 public:
  byte_buffer() = default;
  std::uint8_t* data() const { return data_.get(); }
  std::uint32_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  std::string_view view() const { return {reinterpret_cast<const char*>(data_.get()), size_}; }

  friend byte_buffer new_byte_buffer(std::uint32_t size);
  friend byte_buffer new_zeroed_byte_buffer(std::uint32_t size);

 private:
  std::unique_ptr<std::uint8_t[]> data_;
  std::uint32_t size_ = 0;
};

byte_buffer new_byte_buffer(std::uint32_t size);
byte_buffer new_zeroed_byte_buffer(std::uint32_t size);
inline std::uint32_t byte_buffer_size(const byte_buffer& b) { return b.size(); }
inline void free_byte_buffer(byte_buffer& b) { b = byte_buffer(); }
