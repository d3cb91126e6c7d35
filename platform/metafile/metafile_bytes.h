#pragma once
// Little-endian fields of metafile records: an appending writer and a
// bounds-checked reader over outside bytes.
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

namespace vq::platform {

class metafile_byte_writer {
 public:
  explicit metafile_byte_writer(std::vector<uint8_t>& out) : out_(out) {}
  void u8(uint8_t v) { out_.push_back(v); }
  void u16(uint16_t v) {
    out_.push_back(uint8_t(v));
    out_.push_back(uint8_t(v >> 8));
  }
  void u32(uint32_t v) {
    for (int i = 0; i < 4; ++i) out_.push_back(uint8_t(v >> (8 * i)));
  }
  void i16(int16_t v) { u16(uint16_t(v)); }
  void i32(int32_t v) { u32(uint32_t(v)); }
  void f32(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    u32(bits);
  }
  void bytes(std::span<const uint8_t> b) { out_.insert(out_.end(), b.begin(), b.end()); }
  void bytes(std::string_view b) { out_.insert(out_.end(), b.begin(), b.end()); }
  void zeros(size_t n) { out_.insert(out_.end(), n, 0); }
  // Zero bytes up to the next multiple of `unit` from `from`.
  void pad_from(size_t from, size_t unit) {
    while ((out_.size() - from) % unit != 0) out_.push_back(0);
  }
  size_t size() const { return out_.size(); }
  void put_u32_at(size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out_[at + size_t(i)] = uint8_t(v >> (8 * i));
  }
  void put_u16_at(size_t at, uint16_t v) {
    out_[at] = uint8_t(v);
    out_[at + 1] = uint8_t(v >> 8);
  }

 private:
  std::vector<uint8_t>& out_;
};

// Reads fields at offsets inside a span; a field that does not fit reads as 0
// and marks the reader as failed, so callers check ok() once after reading.
class metafile_byte_reader {
 public:
  explicit metafile_byte_reader(std::span<const uint8_t> bytes) : b_(bytes) {}
  size_t size() const { return b_.size(); }
  bool fits(size_t at, size_t n) const { return at <= b_.size() && n <= b_.size() - at; }
  bool ok() const { return ok_; }
  uint8_t u8(size_t at) { return fits(at, 1) ? b_[at] : fail<uint8_t>(); }
  uint16_t u16(size_t at) { return fits(at, 2) ? uint16_t(b_[at] | (b_[at + 1] << 8)) : fail<uint16_t>(); }
  uint32_t u32(size_t at) {
    if (!fits(at, 4)) return fail<uint32_t>();
    return uint32_t(b_[at]) | (uint32_t(b_[at + 1]) << 8) | (uint32_t(b_[at + 2]) << 16) |
           (uint32_t(b_[at + 3]) << 24);
  }
  int16_t i16(size_t at) { return int16_t(u16(at)); }
  int32_t i32(size_t at) { return int32_t(u32(at)); }
  std::span<const uint8_t> bytes(size_t at, size_t n) {
    if (!fits(at, n)) {
      ok_ = false;
      return {};
    }
    return b_.subspan(at, n);
  }

 private:
  template <typename T>
  T fail() {
    ok_ = false;
    return T{};
  }
  std::span<const uint8_t> b_;
  bool ok_ = true;
};

}  // namespace vq::platform
