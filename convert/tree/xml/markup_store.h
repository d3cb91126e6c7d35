#pragma once
// The items of a markup_document (its nodes, its attributes), indexed from 0
// and never moved once made: chunks of 32, 64, 128, ... items, each allocated
// when the one before is full, so that an index finds its chunk by its bit
// width. Cleared, it keeps its chunks for the next tree.
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

template <class T>
class markup_store {
 public:
  std::int32_t size() const { return size_; }

  T& operator[](std::int32_t index) {
    const place p = locate(index);
    return chunks_[p.chunk][p.offset];
  }
  const T& operator[](std::int32_t index) const {
    const place p = locate(index);
    return chunks_[p.chunk][p.offset];
  }

  // A new item at the end, made of the arguments; its index is size() - 1.
  template <class... Args>
  T& emplace_back(Args&&... args) {
    const place p = locate(size_);
    if (p.chunk == chunks_.size()) {
      chunks_.emplace_back();
      chunks_.back().reserve(k_first << p.chunk);
    }
    ++size_;
    return chunks_[p.chunk].emplace_back(std::forward<Args>(args)...);
  }

  void clear() {
    for (std::vector<T>& chunk : chunks_) chunk.clear();
    size_ = 0;
  }

 private:
  static constexpr std::uint32_t k_first = 32;  // items in the first chunk, a power of two

  struct place {
    size_t chunk;
    size_t offset;
  };
  // Chunk k holds the indices whose value + k_first has bit width k + 6.
  static place locate(std::int32_t index) {
    const std::uint32_t shifted = static_cast<std::uint32_t>(index) + k_first;
    const auto chunk = static_cast<size_t>(std::bit_width(shifted) - std::bit_width(k_first));
    return {chunk, shifted - (k_first << chunk)};
  }

  std::vector<std::vector<T>> chunks_;
  std::int32_t size_ = 0;
};
