#pragma once
// The armoured text: binary data (a compressed block of native text) as printable
// six-bit digits, three bytes to four characters, so that it survives SVG comments,
// PNG text chunks, the clipboard, the host link and EPS comment lines.
//
// A digit is 48 + a six-bit value ('0' .. 'o'); the bits are grouped as Base64 groups
// them, without fill characters: n bytes give 4 * (n / 3) digits plus 0, 2 or 3.
// The armoured form frames the digits with "VQF." and ".vqf" and writes the digits
// '<', '>', '@' and '\' as '(', ')', '*' and '|', which markup and the native text
// treat specially. The EPS data block carries the bare digits.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/compressed_block.h"

// Number of digits that `count` bytes pack into (0 for count <= 0).
std::int32_t six_bit_length(std::int32_t count);

// Writes the digits of `count` bytes to `out` (no terminator) and returns their number.
// `out` must hold six_bit_length(count) characters. 0 for a null pointer.
std::int32_t pack_six_bit(const std::uint8_t* data, char* out, std::int32_t count);

// Writes "VQF." + the digits with the four substitutions + ".vqf" and a NUL; returns the
// length without the NUL (digits + 8). `out` must hold six_bit_length(count) + 9 bytes.
// 0 when `data` or `out` is null or the count is negative.
std::int32_t encode_armoured_text(const std::uint8_t* data, char* out, std::int32_t count);

// Decodes `length` characters of `text`: armoured text (starting "VQF.": blanks, tabs,
// line breaks and '%' are skipped, the substitutions undone and a final ".vqf" dropped)
// or bare digits. Writes the bytes and a NUL after them; returns the byte count. `out`
// must hold decoded_capacity(length) bytes. 0 for a null pointer or a negative length.
// Damaged text decodes to wrong bytes without notice: the compressed block's own
// checks find the damage.
std::int32_t decode_armoured_text(const char* text, std::uint8_t* out, std::int32_t length);

// Bytes that decoding `length` characters may need, terminator included.
std::int32_t decoded_capacity(std::int32_t length);

// String forms of the routines above.
std::string pack_six_bit(std::string_view bytes);
std::string encode_armoured_text(std::string_view bytes);
std::string decode_armoured_text(std::string_view text);

// Native text -> compressed block; the compressor keeps its state after the
// text's head (information and settings), which a document's equations share.
// Null when the text cannot be compressed.
block_ptr compress_native_text(std::string_view native_text, std::int32_t& length);

// Native text -> compressed block -> armoured text ("VQF." ... ".vqf"). False (and `out`
// empty) when the text cannot be compressed.
bool armour_native_text(std::string_view native_text, std::string& out);
// Native text -> compressed block -> bare digits, as the EPS data block holds them.
bool pack_native_text(std::string_view native_text, std::string& out);
// Armoured text or bare digits -> compressed block -> native text. False (and `out`
// empty) when the decoded bytes are not an intact compressed block.
bool unarmour_native_text(std::string_view text, std::string& out);
