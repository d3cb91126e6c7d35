/*
 * Builds a tree of bytes over a table's texts and answers prefix look-ups by walking it from node
 * 0. The constructor grows the tree in temporary maps, then flattens it into shared arrays in
 * which a node is a range of edges and a range of rows. The look-ups only read those arrays, step
 * by step through next, and differ in the row they keep: the exact text's, the lowest accepted or
 * the deepest.
 */
#include "convert/tree/tables/text_prefix_index.h"

#include <algorithm>
#include <map>

text_prefix_index::text_prefix_index(const std::vector<std::string_view>& texts) {
  // Built with maps, then laid out flat: each node's edges and rows side by side.
  std::vector<std::map<unsigned char, uint32_t>> edges(1);
  std::vector<std::vector<uint32_t>> rows(1);
  for (size_t i = 0; i < texts.size(); ++i) {
    if (texts[i].empty()) continue;
    uint32_t at = 0;
    for (const char c : texts[i]) {
      const auto byte = static_cast<unsigned char>(c);
      auto found = edges[at].find(byte);
      if (found == edges[at].end()) {
        // The size before the push is the new node's number, and both vectors grow together so
        // that it indexes either. For "a" and "ab", node 1 ends "a" and node 2 ends "ab".
        const auto made = static_cast<uint32_t>(edges.size());
        edges[at].emplace(byte, made);
        edges.emplace_back();
        rows.emplace_back();
        at = made;
      } else {
        at = found->second;
      }
    }
    // Rows are visited in ascending order, so the front of each list is the first in table order;
    // the look-ups rely on this.
    rows[at].push_back(static_cast<uint32_t>(i));
  }
  nodes_.resize(edges.size());
  for (size_t n = 0; n < edges.size(); ++n) {
    node& out = nodes_[n];
    out.first_edge = static_cast<uint32_t>(bytes_.size());
    out.edge_count = static_cast<uint32_t>(edges[n].size());
    // The map yields its bytes in ascending unsigned order, which the binary search in next
    // depends on.
    for (const auto& [byte, target] : edges[n]) {
      bytes_.push_back(byte);
      targets_.push_back(target);
    }
    out.first_row = static_cast<uint32_t>(rows_.size());
    out.row_count = static_cast<uint32_t>(rows[n].size());
    rows_.insert(rows_.end(), rows[n].begin(), rows[n].end());
  }
}

uint32_t text_prefix_index::next(uint32_t from, unsigned char byte) const {
  const node& n = nodes_[from];
  const auto begin = bytes_.begin() + n.first_edge;
  const auto end = begin + n.edge_count;
  const auto it = std::lower_bound(begin, end, byte);
  return it != end && *it == byte ? targets_[static_cast<size_t>(it - bytes_.begin())] : 0;
}

size_t text_prefix_index::find(std::string_view text) const {
  if (text.empty()) return npos;
  uint32_t at = 0;
  for (const char c : text) {
    at = next(at, static_cast<unsigned char>(c));
    if (at == 0) return npos;
  }
  return nodes_[at].row_count == 0 ? npos : rows_[nodes_[at].first_row];
}

// With row 0 "a" and row 1 "ab", the text "abc" gives 0 here but 1 from longest_at.
size_t text_prefix_index::first_at(std::string_view text, size_t position,
                                   const std::function<bool(size_t)>& accept) const {
  if (position > text.size()) return npos;
  size_t best = npos;
  uint32_t at = 0;
  // Shorter texts first; rows of one text differ only in what `accept` says of them.
  for (size_t i = position; i < text.size(); ++i) {
    at = next(at, static_cast<unsigned char>(text[i]));
    if (at == 0) break;
    const node& n = nodes_[at];
    for (uint32_t k = 0; k < n.row_count; ++k) {
      const uint32_t row = rows_[n.first_row + k];
      // Rows ascend within a node, so none after this one can beat the best either. While nothing
      // is found, npos is larger than any row.
      if (row >= best) break;
      if (accept(row)) {
        best = row;
        break;
      }
    }
  }
  return best;
}

size_t text_prefix_index::longest_at(std::string_view text, size_t position) const {
  if (position > text.size()) return npos;
  size_t found = npos;
  uint32_t at = 0;
  for (size_t i = position; i < text.size(); ++i) {
    at = next(at, static_cast<unsigned char>(text[i]));
    if (at == 0) break;
    // A deeper node overwrites a shallower one, so the last hit belongs to the longest text.
    if (nodes_[at].row_count > 0) found = rows_[nodes_[at].first_row];
  }
  return found;
}
