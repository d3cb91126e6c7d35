/*
 * Stores formats as name and byte pairs in a vector searched from the front; the clipboard hands
 * its calls on to one such data object. Entries are added in put alone, which overwrites on a
 * matching name, so names stay unique and a search can stop at its first match.
 */
#include "platform/clipboard/memory_clipboard.h"

namespace vq::platform {

bool memory_data_object::has_format(std::string_view format) const {
  for (const auto& e : entries_) {
    if (e.first == format) return true;
  }
  return false;
}

bool memory_data_object::get_data(std::string_view format, std::vector<uint8_t>& out) const {
  out.clear();
  for (const auto& e : entries_) {
    if (e.first == format) {
      out = e.second;
      return true;
    }
  }
  return false;
}

std::vector<std::string> memory_data_object::formats() const {
  std::vector<std::string> names;
  names.reserve(entries_.size());
  for (const auto& e : entries_) names.push_back(e.first);
  return names;
}

void memory_data_object::put(std::string_view format, std::span<const uint8_t> bytes) {
  for (auto& e : entries_) {
    if (e.first == format) {
      // Overwriting in place keeps the format's position: placing A, B and then A again leaves
      // formats() as A, B.
      e.second.assign(bytes.begin(), bytes.end());
      return;
    }
  }
  entries_.emplace_back(std::string(format), std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

void memory_data_object::put_text(std::string_view format, std::string_view text) {
  std::vector<uint8_t> bytes(text.begin(), text.end());
  bytes.push_back(0);
  put(format, bytes);
}

bool memory_clipboard::clear() {
  content_.remove_all();
  // Counts a clear of an already empty clipboard too.
  ++clears_;
  return true;
}

bool memory_clipboard::set_data(std::string_view format, std::span<const uint8_t> bytes) {
  content_.put(format, bytes);
  return true;
}

}  // namespace vq::platform
