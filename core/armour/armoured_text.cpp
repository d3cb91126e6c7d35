#include "core/armour/armoured_text.h"

#include <optional>
#include <vector>

#include "core/armour/six_bit_digits.h"
#include "core/base/compressed_block.h"
#include "core/base/input_refusal.h"
#include "core/base/native_text_bound.h"
#include "core/native/native_format.h"

namespace {

constexpr char k_frame_start[] = "VQF.";
constexpr char k_frame_end[] = ".vqf";
constexpr std::int32_t k_frame_length = 4;

char unarmour_char(char c) {
  for (const auto& s : k_digit_substitutions) {
    if (s.stand_in == c) return s.digit;
  }
  return c;
}

bool is_skipped_in_armour(char c) {
  return c == '\t' || c == '\n' || c == '\r' || c == ' ' || c == '%';
}

bool starts_with_frame(const char* text, std::int32_t length) {
  return length >= k_frame_length && std::string_view(text, k_frame_length) == k_frame_start;
}

}  // namespace

std::int32_t six_bit_length(std::int32_t count) {
  if (count <= 0) return 0;
  const std::int32_t rest = count % 3;
  return 4 * (count / 3) + (rest == 0 ? 0 : rest + 1);
}

std::int32_t pack_six_bit(const std::uint8_t* data, char* out, std::int32_t count) {
  if (data == nullptr || out == nullptr || count <= 0) return 0;
  return pack_digits(data, out, count, digit_set::plain);
}

std::int32_t encode_armoured_text(const std::uint8_t* data, char* out, std::int32_t count) {
  if (data == nullptr || out == nullptr || count < 0) return 0;
  std::int32_t n = 0;
  for (char c : std::string_view(k_frame_start)) out[n++] = c;
  n += pack_digits(data, out + n, count, digit_set::armoured);
  for (char c : std::string_view(k_frame_end)) out[n++] = c;
  out[n] = '\0';
  return n;
}

std::int32_t decoded_capacity(std::int32_t length) {
  if (length <= 0) return 1;
  return 3 * (length / 4) + 3;
}

std::int32_t decode_armoured_text(const char* text, std::uint8_t* out, std::int32_t length) {
  if (text == nullptr || out == nullptr || length < 0) return 0;
  std::vector<std::uint8_t> values;
  values.reserve(std::size_t(length));
  if (!starts_with_frame(text, length)) {
    for (std::int32_t i = 0; i < length; ++i) values.push_back(std::uint8_t(text[i]));
  } else {
    for (std::int32_t i = k_frame_length; i < length; ++i) {
      if (is_skipped_in_armour(text[i])) continue;
      values.push_back(std::uint8_t(unarmour_char(text[i])));
    }
    const std::size_t n = values.size();
    if (n >= k_frame_length &&
        std::string_view(reinterpret_cast<const char*>(values.data()) + n - k_frame_length,
                         k_frame_length) == k_frame_end) {
      values.resize(n - k_frame_length);
    }
  }
  for (auto& v : values) v = std::uint8_t(v - k_digit_zero);

  std::int32_t n = 0;
  const std::size_t count = values.size();
  std::size_t i = 0;
  for (; i + 4 <= count; i += 4) {
    const std::uint8_t d0 = values[i], d1 = values[i + 1], d2 = values[i + 2], d3 = values[i + 3];
    out[n++] = std::uint8_t((d0 << 2) | ((d1 >> 4) & 3));
    out[n++] = std::uint8_t((d1 << 4) | ((d2 >> 2) & 15));
    out[n++] = std::uint8_t((d2 << 6) | (d3 & 63));
  }
  const std::size_t rest = count - i;
  if (rest >= 2) out[n++] = std::uint8_t((values[i] << 2) | ((values[i + 1] >> 4) & 3));
  if (rest == 3) out[n++] = std::uint8_t((values[i + 1] << 4) | ((values[i + 2] >> 2) & 15));
  out[n] = 0;
  return n;
}

std::string pack_six_bit(std::string_view bytes) {
  std::string out(std::size_t(six_bit_length(std::int32_t(bytes.size()))), '\0');
  pack_six_bit(reinterpret_cast<const std::uint8_t*>(bytes.data()), out.data(),
               std::int32_t(bytes.size()));
  return out;
}

std::string encode_armoured_text(std::string_view bytes) {
  const auto count = std::int32_t(bytes.size());
  std::string out(std::size_t(six_bit_length(count) + 2 * k_frame_length + 1), '\0');
  const std::int32_t n =
      encode_armoured_text(reinterpret_cast<const std::uint8_t*>(bytes.data()), out.data(), count);
  out.resize(std::size_t(n));
  return out;
}

