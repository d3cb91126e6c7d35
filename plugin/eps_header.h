#pragma once
// The EPS header reader: the bounding box, the baseline offset, the
// show-baseline switch and the EPS data block, from the first lines of an EPS
// that the editor wrote. Every CR and every LF ends a line; only the lines
// before the 101st line end are looked at. PostScript is never interpreted.
#include <cstdint>
#include <string>
#include <string_view>

#include "plugin/host/HostTypes.h"

class IPMStream;

inline constexpr std::int32_t k_eps_line_end_limit = 100;  // counting stops once the count exceeds it
inline constexpr std::size_t k_eps_line_buffer = 1024;     // lines are cut at 1023 characters
inline constexpr std::size_t k_eps_field_limit = 63;

// The number of line ends, at most 101.
std::int32_t count_eps_lines(std::string_view bytes);
// Line n (from the byte after the n-th line end to the next line end or the end),
// cut to `buffer_size` - 1 characters.
std::string get_eps_line(std::string_view bytes, std::int32_t n, std::size_t buffer_size = k_eps_line_buffer);

bool starts_with_bounding_box(std::string_view line);
bool starts_with_baseline(std::string_view line);
bool starts_with_show_baseline(std::string_view line);
bool starts_with_data_begin(std::string_view line);
bool starts_with_data_end(std::string_view line);

// Left = lower-left x, top = lower-left y, right = upper-right x, bottom = upper-right y.
void parse_eps_bounding_box(std::string_view line, PMRect& rect);
double parse_eps_baseline(std::string_view line);
// The character in column 12 of a "/SHOWBSLINE" line: "0" is off, anything else on.
bool parse_eps_show_baseline(std::string_view line);

// Scans EPS bytes: the first bounding box, baseline and show-baseline line each win.
// The rectangle's top and bottom and the baseline start at 0; left, right and the flag
// keep the caller's values until their line is found.
void scan_eps_header(std::string_view bytes, PMRect& rect, float& baseline, bool& show_baseline);
// Whether bytes are an equation's EPS as the editor writes it: PostScript (also the
// PostScript part of a DOS EPS) whose considered lines hold a bounding box and an
// EPS data block. Anything else must never be written into a document's folder.
bool is_equation_eps(std::string_view bytes);
// Reads the whole stream and scans it; false only when the bytes cannot be had.
bool read_eps_header(IPMStream* stream, PMRect& rect, float& baseline, bool& show_baseline);
// The EPS data block's text: the rests of its lines after "%% ", joined. False when
// no opening line is among the considered lines.
bool read_eps_data_block(std::string_view bytes, std::string& out);
