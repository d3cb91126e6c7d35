#pragma once
// Small text and character-set helpers shared by the dialogs, bars and exporters.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The text with every control byte (below 0x20, and 0x7F) as '?': a file name
// that holds a line feed stays on its line of a log.
std::string on_one_line(std::string_view text);
// The names joined with ", ": all of them when there are at most `most`, else
// the first `most` - 1 and " and N more" for the rest, so that a line or a
// message names a few of a list of any length.
std::string names_and_count(const std::vector<std::string>& names, std::size_t most);
// TeX display math: every pair of "$$" delimiters becomes "\[" and "\]", so that
// the LaTeX reader reads what stands between them as one display equation. An
// escaped "\$$" is no delimiter, one after a line break "\\$$" is; a last "$$"
// without its pair stays.
std::string display_dollars_as_brackets(std::string tex);
// Removes leading and trailing blanks (spaces only; tabs stay).
void trim_blanks(std::string& text);
// Compares with ASCII capitals lowered: -1, 0 or 1 by the first differing byte (unsigned).
int compare_text_nocase(std::string_view a, std::string_view b);
// True when the text holds ',', '(' or ')' (colour names may not); false for "".
bool has_list_separator_chars(std::string_view text);
// '0'-'9', 'A'-'F', 'a'-'f' as 0..15; anything else 0.
int hex_digit_value(char c);
// The Mac OS Roman byte of a code point: codes below 128 unchanged, 0 when it has none.
std::uint8_t unicode_to_mac_roman(std::uint32_t code);
// The code point of a Mac OS Roman byte: bytes below 128 unchanged.
std::uint32_t mac_roman_to_unicode(std::uint8_t byte);
// "%4d.%d.%d %02d:%02d" of the process clock's local time: the stamp of generated files.
std::string format_stamp_date();
// Below 0x1000000 the high byte becomes 0xFF; otherwise the high byte is cleared.
std::uint32_t toggle_color_flag(std::uint32_t value);
