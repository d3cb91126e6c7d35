#pragma once
// Looks a keyword up in a fixed table of rows without comparing it with each
// row: masks by length, second and third byte narrow the rows down to
// (nearly always) one, which alone is then compared. The readers do this for
// every element and every setting line.
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/native/native_lexer.h"

template <class Row, size_t N>
class keyword_index {
  static_assert(N <= 32, "one bit per row");

 public:
  // `rows` must outlive the index (a table of constants).
  consteval explicit keyword_index(const Row (&rows)[N]) : rows_(rows) {
    for (size_t i = 0; i < N; ++i) {
      const std::string_view k = rows[i].keyword;
      const uint32_t bit = uint32_t{1} << i;
      by_size_[size_slot(k.size())] |= bit;
      by_second_[byte_slot(k, 1)] |= bit;
      by_third_[byte_slot(k, 2)] |= bit;
    }
  }

  // The row whose keyword is `keyword`, or null.
  const Row* find(std::string_view keyword) const {
    uint32_t candidates = by_size_[size_slot(keyword.size())] & by_second_[byte_slot(keyword, 1)] &
                          by_third_[byte_slot(keyword, 2)];
    for (; candidates != 0; candidates &= candidates - 1) {
      const Row& row = rows_[std::countr_zero(candidates)];
      if (same_keyword(row.keyword, keyword)) return &row;
    }
    return nullptr;
  }

 private:
  static constexpr size_t sizes = 16;  // longer keywords share the last slot
  static constexpr size_t no_byte = 128;  // past the end, or not ASCII
  static constexpr size_t size_slot(size_t size) { return std::min(size, sizes - 1); }
  static constexpr size_t byte_slot(std::string_view k, size_t i) {
    return i < k.size() && static_cast<uint8_t>(k[i]) < no_byte ? static_cast<uint8_t>(k[i]) : no_byte;
  }

  const Row* rows_;
  std::array<uint32_t, sizes> by_size_{};
  std::array<uint32_t, no_byte + 1> by_second_{};
  std::array<uint32_t, no_byte + 1> by_third_{};
};
