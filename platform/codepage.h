#pragma once
// Code pages of the engine's 8-bit and 16-bit text, by fixed tables and iconv:
// never through the process locale (the GUI toolkit sets it, output must not change).
//
// Single bytes are Windows-1252. The one double-byte code page is CP932 (Shift_JIS as
// Windows has it): its trail bytes 0x40-0xFC include ( ) [ \ ] { }, which the native
// text must escape, so readers and writers are tested against it.
#include <cstdint>
#include <string>
#include <string_view>

namespace vq::platform {

// Codes 128-159 become their Windows-1252 code points; the five undefined positions
// 129, 141, 143, 144 and 157 give 0. Every other code is returned unchanged.
std::uint16_t cp1252_to_unicode(std::uint16_t code);

// Code points that Windows-1252 places at 128-159 give that position; every other
// value (0-127, 160-255 and all the rest) is returned unchanged.
std::uint16_t unicode_to_cp1252(std::uint16_t code_point);

// UTF-8 <-> UTF-16. Malformed input (bad or overlong sequences, surrogates encoded in
// UTF-8, lone surrogates in UTF-16) gives U+FFFD for each bad unit; nothing is dropped
// silently and nothing throws.
std::u16string utf8_to_utf16(std::string_view utf8);
// Whether every byte of the text belongs to a well-formed UTF-8 character (an
// encoded U+FFFD counts as one).
bool is_well_formed_utf8(std::string_view utf8);
// One code point appended to a UTF-8 text.
void append_utf8(std::string& out, char32_t code_point);
std::string utf16_to_utf8(std::u16string_view utf16);

// Windows-1252 bytes <-> UTF-8. Undefined bytes (129, 141, 143, 144, 157) become U+FFFD;
// characters without a Windows-1252 byte become '?'.
std::string cp1252_to_utf8(std::string_view bytes);
std::string utf8_to_cp1252(std::string_view utf8);

// The first `limit` bytes of a UTF-8 text at most, cut before a character that would
// not fit whole (a split character would show as nothing, or as U+FFFD).
std::string_view utf8_prefix(std::string_view utf8, std::size_t limit);

// CP932: lead bytes are 0x81-0x9F and 0xE0-0xFC.
bool is_dbcs_lead_byte(std::uint8_t byte);

// A CP932 code: lead byte in the high byte and trail byte in the low byte for a
// double-byte character, or a single byte (< 0x100). Gives 0 when the code is not a
// character of CP932.
char16_t dbcs_to_unicode(std::uint16_t code);

// The CP932 code of a character (as dbcs_to_unicode takes it), or 0 when CP932 has none.
// U+0000 gives 0 as well.
std::uint16_t unicode_to_dbcs(char16_t ch);

}  // namespace vq::platform
