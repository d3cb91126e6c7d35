#pragma once
// The string table: numbered texts of the program, kept as data in the files
// under resources/strings/. One entry a line: the decimal id, one blank, then
// the text with the escapes \n, \t, \\ and \" ; lines starting with '#' are
// comments. An id defined twice keeps its first text.
#include <cstdint>
#include <string>
#include <string_view>

// The text of an id, or an empty text when the table has none.
const std::string& load_string(std::int32_t id);

// Reads one table file's text into (id, text) pairs; exposed for the tests.
// Malformed lines are skipped.
template <class Sink>
void parse_string_table(std::string_view text, Sink&& sink);

// Implementation detail of parse_string_table: one line, false when it holds no entry.
bool parse_string_line(std::string_view line, std::int32_t& id, std::string& text);

template <class Sink>
void parse_string_table(std::string_view text, Sink&& sink) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    std::int32_t id = 0;
    std::string value;
    if (parse_string_line(line, id, value)) sink(id, std::move(value));
  }
}
