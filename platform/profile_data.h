#pragma once
// The content of a profile: sections of key = value texts, in first-written order,
// with case-insensitive lookup, and its INI text form:
//   [section]
//   key=value
// Names and values may hold any byte: '\' , control bytes, '=', '[', ']', ';' and '#'
// are written as escapes (\\ \n \r \= \[ \] \; \# \xHH).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vq::platform {

class profile_data {
 public:
  std::optional<std::string> get(std::string_view section, std::string_view key) const;
  void set(std::string_view section, std::string_view key, std::string_view value);

  std::string to_ini() const;
  // Reads INI text. Lines it cannot understand (no '=', a key outside any section, an
  // unclosed section header) are skipped and counted; everything else is kept.
  static profile_data from_ini(std::string_view text, std::size_t* bad_lines = nullptr);

  bool empty() const { return sections_.empty(); }

 private:
  struct section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> values;
  };
  section* find_section(std::string_view name);
  const section* find_section(std::string_view name) const;

  std::vector<section> sections_;
};

}  // namespace vq::platform
