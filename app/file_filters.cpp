#include "app/file_filters.h"

#include <string_view>

#include "app/core/io/save_types.h"

namespace {

void add(std::string& list, std::string_view description, std::string_view patterns) {
  if (!list.empty()) list += '|';
  list += description;
  list += '|';
  list += patterns;
}

}  // namespace

std::string open_filter_list() {
  static constexpr std::string_view k_rows[][2] = {
      {"Velmorant file (*.vqf)", "*.vqf;*.vqc"},
      {"Velmorant WMF (*.wmf)", "*.wmf"},
      {"Velmorant EPS (*.eps)", "*.eps"},
      {"Velmorant PDF (*.pdf)", "*.pdf"},
      {"BMP file (*.bmp)", "*.bmp"},
      {"JPEG file (*.jpg)", "*.jpg;*.jpeg"},
      {"GIF file (*.gif)", "*.gif"},
      {"PNG file (*.png)", "*.png"},
      {"SVG file (*.svg)", "*.svg"},
  };
  std::string list;
  for (const auto& row : k_rows) add(list, row[0], row[1]);
  if (mathml_filter_lists_html_first()) {
    add(list, "MathML file (*.html, *.htm, *.xml, *.mml, *.mathml)", "*.html;*.htm;*.xml;*.mml;*.mathml");
  } else {
    add(list, "MathML file (*.xml, *.mml, *.mathml, *.html, *.htm)", "*.xml;*.mml;*.mathml;*.html;*.htm");
  }
  add(list, "TeX file (*.tex, *.lat, *.latex, *.txt)", "*.tex;*.lat;*.latex;*.txt");
  add(list, "AsciiMath file (*.txt, *.amath)", "*.txt;*.amath");
  add(list, "Speech Text file (*.mathtxt)", "*.mathtxt");
  add(list, "All Files (*.*)", "*");
  return list;
}

std::string save_filter_list() {
  std::string list;
  for (std::int32_t i = 1; i <= k_save_type_count; ++i) {
    const auto type = save_type_from_index(i);
    const auto info = type ? get_save_type_info(*type) : std::nullopt;
    if (info) add(list, info->filter_name, info->patterns);
  }
  return list;
}
