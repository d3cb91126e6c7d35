#pragma once
// Scanning helpers of the TeX lexer over the input text. Positions are byte
// indexes; nothing reads past the end of the text.
#include <cstddef>
#include <cstdint>
#include <string>

// Byte at the position, or -1 past the end.
inline int32_t tex_byte_at(const std::string& text, size_t pos) {
  return pos < text.size() ? static_cast<uint8_t>(text[pos]) : -1;
}

inline bool tex_is_letter(int32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool tex_is_digit(int32_t c) { return c >= '0' && c <= '9'; }

// Blanks (space, tab, CR, LF, NUL) and "%" comments up to the line end;
// returns how many bytes they take.
size_t tex_skip_blanks(const std::string& text, size_t pos);
// The backslash at `pos` and the letters after it into `out`; its length, or
// -1 without a backslash or when the letters run to the end of the text. A
// backslash before a non-letter is the one-byte word "\".
int32_t tex_read_control_word(const std::string& text, size_t pos, std::string& out);
// From `open` at `pos` to `close` at brace depth 0, the bytes between into
// `out` (a backslash takes the next byte with it); the bytes taken with both
// delimiters, or 0 without `open` or when the text ends first.
size_t tex_read_delimited(const std::string& text, size_t pos, char open, char close, std::string& out);
// Letters and digits from `pos`.
size_t tex_count_alnum(const std::string& text, size_t pos);
// Bytes up to the next CR or LF.
size_t tex_line_length(const std::string& text, size_t pos);
// A unit after blanks ("pt" 2, "q" 3, "mm" 4, "in" 5, "pc" and "pica" 6),
// its letters consumed; anything else answers 2 and takes nothing.
int32_t tex_read_unit(const std::string& text, size_t& pos);
// After blanks, an optional sign and a decimal number (0 when none), then a
// unit (read and not used).
float tex_read_number(const std::string& text, size_t& pos);
// A "%d" conversion at `pos` (leading white space and a sign allowed); 0
// when there are no digits, limited to the int32 range.
int32_t tex_scan_int(const std::string& text, size_t pos);
