/*
 * Answers questions about save types from two constant tables: one gives each type its dialog row,
 * the other leads from an extension to a type. Callers that have a path go through
 * final_extension, whose lower-cased result is the key into the extension table; callers that have
 * a number go through save_type_from_index and then get_save_type_info. Nothing is stored between
 * calls. The MathML row alone varies, because it is picked from the import/export options at the
 * moment of the call.
 */
#include "app/core/io/save_types.h"

#include <string>

#include "core/services/import_export_options.h"

namespace {

// clang-format off
constexpr save_type_info k_types[] = {
    {save_type::native,    "Velmorant file (*.vqf)",                  "*.vqf;*.vqc",                 ".vqf"},
    {save_type::wmf,       "Velmorant WMF (*.wmf)",                   "*.wmf",                       ".wmf"},
    {save_type::eps,       "Velmorant EPS (*.eps)",                   "*.eps",                       ".eps"},
    {save_type::pdf,       "Velmorant PDF (*.pdf)",                   "*.pdf",                       ".pdf"},
    {save_type::bmp,       "BMP file (*.bmp)",                        "*.bmp",                       ".bmp"},
    {save_type::jpeg,      "JPEG file (*.jpg)",                       "*.jpg;*.jpeg",                ".jpg"},
    {save_type::gif,       "GIF file (*.gif)",                        "*.gif",                       ".gif"},
    {save_type::png,       "PNG file (*.png)",                        "*.png",                       ".png"},
    {save_type::svg,       "SVG file (*.svg)",                        "*.svg",                       ".svg"},
    {save_type::mathml,    "MathML file (*.xml, *.mml, *.mathml, *.html, *.htm)",
                                                                      "*.xml;*.mml;*.mathml;*.html;*.htm", ".xml"},
    {save_type::ams_latex, "AMS LaTeX file (*.tex, *.latex, *.txt)",  "*.tex;*.lat;*.latex;*.txt",   ".tex"},
    {save_type::latex,     "LaTeX file (*.tex, *.latex, *.txt)",      "*.tex;*.lat;*.latex;*.txt",   ".tex"},
    {save_type::plain_tex, "Plain TeX file (*.tex, *.txt)",           "*.tex;*.txt",                 ".tex"},
    {save_type::mediawiki, "MediaWIKI TeXvc file (*.tex, *.txt)",     "*.tex;*.txt",                 ".tex"},
    {save_type::asciimath, "AsciiMath file (*.txt, *.amath)",         "*.txt;*.amath",               ".txt"},
    {save_type::speech,    "Speech Text file (*.mathtxt)",            "*.mathtxt",                   ".mathtxt"},
};

// Holds the same five patterns as the MathML row of k_types in another order; the extension given
// to a bare name changes with them, from ".xml" to ".html".
constexpr save_type_info k_mathml_html_first = {
    save_type::mathml, "MathML file (*.html, *.htm, *.xml, *.mml, *.mathml)",
    "*.html;*.htm;*.xml;*.mml;*.mathml", ".html"};

// Extension -> save type, for a path whose save type is not chosen.
struct extension_row {
  std::string_view extension;
  save_type type;
};
// Keys are written in lower case with the dot, as final_extension returns them; a key in any other
// form would never match. Several filters share ".tex" and ".txt", but a path can give one answer
// only, so LaTeX, plain TeX and MediaWiki are never inferred from a name.
constexpr extension_row k_extensions[] = {
    {".vqf", save_type::native},   {".wmf", save_type::wmf},         {".bmp", save_type::bmp},
    {".jpg", save_type::jpeg},     {".jpeg", save_type::jpeg},       {".gif", save_type::gif},
    {".png", save_type::png},      {".svg", save_type::svg},         {".eps", save_type::eps},
    {".pdf", save_type::pdf},      {".mml", save_type::mathml},      {".xml", save_type::mathml},
    {".html", save_type::mathml},  {".htm", save_type::mathml},      {".mathml", save_type::mathml},
    {".tex", save_type::ams_latex}, {".latex", save_type::ams_latex}, {".lat", save_type::ams_latex},
    {".txt", save_type::asciimath}, {".amath", save_type::asciimath}, {".mathtxt", save_type::speech},
};
// clang-format on

std::string_view file_name_of(std::string_view path) {
  // Only '/' separates folders here. A path that ends in '/' gives an empty name, and the result
  // is a view into the caller's text, valid only as long as that text.
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool mathml_filter_lists_html_first() {
  const import_export_options& o = get_import_export_options();
  return o.MathMLImpUseMathBlockForMSWord == 0 && o.MathMLExpHTMLHeader == 1;
}

std::optional<save_type_info> get_save_type_info(save_type type) {
  for (const auto& row : k_types) {
    if (row.type != type) continue;
    // Checked on each call, so a change of the options shows in the next row asked for.
    if (type == save_type::mathml && mathml_filter_lists_html_first()) return k_mathml_html_first;
    return row;
  }
  // Reached for save_type::none, which has no row.
  return std::nullopt;
}

std::optional<save_type> save_type_from_index(std::int32_t index) {
  // The range is tested before the cast, so no value without an enumerator gets through: 0 and 17
  // give nothing, 16 gives speech.
  if (index < 1 || index > k_save_type_count) return std::nullopt;
  return static_cast<save_type>(index);
}

std::string final_extension(std::string_view path) {
  const std::string_view name = file_name_of(path);
  const std::size_t dot = name.find_last_of('.');
  // A leading dot names a hidden file, not an extension.
  if (dot == std::string_view::npos || dot == 0) return {};
  // Only the last dot counts: "notes.tar.GZ" gives ".gz", and "notes." gives "." alone.
  std::string ext(name.substr(dot));
  for (char& c : ext) {
    // Changes ASCII letters only, whatever the locale, so the bytes of UTF-8 names stay as they
    // are.
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  }
  return ext;
}

std::optional<save_type> save_type_of_path(std::string_view path) {
  const std::string ext = final_extension(path);
  for (const auto& row : k_extensions) {
    if (row.extension == ext) return row.type;
  }
  return std::nullopt;
}

bool name_has_extension(std::string_view path) {
  const std::string_view name = file_name_of(path);
  const std::size_t dot = name.find_last_of('.');
  if (dot == std::string_view::npos || dot == 0) return false;
  // Counts the bytes after the dot: "a.js" has 2 and fails, "a.mathtxt" has 7 and passes. The
  // extension need not be a known one, so "report.2024" passes with 4.
  const std::size_t length = name.size() - dot - 1;
  return length >= 3 && length <= 7;
}
