/*
 * Keeps one process-wide clipboard in a function-local static slot, which is handed a factory for
 * the in-memory one, and converts between text and the raw bytes of a format. Writing appends a
 * zero byte and reading stops at the first one, so text with a zero inside comes back cut: "a\0b"
 * is read as "a".
 */
#include "platform/clipboard/clipboard.h"

#include <cstring>
#include <vector>

#include "platform/clipboard/clipboard_formats.h"
#include "platform/clipboard/memory_clipboard.h"
#include "platform/codepage.h"
#include "platform/service_slot.h"

namespace vq::platform {
namespace {

service_slot<clipboard>& slot() {
  static service_slot<clipboard> s([]() -> std::unique_ptr<clipboard> { return std::make_unique<memory_clipboard>(); });
  return s;
}

}  // namespace

bool get_text(const data_object& source, std::string_view format, std::string& out) {
  out.clear();
  std::vector<uint8_t> bytes;
  if (!source.get_data(format, bytes)) return false;
  // data() of an empty vector may be null, and memchr must not get a null pointer even for length
  // zero.
  const void* zero = bytes.empty() ? nullptr : std::memchr(bytes.data(), 0, bytes.size());
  const size_t n = zero ? static_cast<size_t>(static_cast<const uint8_t*>(zero) - bytes.data()) : bytes.size();
  out.assign(reinterpret_cast<const char*>(bytes.data()), n);
  return true;
}

bool get_unicode_text(const data_object& source, std::string& utf8) {
  // An offered but empty Unicode format counts as success, so the 8-bit text is not tried.
  if (get_text(source, clipboard_format::unicode_text, utf8)) return true;
  std::string bytes;
  if (!get_text(source, clipboard_format::text, bytes)) return false;
  utf8 = cp1252_to_utf8(bytes);
  return true;
}

bool clipboard::set_text(std::string_view format, std::string_view text) {
  std::vector<uint8_t> bytes(text.begin(), text.end());
  bytes.push_back(0);
  return set_data(format, bytes);
}

clipboard& get_clipboard() { return slot().get(); }

clipboard& set_clipboard(std::unique_ptr<clipboard> c) { return slot().set(std::move(c)); }

void reset_clipboard() { slot().reset(); }

}  // namespace vq::platform
