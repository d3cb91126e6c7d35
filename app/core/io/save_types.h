#pragma once
// The sixteen kinds of file a document is saved as, numbered as the Save As filters
// (the number is the document's save type), and how a path names its kind.
#include <cstdint>
#include <optional>
#include <string_view>

enum class save_type : std::int32_t {
  none = 0,  // not chosen yet: the path's extension decides
  native = 1,
  wmf = 2,
  eps = 3,
  pdf = 4,
  bmp = 5,
  jpeg = 6,
  gif = 7,
  png = 8,
  svg = 9,
  mathml = 10,
  ams_latex = 11,
  latex = 12,
  plain_tex = 13,
  mediawiki = 14,
  asciimath = 15,
  speech = 16,
};

inline constexpr std::int32_t k_save_type_count = 16;

struct save_type_info {
  save_type type;
  std::string_view filter_name;  // as the Save As dialog lists it
  std::string_view patterns;     // "*.vqf;*.vqc"
  std::string_view extension;    // appended to a name without one (".vqf")
};

// The MathML filter lists ".html" first only when MathML is written with its HTML
// header and not as the bare math block for Word; otherwise ".xml" first.
bool mathml_filter_lists_html_first();

// The row of a type 1..16 (the MathML row follows the rule above); nothing otherwise.
std::optional<save_type_info> get_save_type_info(save_type type);
// Type 1..16 as a save_type; nothing otherwise.
std::optional<save_type> save_type_from_index(std::int32_t index);

// The final extension of a path's file name, lower-cased, with its dot (".png"); empty
// when the name has none. Folder names never count.
std::string final_extension(std::string_view path);

// The save type a path's final extension names (".tex", ".latex", ".lat" give AMS LaTeX,
// ".txt" AsciiMath); nothing for any other extension.
std::optional<save_type> save_type_of_path(std::string_view path);

// Whether a chosen file name has an extension of its own: a dot 4 to 8 places from the
// end of the name (extensions of 3 to 7 characters), never in a folder name.
bool name_has_extension(std::string_view path);
