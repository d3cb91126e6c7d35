#pragma once
// An index over a table's texts for "which rows' texts begin this text here":
// the first row (in table order) whose text stands at a position and that a
// caller's test accepts, as a walk over the rows in order would find it. The
// texts are kept as a tree of their bytes, so that a look-up walks the text
// once, however many lengths the texts have.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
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
  // One byte further along the texts: the next nodes by their byte (sorted,
  // in `bytes_` and `targets_`), and the rows whose text ends here, in table
  // order (in `rows_`).
  struct node {
    uint32_t first_edge = 0;
    uint32_t edge_count = 0;
    uint32_t first_row = 0;
    uint32_t row_count = 0;
  };
  // The node after `from` by `byte`; 0 (the root, never a target) when none.
  uint32_t next(uint32_t from, unsigned char byte) const;

  std::vector<node> nodes_;
  std::vector<unsigned char> bytes_;
  std::vector<uint32_t> targets_;
  std::vector<uint32_t> rows_;
};
