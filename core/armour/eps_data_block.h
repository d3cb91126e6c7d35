#pragma once
// The EPS data block: the bare six-bit digits of a compressed block of native text in
// EPS comment lines, so that an exported EPS (and the PDF made from it, which appends
// the same block after its end) opens again as an editable equation:
//
//   %%VQFDataBegin CR
//   %% <100 digits> CR      (one line per 100 digits, the last may be shorter)
//   %%VQFDataEnd CR
#include <cstdint>
#include <string>
#include <string_view>

// Largest text the block reader searches (bytes).
inline constexpr std::int32_t k_eps_data_text_limit = 204800;
// Longer lines are cut to this many characters when read.
inline constexpr std::int32_t k_eps_data_line_limit = 1024;
// Digits per line as written.
inline constexpr std::int32_t k_eps_data_digits_per_line = 100;

inline constexpr std::string_view k_eps_data_begin = "%%VQFDataBegin";
inline constexpr std::string_view k_eps_data_end = "%%VQFDataEnd";

bool is_eps_data_begin_line(std::string_view line);
bool is_eps_data_end_line(std::string_view line);

// Finds the block in the first `size` bytes of `eps` and writes the digits of its lines,
// one after the other, to `out` as a NUL-terminated string (`out` holds size + 1 bytes).
// False for a null pointer, a text of more than k_eps_data_text_limit bytes, or no begin
// line followed by a line break. CR, LF and CR LF line ends read alike. A block whose end
// line is missing holds the lines up to the end of the text.
bool extract_eps_native_data(const char* eps, char* out, std::int32_t size);
bool extract_eps_native_data(std::string_view eps, std::string& out);

// Searches the block in a whole file of any size: the one that begins at the first
// (EPS) or the last (PDF, which appends it after its end) "%%VQFDataBegin" line, so
// neither what comes before nor what follows the block matters. The block itself, from
// its begin line to its end line, is limited to k_eps_data_text_limit bytes.
bool extract_first_native_data(std::string_view file, std::string& out);
bool extract_trailing_native_data(std::string_view file, std::string& out);

// Appends the block for six-bit digits to `out`. Empty digits give the begin line and
// the end line only.
void write_eps_data_block(std::string_view digits, std::string& out);
