/*
 * Appends numbers, strings and names in forms that PostScript reads unambiguously. Numbers go
 * through std::to_chars, which ignores the locale, and list values each end with a blank so that
 * an operator can follow. Bytes are classed as unsigned, so those from 128 up are not mistaken for
 * negative ones.
 */
#include "export/eps/eps_text_format.h"

#include <charconv>
#include <cmath>

void append_fixed3(std::string& out, double value) {
  // Infinities and NaN have no PostScript number form, so they become "0.000".
  if (!std::isfinite(value)) value = 0.0;
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 3);
  // A number too long for the buffer appends nothing.
  out.append(buf, r.ec == std::errc() ? r.ptr : buf);
}

void append_numbers(std::string& out, std::initializer_list<double> values) {
  for (double v : values) {
    append_fixed3(out, v);
    out.push_back(' ');
  }
}

void append_points(std::string& out, std::initializer_list<double> layout_values) {
  for (double v : layout_values) {
    append_pt(out, v);
    out.push_back(' ');
  }
}

std::string format_color_number(double value) { return format_number(static_cast<float>(value), 3, false); }

void append_octal_char(std::string& out, uint32_t code) {
  out.push_back('\\');
  // Always three digits, so a digit that follows cannot join the escape: 65 gives 1, 0, 1.
  out.push_back(static_cast<char>('0' + ((code >> 6) & 7)));
  out.push_back(static_cast<char>('0' + ((code >> 3) & 7)));
  out.push_back(static_cast<char>('0' + (code & 7)));
}

void append_ps_string_body(std::string& out, std::string_view bytes) {
  for (char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '\\' || c == '(' || c == ')') {
      out.push_back('\\');
      out.push_back(ch);
    } else if (c < 32 || c > 126) {
      append_octal_char(out, c);
    } else {
      out.push_back(ch);
    }
  }
}

void append_ps_string(std::string& out, std::string_view bytes) {
  out.push_back('(');
  append_ps_string_body(out, bytes);
  out.push_back(')');
}

std::string ps_name_text(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (char ch : name) {
    const auto c = static_cast<unsigned char>(ch);
    const bool delimiter = c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' ||
                           c == '}' || c == '/' || c == '%';
    // One byte out for each byte in: "A b/c" becomes "A_b_c".
    out.push_back(c <= 32 || c == 127 || delimiter ? '_' : ch);
  }
  return out;
}
