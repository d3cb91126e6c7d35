#pragma once
// Text pieces of the EPS body: locale-free numbers and PostScript strings and
// names that stay well-formed whatever bytes they hold.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/services/number_text.h"

// "%.3f" of the value, whatever the process locale.
void append_fixed3(std::string& out, double value);
// Layout units to points: value / 32 as "%.3f".
inline void append_pt(std::string& out, double layout_units) { append_fixed3(out, layout_units / 32.0); }
// Each value as "%.3f" followed by a blank.
void append_numbers(std::string& out, std::initializer_list<double> values);
// Layout values as points, each followed by a blank.
void append_points(std::string& out, std::initializer_list<double> layout_values);

// format_number, the shared number format of lengths and colours, is in core/services.
// A colour value with three decimals, trailing zeros and a bare point
// dropped ("0", "1", "0.5"): the number formatting of the colour lines.
std::string format_color_number(double value);

// The bytes as a PostScript string body (without the parentheses): "\",
// "(" and ")" take a backslash, bytes outside 32..126 are three-digit octal.
void append_ps_string_body(std::string& out, std::string_view bytes);
// "(" + body + ")".
void append_ps_string(std::string& out, std::string_view bytes);
// The bytes usable as a PostScript name: delimiters, '%', blanks and control
// bytes become '_' (a name never breaks the line it stands in).
std::string ps_name_text(std::string_view name);

// A character code as a one-character string body ("\101"); codes above 255
// must not come here.
void append_octal_char(std::string& out, uint32_t code);
