#pragma once
// The GIF compressor: variable-width LZW codes (up to 12 bits) found through a
// 5003-slot open-addressing hash, packed least significant bit first into data
// sub-blocks of at most 254 bytes.
#include <cstdint>
#include <vector>

class CRasterImage;

// The pixels of an image of up to 8 bits in GIF order: from the picture's top
// row down, each row left to right.
class gif_pixel_cursor {
 public:
  explicit gif_pixel_cursor(const CRasterImage& image);
  // The next palette index, or -1 after the last pixel.
  int32_t next_pixel();

 private:
  void advance_pixel();

  const CRasterImage& image_;
  int32_t x_ = 0;
  int32_t row_ = 0;  // counted from the picture's top
  int64_t left_ = 0;
};

class gif_lzw_encoder {
 public:
  static constexpr int32_t k_max_bits = 12;
  static constexpr int32_t k_max_code = 1 << k_max_bits;  // 4096
  static constexpr int32_t k_hash_size = 5003;

  // Data sub-blocks go to `out`, after whatever it holds.
  explicit gif_lzw_encoder(std::vector<uint8_t>& out);

  // Compresses every pixel with the initial code size (the image's bits per
  // pixel, at least 2), ending with the end code and the last sub-block.
  void encode(int32_t initial_code_size, gif_pixel_cursor& pixels);

 private:
  void output_code(int32_t code);
  void clear_table();
  void clear_hash();
  void packet_reset();
  void packet_add(uint8_t byte);
  void packet_flush();
  int32_t max_code_of(int32_t bits) const;

  std::vector<uint8_t>& out_;
  int32_t init_bits_ = 0;
  int32_t n_bits_ = 0;
  int32_t max_code_ = 0;
  int32_t clear_code_ = 0;
  int32_t end_code_ = 0;
  int32_t free_code_ = 0;
  bool clear_flag_ = false;
  uint32_t accumulator_ = 0;
  int32_t pending_bits_ = 0;
  uint8_t packet_[256] = {};
  int32_t packet_count_ = 0;
  std::vector<int32_t> hash_keys_;
  std::vector<uint16_t> hash_codes_;
};
