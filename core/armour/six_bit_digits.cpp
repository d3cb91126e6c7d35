#include "core/armour/six_bit_digits.h"

#include <array>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define VQ_SIX_BIT_VECTOR 1
#endif

namespace {

constexpr char armour_char(char digit) {
  for (const auto& s : k_digit_substitutions) {
    if (s.digit == digit) return s.stand_in;
  }
  return digit;
}

// The 64 digits, plain and armoured: looked up per digit rather than
// substituted after packing (the armour pass was a scan per digit).
using digit_table = std::array<char, 64>;
constexpr digit_table make_digits(bool armoured) {
  digit_table t{};
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char digit = char(k_digit_zero + i);
    t[i] = armoured ? armour_char(digit) : digit;
  }
  return t;
}
constexpr digit_table k_plain_digits = make_digits(false);
constexpr digit_table k_armoured_digits = make_digits(true);

// Two digits for each 12 bits: a group of three bytes is two lookups, not four.
using digit_pair_table = std::array<std::array<char, 2>, 4096>;
constexpr digit_pair_table make_digit_pairs(const digit_table& digit) {
  digit_pair_table t{};
  for (std::size_t i = 0; i < t.size(); ++i) t[i] = {digit[i >> 6], digit[i & 63]};
  return t;
}
constexpr digit_pair_table k_plain_digit_pairs = make_digit_pairs(k_plain_digits);
constexpr digit_pair_table k_armoured_digit_pairs = make_digit_pairs(k_armoured_digits);

std::int32_t pack_groups(const std::uint8_t* data, char* out, std::int32_t count, const digit_table& digit,
                         const digit_pair_table& pairs) {
  std::int32_t n = 0;
  std::int32_t i = 0;
  // Whole groups of three bytes, four digits each.
  for (; i + 3 <= count; i += 3) {
    const std::uint32_t group = std::uint32_t(data[i]) << 16 | std::uint32_t(data[i + 1]) << 8 | data[i + 2];
    std::memcpy(out + n, pairs[group >> 12].data(), 2);
    std::memcpy(out + n + 2, pairs[group & 4095].data(), 2);
    n += 4;
  }
  // One or two bytes left: their digits, the last one padded with zero bits.
  if (i < count) {
    const std::uint32_t group = std::uint32_t(data[i]) << 16 | (i + 1 < count ? std::uint32_t(data[i + 1]) << 8 : 0u);
    out[n++] = digit[group >> 18];
    out[n++] = digit[(group >> 12) & 63];
    if (i + 1 < count) out[n++] = digit[(group >> 6) & 63];
  }
  return n;
}

#ifdef VQ_SIX_BIT_VECTOR

// The vector steps: each 32-bit lane gets the bytes b1 b0 b2 b1 of its group of
// three; the two multiplies shift its four six-bit fields into the lane's four
// bytes, first digit first; 48 is added and the armoured set's four digits
// are moved to their stand-ins. An armour's block is some kilobytes: a step of
// twelve bytes is a tenth of the instructions of four pair lookups.
alignas(16) constexpr std::uint8_t k_spread[16] = {1, 0, 2, 1, 4, 3, 5, 4, 7, 6, 8, 7, 10, 9, 11, 10};
constexpr std::int32_t k_high_fields = 0x0fc0fc00;
constexpr std::int32_t k_high_shift = 0x04000040;
constexpr std::int32_t k_low_fields = 0x003f03f0;
constexpr std::int32_t k_low_shift = 0x01000010;

// Twelve bytes to sixteen digits a step, for as long as sixteen bytes can be
// read; returns the bytes taken (a multiple of 3).
__attribute__((target("ssse3"))) std::int32_t pack_twelves(const std::uint8_t* data, char* out,
                                                            std::int32_t count, bool armoured) {
  const __m128i spread = _mm_load_si128(reinterpret_cast<const __m128i*>(k_spread));
  const std::uint8_t* from = data;
  for (std::int32_t left = count; left >= 16; left -= 12, from += 12, out += 16) {
    const __m128i bytes = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from)), spread);
    const __m128i values =
        _mm_or_si128(_mm_mulhi_epu16(_mm_and_si128(bytes, _mm_set1_epi32(k_high_fields)), _mm_set1_epi32(k_high_shift)),
                     _mm_mullo_epi16(_mm_and_si128(bytes, _mm_set1_epi32(k_low_fields)), _mm_set1_epi32(k_low_shift)));
    __m128i digits = _mm_add_epi8(values, _mm_set1_epi8(char(k_digit_zero)));
    if (armoured) {
      for (const auto& s : k_digit_substitutions) {
        const __m128i hit = _mm_cmpeq_epi8(values, _mm_set1_epi8(char(s.digit - k_digit_zero)));
        digits = _mm_add_epi8(digits, _mm_and_si128(hit, _mm_set1_epi8(char(s.stand_in - s.digit))));
      }
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), digits);
  }
  return std::int32_t(from - data);
}

// The same two steps at once, twelve bytes in each half of the register, for as
// long as twenty-eight bytes can be read; returns the bytes taken.
__attribute__((target("avx2"))) std::int32_t pack_twenty_fours(const std::uint8_t* data, char* out,
                                                               std::int32_t count, bool armoured) {
  const __m256i spread = _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(k_spread)));
  const std::uint8_t* from = data;
  for (std::int32_t left = count; left >= 28; left -= 24, from += 24, out += 32) {
    const __m256i loaded =
        _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from))),
                                _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 12)), 1);
    const __m256i bytes = _mm256_shuffle_epi8(loaded, spread);
    const __m256i values = _mm256_or_si256(
        _mm256_mulhi_epu16(_mm256_and_si256(bytes, _mm256_set1_epi32(k_high_fields)), _mm256_set1_epi32(k_high_shift)),
        _mm256_mullo_epi16(_mm256_and_si256(bytes, _mm256_set1_epi32(k_low_fields)), _mm256_set1_epi32(k_low_shift)));
    __m256i digits = _mm256_add_epi8(values, _mm256_set1_epi8(char(k_digit_zero)));
    if (armoured) {
      for (const auto& s : k_digit_substitutions) {
        const __m256i hit = _mm256_cmpeq_epi8(values, _mm256_set1_epi8(char(s.digit - k_digit_zero)));
        digits = _mm256_add_epi8(digits, _mm256_and_si256(hit, _mm256_set1_epi8(char(s.stand_in - s.digit))));
      }
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), digits);
  }
  return std::int32_t(from - data);
}

// What the processor offers, asked once.
struct vector_support {
  bool byte_shuffle = __builtin_cpu_supports("ssse3");
  bool wide = __builtin_cpu_supports("avx2");
};

const vector_support& vectors() {
  static const vector_support support;
  return support;
}

#endif

}  // namespace

std::int32_t pack_digits(const std::uint8_t* data, char* out, std::int32_t count, digit_set set) {
  const bool armoured = set == digit_set::armoured;
  std::int32_t taken = 0;
#ifdef VQ_SIX_BIT_VECTOR
  // Wide steps first; the narrow ones and the pair lookups take what is left,
  // so that a short block of any length meets each of them.
  if (vectors().wide) taken = pack_twenty_fours(data, out, count, armoured);
  if (vectors().byte_shuffle) taken += pack_twelves(data + taken, out + taken / 3 * 4, count - taken, armoured);
#endif
  return taken / 3 * 4 + pack_groups(data + taken, out + taken / 3 * 4, count - taken,
                                     armoured ? k_armoured_digits : k_plain_digits,
                                     armoured ? k_armoured_digit_pairs : k_plain_digit_pairs);
}
