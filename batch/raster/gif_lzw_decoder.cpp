/*
 * Turns the LZW data of one GIF image into rows of palette indices. The byte reader feeds
 * sub-blocks to the code reader, decode expands each code into pixels through a table it rebuilds
 * as it goes, and the row cursor places each full row in the image. Data that ends early is no
 * error: what was decoded stays and a started row is filled up.
 */
#include "batch/raster/gif_lzw_decoder.h"

#include <algorithm>
#include <cstring>

#include "batch/raster/CRasterImage.h"

uint8_t gif_byte_reader::read_byte() {
  if (position_ >= filled_) {
    // A real data byte may also be 0xFF, so callers tell the end by exhausted(), not by the value.
    if (exhausted_) return 0xFF;
    filled_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
    position_ = 0;
    if (filled_ == 0) {
      exhausted_ = true;
      return 0xFF;
    }
  }
  return buffer_[position_++];
}

bool gif_byte_reader::read(uint8_t* to, size_t n) {
  for (size_t i = 0; i < n; ++i) to[i] = read_byte();
  return !exhausted_;
}

void gif_byte_reader::skip(size_t n) {
  for (size_t i = 0; i < n && !exhausted_; ++i) read_byte();
}

gif_row_cursor::gif_row_cursor(CRasterImage& image, bool interlaced) : image_(image), interlaced_(interlaced) {}

bool gif_row_cursor::put_row(const uint8_t* pixels) {
  static constexpr int32_t k_start[4] = {0, 4, 2, 1};
  static constexpr int32_t k_step[4] = {8, 8, 4, 2};
  const int32_t height = image_.GetHeight();
  if (row_ >= height || pass_ >= 4) return false;
  std::memcpy(image_.GetRow(height - 1 - row_), pixels, size_t(image_.GetWidth()));
  if (!interlaced_) {
    ++row_;
    return true;
  }
  // For an interlaced height of 3 the rows come as 0, 2, 1: pass 1 would start at row 4 and is
  // passed over.
  row_ += k_step[pass_];
  while (row_ >= height && ++pass_ < 4) row_ = k_start[pass_];
  return true;
}

gif_lzw_decoder::gif_lzw_decoder(gif_byte_reader& in, gif_row_cursor& rows, int32_t row_width)
    : in_(in), rows_(rows), row_width_(row_width) {}

int32_t gif_lzw_decoder::next_code() {
  int32_t code = 0;
  for (int32_t got = 0; got < code_width_;) {
    if (bits_left_ == 0) {
      if (block_position_ >= block_count_) {
        if (data_ended_) return -1;
        block_count_ = in_.read_byte();
        block_position_ = 0;
        if (block_count_ == 0 || in_.exhausted()) {
          data_ended_ = true;
          return -1;
        }
        // A block cut off by the end of the file is padded with 0xFF; the next length byte then
        // ends the data.
        in_.read(block_, size_t(block_count_));
      }
      current_byte_ = block_[block_position_++];
      bits_left_ = 8;
    }
    const int32_t take = std::min(bits_left_, code_width_ - got);
    // Codes are packed low bits first and may cross bytes and blocks: at 9 bits, bytes 0x04 and
    // 0x01 give 4 + 256 = 260.
    code |= int32_t((current_byte_ >> (8 - bits_left_)) & ((1 << take) - 1)) << got;
    bits_left_ -= take;
    got += take;
  }
  return code;
}

bool gif_lzw_decoder::emit(uint8_t pixel) {
  row_[size_t(row_fill_++)] = pixel;
  if (row_fill_ < row_width_) return true;
  row_fill_ = 0;
  // The last row still returns true; false comes with the first full row beyond it.
  return rows_.put_row(row_.data());
}

bool gif_lzw_decoder::flush_partial_row() {
  if (row_fill_ == 0) return true;
  std::fill(row_.begin() + row_fill_, row_.end(), 0);
  row_fill_ = 0;
  return rows_.put_row(row_.data());
}

int32_t gif_lzw_decoder::decode() {
  const int32_t size = in_.read_byte();
  if (size < 2 || size > 9) return k_bad_code_size;
  row_.assign(size_t(row_width_) + 1, 0);
  // A size of 2 gives clear 4, end 5, first free slot 6, 3-bit codes and a limit of 8.
  const int32_t clear = 1 << size;
  const int32_t end = clear + 1;
  const int32_t first_free = clear + 2;
  code_width_ = size + 1;
  int32_t limit = 1 << code_width_;
  int32_t next_slot = first_free;
  std::vector<uint8_t> suffix(k_table_size, 0);
  std::vector<uint16_t> prefix(k_table_size, 0);
  std::vector<uint8_t> stack(k_table_size + 1, 0);
  int32_t old_code = 0;
  uint8_t first_char = 0;

  for (int32_t c = next_code(); c >= 0 && c != end; c = next_code()) {
    if (c == clear) {
      code_width_ = size + 1;
      next_slot = first_free;
      limit = 1 << code_width_;
      // Repeated clears are swallowed. The code after them stands for one pixel and adds no table
      // entry, as no string precedes it.
      do c = next_code();
      while (c == clear);
      if (c < 0 || c == end) break;
      if (c >= next_slot) c = 0;
      old_code = c;
      first_char = uint8_t(c);
      if (!emit(uint8_t(c))) return k_done;
      continue;
    }
    int32_t code = c;
    size_t sp = 0;
    // A code equal to the next free slot names the string now being defined: the previous string
    // plus its own first character, which is stacked first to come out last.
    if (code >= next_slot) {
      if (code > next_slot) ++bad_codes_;
      code = old_code;
      stack[sp++] = first_char;
    }
    // A string's characters come out last first; chains only point to older slots.
    while (code >= first_free && sp < k_table_size) {
      stack[sp++] = suffix[size_t(code)];
      code = prefix[size_t(code)];
    }
    stack[sp++] = uint8_t(code);
    // Once all 4096 slots are taken, nothing is added and decoding goes on with the table as it
    // stands until a clear.
    if (next_slot < limit) {
      first_char = uint8_t(code);
      suffix[size_t(next_slot)] = first_char;
      prefix[size_t(next_slot)] = uint16_t(old_code);
      ++next_slot;
      old_code = c;
    }
    // Filling slot 7 moves next_slot to 8, so the next code is read with 4 bits.
    if (next_slot >= limit && code_width_ < k_max_bits) {
      limit <<= 1;
      ++code_width_;
    }
    while (sp > 0)
      if (!emit(stack[--sp])) return k_done;
  }
  flush_partial_row();
  return k_done;
}
