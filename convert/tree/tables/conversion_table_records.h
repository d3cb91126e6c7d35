#pragma once
// Record layouts of the converter's lookup tables (conversion_table_data.h).
// Text fields are "?" where a notation has no form for the entry.
#include <cstdint>

struct conversion_symbol_record {
  int32_t number;          // native symbol number
  const char* glyph;       // glyph name in the symbol fonts
  int32_t code_point;      // 0 when none
  int32_t primary;         // 1 on the row reverse look-ups prefer
  int32_t entity_flag;     // 1 named entity, 2 write the code point numerically
  const char* entity;      // without "&" and ";", or "#x" + hex code point
  const char* latex;
  uint32_t latex_packages;  // package bits the LaTeX text needs (0 plain LaTeX)
  uint8_t mtef3_typeface;   // 255 none
  uint8_t mtef3_char;       // 255 none
  uint8_t mtef5_typeface;   // 255 none
  uint16_t mtef5_char;      // 0xFF none
  const char* asciimath;
  const char* speech;
  const char* query;
};

// Rows keyed by a value (stretchy glyph subtype, accent code) or a code point.
struct entity_record {
  int32_t key;
  int32_t code_point;  // 0 none
  int32_t primary;
  int32_t entity_flag;
  const char* entity;
};

// A code point that stands for a value from a creator version on.
struct code_point_record {
  int32_t value;
  int32_t code_point;  // 0 none
  int32_t min_windows;
  int32_t min_mac;
};

struct integral_record {
  int32_t kind;  // 0 plain, 1 contour, 43 clockwise, 44 anticlockwise
  int32_t count;
  int32_t flag;
  int32_t code_point;
  int32_t min_windows;
  int32_t min_mac;
  const char* latex;
  const char* latex_alternative;
  const char* asciimath;
};

struct big_operator_record {
  int32_t number;
  int32_t code_point;
  int32_t min_windows;
  int32_t min_mac;
  const char* latex;
  const char* asciimath;
};

struct special_char_record {
  int32_t code_point;
  const char* text;
};

struct operator_char_record {
  int32_t number;
  const char* text;
};

struct extended_char_record {
  uint16_t code_point;
  int32_t entity_flag;
  const char* entity;
  const char* latex;
  uint32_t latex_packages;
  uint8_t mtef3_typeface;  // 0xFF none
  uint8_t mtef3_char;      // 0xFF none
  uint8_t windows_byte;    // Windows-1252 byte, 0 none
  uint8_t mac_byte;        // Mac OS Roman byte, 0 none
  const char* asciimath;
};

struct letter_record {
  int32_t code_point;   // Unicode
  int32_t native_code;  // the symbol fonts' code (private use or letter-like)
  const char* entity;
  int32_t entity_flag;
};

struct space_record {
  int32_t kind;
  const char* mathml_width;
  const char* latex;
  const char* latex_mediawiki;
  int32_t asciimath_blanks;
  int32_t min_windows;
  int32_t min_mac;
};

struct space_width_record {
  int32_t kind;
  double width;
  int32_t min_windows;
  int32_t min_mac;
};

// Minimum version that no creator reaches: the row is for the other platform only.
inline constexpr int32_t k_never = 65535;