std::string decode_armoured_text(std::string_view text) {
  const auto length = std::int32_t(text.size());
  std::string out(std::size_t(decoded_capacity(length)), '\0');
  const std::int32_t n =
      decode_armoured_text(text.data(), reinterpret_cast<std::uint8_t*>(out.data()), length);
  out.resize(std::size_t(n));
  return out;
}

namespace {

// Characters of armoured text that hold a block's head (its magic and length
// field) with room for the frame, blanks and line marks between the digits.
constexpr std::size_t k_head_text = 256;

// A block whose text would be longer than any equation within the node budget
// needs is refused before anything is unpacked, as too large. A head too short
// to tell passes.
bool fits_native_text_bound(std::string_view block) {
  const std::optional<std::uint32_t> claim = compressed_block_claim(block.data(), std::uint32_t(block.size()));
  if (!claim || *claim <= k_max_native_text) return true;
  note_input_refusal(input_refusal::too_large);
  return false;
}

// Longer than any document's information and settings.
constexpr std::uint32_t k_kept_head = 64 * 1024;

// The length of a native text's head. A document's equations share theirs, so
// the last head found is tried first: the text starts with it and the keyword
// follows. No keyword starts inside such a head, as none can overlap another.
// The head's length only spares work: the block is the same for any.
std::uint32_t head_length(std::string_view native_text) {
  thread_local std::string last;
  if (!last.empty() && native_text.starts_with(last) &&
      native_text.substr(last.size()).starts_with(native_token::content)) {
    return std::uint32_t(last.size());
  }
  const std::uint32_t n = native_head_length(native_text);
  if (n <= k_kept_head) {
    last.assign(native_text.substr(0, n));
  } else {
    last.clear();
  }
  return n;
}

// Writes the digits of a block's `count` bytes and returns their number.
using digit_writer = std::int32_t (*)(const std::uint8_t* data, char* out, std::int32_t count);

// Room for this thread's blocks, which are wanted only until their digits are
// written; one grown past this for a long text is let go after it.
thread_local std::vector<std::uint8_t> t_block_room;
constexpr std::size_t k_kept_block_room = 256 * 1024;

// A native text's block written into `out` by `write`, which needs room for the
// block's digits and `frame` characters more.
bool write_native_text(std::string_view native_text, std::string& out, std::int32_t frame, digit_writer write) {
  std::vector<std::uint8_t>& room = t_block_room;
  const std::int32_t count =
      native_text.size() > k_block_max_text
          ? 0
          : compress_block_into(native_text.data(), std::int32_t(native_text.size()), room,
                                head_length(native_text));
  if (count > 0) {
    out.resize(std::size_t(six_bit_length(count) + frame));
    out.resize(std::size_t(write(room.data(), out.data(), count)));
  } else {
    out.clear();
  }
  if (room.size() > k_kept_block_room) std::vector<std::uint8_t>().swap(room);
  return count > 0;
}

}  // namespace

block_ptr compress_native_text(std::string_view native_text, std::int32_t& length) {
  length = 0;
  if (native_text.size() > k_block_max_text) return nullptr;
  return block_ptr(
      compress_block(native_text.data(), std::int32_t(native_text.size()), length, native_head_length(native_text)));
}

bool armour_native_text(std::string_view native_text, std::string& out) {
  // The frame at each end and the terminator.
  return write_native_text(native_text, out, 2 * k_frame_length + 1, encode_armoured_text);
}

bool pack_native_text(std::string_view native_text, std::string& out) {
  return write_native_text(native_text, out, 0, pack_six_bit);
}

bool unarmour_native_text(std::string_view text, std::string& out) {
  out.clear();
  // The block's head says how long its text is: a text too long for any equation
  // is refused before the rest is decoded or anything unpacked.
  if (!fits_native_text_bound(decode_armoured_text(text.substr(0, k_head_text)))) return false;
  const std::string block = decode_armoured_text(text);
  std::int32_t length_field = 0;
  if (!fits_native_text_bound(block)) return false;
  block_ptr holder(uncompress_block(block.data(), std::uint32_t(block.size()), length_field, k_max_native_text));
  if (!holder || length_field < 10) return false;
  out.assign(reinterpret_cast<const char*>(holder->data), std::size_t(length_field - 10));
  return true;
}
