#pragma once
// Looks a keyword up in a fixed table of rows without comparing it with each
// row: masks by length and by each of the first three bytes narrow the rows
// down to (nearly always) one, and settle those bytes, so that only the
// bytes after them are then compared. The readers do this for every element
// and every setting line.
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
  // `rows` must outlive the index (a table of constants). Keywords are ASCII:
  // a row with another byte in its first three would not compile.
  consteval explicit keyword_index(const Row (&rows)[N]) : rows_(rows) {
    for (size_t i = 0; i < N; ++i) {
      const std::string_view k = rows[i].keyword;
      const uint32_t bit = uint32_t{1} << i;
      by_size_[size_slot(k.size())] |= bit;
      for (size_t b = 0; b < settled; ++b) {
        if (b < k.size() && static_cast<uint8_t>(k[b]) >= no_byte) throw "keyword_index: not an ASCII keyword";
        by_byte_[b][byte_slot(k, b)] |= bit;
      }
    }
  }

  // The row whose keyword is `keyword`, or null.
  const Row* find(std::string_view keyword) const {
    uint32_t candidates = by_size_[size_slot(keyword.size())];
    for (size_t b = 0; b < settled; ++b) candidates &= by_byte_[b][byte_slot(keyword, b)];
    for (; candidates != 0; candidates &= candidates - 1) {
      const Row& row = rows_[std::countr_zero(candidates)];
      // The length and the first bytes agree: the masks have settled them.
      if (row.keyword.size() <= settled || same_keyword(row.keyword.substr(settled), keyword.substr(settled)))
        return &row;
    }
    return nullptr;
  }

 private:
  static constexpr size_t settled = 3;  // leading bytes the masks settle
  static constexpr size_t sizes = 16;  // longer keywords share the last slot
  static constexpr size_t no_byte = 128;  // past the end, or not ASCII
  static constexpr size_t size_slot(size_t size) { return std::min(size, sizes - 1); }
  static constexpr size_t byte_slot(std::string_view k, size_t i) {
    return i < k.size() && static_cast<uint8_t>(k[i]) < no_byte ? static_cast<uint8_t>(k[i]) : no_byte;
  }

  const Row* rows_;
  std::array<uint32_t, sizes> by_size_{};
  std::array<std::array<uint32_t, no_byte + 1>, settled> by_byte_{};
};
