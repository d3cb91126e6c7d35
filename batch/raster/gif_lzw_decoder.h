#pragma once
// The GIF decompressor: reads one image's LZW data (code size byte, data
// sub-blocks) into the rows of an 8-bit image, in order or interlaced.
#include <cstdint>
#include <cstdio>
#include <vector>

class CRasterImage;

// Bytes of a file through a 16384-byte read-ahead buffer. Past the end every
// byte reads as 0xFF and the reader counts as exhausted.
class gif_byte_reader {
 public:
  static constexpr size_t k_buffer_size = 16384;
  explicit gif_byte_reader(std::FILE* file) : file_(file), buffer_(k_buffer_size) {}
  uint8_t read_byte();
  // n bytes into `to`; false when the file ended first.
  bool read(uint8_t* to, size_t n);
  void skip(size_t n);
  bool exhausted() const { return exhausted_; }

 private:
  std::FILE* file_;
  std::vector<uint8_t> buffer_;
  size_t position_ = 0;
  size_t filled_ = 0;
  bool exhausted_ = false;
};

// Rows of a picture as the decoder delivers them: top row first, or in the
// four passes of an interlaced picture (rows 0, 4, 2, 1 onwards, steps 8, 8, 4, 2).
class gif_row_cursor {
 public:
  gif_row_cursor(CRasterImage& image, bool interlaced);
  // Copies one picture row; false when the picture holds no further row.
  bool put_row(const uint8_t* pixels);

 private:
  CRasterImage& image_;
  bool interlaced_;
  int32_t row_ = 0;  // picture row, 0 = top
  int32_t pass_ = 0;
};

class gif_lzw_decoder {
 public:
  static constexpr int32_t k_max_bits = 12;
  static constexpr int32_t k_table_size = 1 << k_max_bits;
  // Results of decode().
  static constexpr int32_t k_done = 0;
  static constexpr int32_t k_bad_code_size = -20;
  static constexpr int32_t k_no_memory = -10;

  gif_lzw_decoder(gif_byte_reader& in, gif_row_cursor& rows, int32_t row_width);
  int32_t decode();
  // Codes met above the next free slot.
  int32_t bad_codes() const { return bad_codes_; }

 private:
  // The next code of the current width; -1 when the data sub-blocks end.
  int32_t next_code();
  // Adds one pixel; false once the picture is full.
  bool emit(uint8_t pixel);
  bool flush_partial_row();

  gif_byte_reader& in_;
  gif_row_cursor& rows_;
  int32_t row_width_;
  std::vector<uint8_t> row_;
  int32_t row_fill_ = 0;
  int32_t code_width_ = 0;
  uint8_t block_[256] = {};
  int32_t block_count_ = 0;
  int32_t block_position_ = 0;
  int32_t bits_left_ = 0;  // unread bits of the current byte
  uint8_t current_byte_ = 0;
  bool data_ended_ = false;
  int32_t bad_codes_ = 0;
};
