#include "convert/tree/tables/text_prefix_index.h"

#include <algorithm>

text_prefix_index::text_prefix_index(const std::vector<std::string_view>& texts) {
  for (size_t i = 0; i < texts.size(); ++i) {
    if (texts[i].empty()) continue;
    rows_[texts[i]].push_back(static_cast<uint32_t>(i));
    lengths_.push_back(texts[i].size());
  }
  std::sort(lengths_.begin(), lengths_.end());
  lengths_.erase(std::unique(lengths_.begin(), lengths_.end()), lengths_.end());
}

size_t text_prefix_index::find(std::string_view text) const {
  const auto it = rows_.find(text);
  return it == rows_.end() ? npos : it->second.front();
}

size_t text_prefix_index::first_at(std::string_view text, size_t position,
                                   const std::function<bool(size_t)>& accept) const {
  if (position > text.size()) return npos;
  const std::string_view rest = text.substr(position);
  size_t best = npos;
  for (size_t length : lengths_) {
    if (length > rest.size()) break;
    const auto it = rows_.find(rest.substr(0, length));
    if (it == rows_.end()) continue;
    // Rows of one text differ only in what `accept` says of them.
    for (uint32_t row : it->second) {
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
  const std::string_view rest = text.substr(position);
  for (auto length = lengths_.rbegin(); length != lengths_.rend(); ++length) {
    if (*length > rest.size()) continue;
    const auto it = rows_.find(rest.substr(0, *length));
    if (it != rows_.end()) return it->second.front();
  }
  return npos;
}
