/*
 * Gives the host string its number parsing, counting, trimming and stream transfer. The text is
 * handled as bytes, and only CharCount looks at the UTF-8 structure. GetAsNumber builds on
 * GetAsDouble, and ReadWrite lets the stream's mode choose the direction.
 */
#include "plugin/host/PMString.h"

#include <charconv>
#include <cstring>

#include "plugin/host/IPMStream.h"

namespace {

constexpr std::int32_t k_max_stream_string = 1 << 20;  // a string longer than this in a stream is damage

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::size_t PMString::GetCString(char* out, std::size_t n) const {
  if (out == nullptr || n == 0) return 0;
  const std::size_t count = text_.size() < n - 1 ? text_.size() : n - 1;
  std::memcpy(out, text_.data(), count);
  out[count] = '\0';
  return count;
}

double PMString::GetAsDouble() const {
  std::size_t b = 0, e = text_.size();
  while (b < e && is_blank(text_[b])) ++b;
  while (e > b && is_blank(text_[e - 1])) --e;
  // from_chars takes a minus sign but no plus, so a leading plus is skipped here.
  if (b < e && text_[b] == '+') ++b;
  double value = 0;
  const char* first = text_.data() + b;
  const char* last = text_.data() + e;
  const auto [end, ec] = std::from_chars(first, last, value);
  // The parse must use up the text: "12pt" gives 0, not 12.
  if (ec != std::errc() || end != last || first == last) return 0;
  return value;
}

std::int32_t PMString::GetAsNumber() const {
  const double v = GetAsDouble();
  // Clamped first because casting an out-of-range double is undefined; within range the fraction
  // is dropped, so "-2.7" gives -2.
  if (v >= 2147483647.0) return 2147483647;
  if (v <= -2147483648.0) return -2147483647 - 1;
  return static_cast<std::int32_t>(v);
}

std::int32_t PMString::CharCount() const {
  std::int32_t n = 0;
  for (const char c : text_) {
    // UTF-8 continuation bytes look like 10xxxxxx and are skipped: C3 A9 is two bytes but one
    // character.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  }
  return n;
}

void PMString::StripWhiteSpace() {
  std::size_t b = 0, e = text_.size();
  while (b < e && is_blank(text_[b])) ++b;
  while (e > b && is_blank(text_[e - 1])) --e;
  text_ = text_.substr(b, e - b);
}

void PMString::ReadWrite(IPMStream* stream) {
  if (stream == nullptr) return;
  if (stream->IsWriting()) {
    std::int32_t n = static_cast<std::int32_t>(text_.size());
    stream->XferInt32(n);
    stream->XferBytes(reinterpret_cast<std::uint8_t*>(text_.data()), n);
    return;
  }
  std::int32_t n = 0;
  stream->XferInt32(n);
  // The count is checked before it sizes the buffer.
  if (stream->GetStreamState() != kStreamGood || n < 0 || n > k_max_stream_string) return;
  std::string bytes(static_cast<std::size_t>(n), '\0');
  // Reading into a local buffer keeps the old text when the data is short.
  if (stream->XferBytes(reinterpret_cast<std::uint8_t*>(bytes.data()), n) != n) return;
  text_ = std::move(bytes);
}
