#pragma once
// An index over a table's texts for "which rows' texts begin this text here":
// the first row (in table order) whose text stands at a position and that a
// caller's test accepts, as a walk over the rows in order would find it, with
// one hash look-up per distinct text length in place of a compare per row.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class text_prefix_index {
 public:
  static constexpr size_t npos = static_cast<size_t>(-1);

  // `texts[i]` is row i's text; empty texts are never matched.
  explicit text_prefix_index(const std::vector<std::string_view>& texts);

  // The first row whose text equals `text`; npos when none.
  size_t find(std::string_view text) const;

  // The first row whose text begins `text` at `position` and for which
  // `accept(row)` holds; npos when none.
  size_t first_at(std::string_view text, size_t position, const std::function<bool(size_t)>& accept) const;

  // The first row of the longest text that begins `text` at `position`; npos
  // when none.
  size_t longest_at(std::string_view text, size_t position) const;

 private:
  // Each text -> the rows that have it, in table order.
  std::unordered_map<std::string_view, std::vector<uint32_t>> rows_;
  // The lengths the texts have, shortest first.
  std::vector<size_t> lengths_;
};
