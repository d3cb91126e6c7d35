/*
 * Compresses palette indices into GIF LZW sub-blocks appended to a byte vector. The pixel cursor
 * supplies indices from the top row down; encode extends the current string while the hash knows
 * it, and otherwise emits its code and enters the longer string. output_code packs the bits and
 * also changes the code width, so it depends on the order in which codes are emitted and table
 * entries added.
 */
#include "batch/raster/gif_lzw_encoder.h"

#include "batch/raster/CRasterImage.h"

namespace {

// 8 minus the doublings that take the table size to 65536 or more: 4.
constexpr int32_t hash_shift() {
  int32_t doublings = 0;
  for (int32_t n = gif_lzw_encoder::k_hash_size; n < 65536; n *= 2) ++doublings;
  return 8 - doublings;
}

// Entry n keeps the low n bits.
constexpr uint32_t k_masks[17] = {0x0000, 0x0001, 0x0003, 0x0007, 0x000F, 0x001F, 0x003F, 0x007F, 0x00FF,
                                  0x01FF, 0x03FF, 0x07FF, 0x0FFF, 0x1FFF, 0x3FFF, 0x7FFF, 0xFFFF};

}  // namespace

gif_pixel_cursor::gif_pixel_cursor(const CRasterImage& image)
    : image_(image), left_(int64_t(image.GetWidth()) * image.GetHeight()) {}

int32_t gif_pixel_cursor::next_pixel() {
  if (left_ <= 0) return -1;
  // The picture's top row is the image's last row.
  const int32_t value = image_.GetPixelIndex(x_, image_.GetHeight() - 1 - row_);
  advance_pixel();
  return value;
}

void gif_pixel_cursor::advance_pixel() {
  --left_;
  if (++x_ == image_.GetWidth()) {
    x_ = 0;
    ++row_;
  }
}

gif_lzw_encoder::gif_lzw_encoder(std::vector<uint8_t>& out)
    : out_(out), hash_keys_(k_hash_size, -1), hash_codes_(k_hash_size, 0) {}

int32_t gif_lzw_encoder::max_code_of(int32_t bits) const { return (1 << bits) - 1; }

void gif_lzw_encoder::encode(int32_t initial_code_size, gif_pixel_cursor& pixels) {
  init_bits_ = initial_code_size + 1;
  n_bits_ = init_bits_;
  // A size of 2 starts with 3-bit codes, a largest code of 7, clear 4, end 5 and first free code
  // 6.
  max_code_ = max_code_of(n_bits_);
  clear_code_ = 1 << initial_code_size;
  end_code_ = clear_code_ + 1;
  free_code_ = clear_code_ + 2;
  clear_flag_ = false;
  accumulator_ = 0;
  pending_bits_ = 0;
  packet_reset();
  clear_hash();
  output_code(clear_code_);

  int32_t ent = pixels.next_pixel();
  if (ent < 0) ent = 0;  // an empty picture still writes one code
  constexpr int32_t shift = hash_shift();
  for (int32_t c = pixels.next_pixel(); c >= 0; c = pixels.next_pixel()) {
    // String codes stay below 4096, so the key is unique to the pair: pixel 2 after string 5 gives
    // 8197. Its first slot is 32 ^ 5 = 37, and no start slot exceeds 4095.
    const int32_t key = (c << k_max_bits) + ent;
    int32_t i = (c << shift) ^ ent;
    bool found = false;
    if (hash_keys_[i] == key) {
      found = true;
    } else if (hash_keys_[i] >= 0) {
      // Double hashing: step back by the displacement until the key or a free slot.
      const int32_t displacement = i == 0 ? 1 : k_hash_size - i;
      // From slot 37 the displacement is 4966, so the probe goes to 74, then 111.
      do {
        i -= displacement;
        if (i < 0) i += k_hash_size;
        if (hash_keys_[i] == key) {
          found = true;
          break;
        }
      } while (hash_keys_[i] > 0);
    }
    if (found) {
      ent = hash_codes_[i];
      continue;
    }
    output_code(ent);
    // The code went out before this entry is added, because output_code picks the next width from
    // free_code_. When the codes run out, the table starts afresh.
    if (free_code_ < k_max_code) {
      hash_codes_[i] = uint16_t(free_code_++);
      hash_keys_[i] = key;
    } else {
      clear_table();
    }
    ent = c;
  }
  output_code(ent);
  output_code(end_code_);
}

void gif_lzw_encoder::output_code(int32_t code) {
  // Fewer than 8 bits wait here between calls, so a 12-bit code fits the 32-bit accumulator with
  // room to spare.
  accumulator_ &= k_masks[pending_bits_];
  accumulator_ = pending_bits_ > 0 ? accumulator_ | (uint32_t(code) << pending_bits_) : uint32_t(code);
  pending_bits_ += n_bits_;
  while (pending_bits_ >= 8) {
    packet_add(uint8_t(accumulator_ & 0xFF));
    accumulator_ >>= 8;
    pending_bits_ -= 8;
  }
  // The width grows once the next code no longer fits, or returns after a clear.
  if (free_code_ > max_code_ || clear_flag_) {
    if (clear_flag_) {
      // The clear code itself has just been packed at the old width; the codes after it use the
      // initial one.
      n_bits_ = init_bits_;
      max_code_ = max_code_of(n_bits_);
      clear_flag_ = false;
    } else {
      ++n_bits_;
      // At 12 bits the bound is 4096, which free_code_ never exceeds, so the width cannot reach
      // 13.
      max_code_ = n_bits_ == k_max_bits ? k_max_code : max_code_of(n_bits_);
    }
  }
  if (code == end_code_) {
    // The last partial byte is padded with zero bits.
    while (pending_bits_ > 0) {
      packet_add(uint8_t(accumulator_ & 0xFF));
      accumulator_ >>= 8;
      pending_bits_ -= 8;
    }
    packet_flush();
  }
}

void gif_lzw_encoder::clear_table() {
  clear_hash();
  free_code_ = clear_code_ + 2;
  // Set before the clear code is emitted, since output_code resets the width in that same call.
  clear_flag_ = true;
  output_code(clear_code_);
}

void gif_lzw_encoder::clear_hash() { std::fill(hash_keys_.begin(), hash_keys_.end(), -1); }

void gif_lzw_encoder::packet_reset() { packet_count_ = 0; }

void gif_lzw_encoder::packet_add(uint8_t byte) {
  packet_[packet_count_++] = byte;
  if (packet_count_ >= 254) packet_flush();
}

void gif_lzw_encoder::packet_flush() {
  // An empty packet is skipped, because a zero length byte would mark the end of the image data.
  if (packet_count_ <= 0) return;
  out_.push_back(uint8_t(packet_count_));
  out_.insert(out_.end(), packet_, packet_ + packet_count_);
  packet_count_ = 0;
}
