#pragma once
// A set of named formats, each holding bytes: what a clipboard offers, or
// what a drop delivers. Readers treat every byte as outside data.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vq::platform {

class data_object {
 public:
  virtual ~data_object() = default;
  virtual bool has_format(std::string_view format) const = 0;
  // The bytes of a format; false (and `out` empty) when it is not offered or
  // cannot be read.
  virtual bool get_data(std::string_view format, std::vector<uint8_t>& out) const = 0;
  // The names offered, in the order they were placed.
  virtual std::vector<std::string> formats() const = 0;
};

// The text of a text format: its bytes up to the first zero byte. False when
// the format is not offered.
bool get_text(const data_object& source, std::string_view format, std::string& out);

// The text of a source as UTF-8, with every character it has: the Unicode text
// format when it is offered, else the 8-bit text read as Windows-1252. False
// when the source offers neither.
bool get_unicode_text(const data_object& source, std::string& utf8);

}  // namespace vq::platform
