/*
 * Lists the file types of the Open dialog and words the message for a file that could not be
 * opened. Both rest on the same rows, so the entry a message recommends carries the very label the
 * dialog shows. Filter numbers count from 1 and rows from 0, hence the "- 1" at each lookup.
 */
#include "app/core/io/open_filters.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "app/core/io/save_types.h"
#include "core/services/message_texts.h"

namespace {

using filter_rows = std::vector<std::pair<std::string, std::string>>;

// Must stay the position of the native row in open_filter_rows.
constexpr std::int32_t k_native_filter = 1;

// Whether a pattern list ("*.tex;*.lat") names the extension (".tex").
bool patterns_name(std::string_view patterns, const std::string& ext) {
  while (!patterns.empty()) {
    const std::size_t end = patterns.find(';');
    const std::string_view one = patterns.substr(0, end);
    // Dropping the star turns "*.tex" into ".tex" for the comparison. The bare "*" of the last row
    // is too short to pass, so it names no extension.
    if (one.size() > 1 && one.substr(1) == ext) return true;
    if (end == std::string_view::npos) break;
    patterns.remove_prefix(end + 1);
  }
  return false;
}

// The first entry 1..13 whose patterns name the path's extension; 0 for none.
std::int32_t entry_of_name(const filter_rows& rows, const std::string& path) {
  const std::string ext = final_extension(path);
  if (ext.empty()) return 0;
  for (std::int32_t i = 1; i < k_open_all_files_filter; ++i) {
    // The first match wins: ".txt" stands in rows 11 and 12 and gives 11, the TeX entry.
    if (patterns_name(rows[static_cast<std::size_t>(i - 1)].second, ext)) return i;
  }
  return 0;
}

std::string file_name_of(const std::string& path) { return std::filesystem::path(path).filename().string(); }

}  // namespace

// The order is a contract: open_dispatch.cpp casts the filter number straight to its open_kind, so
// a row moved or inserted here would send files to the wrong reader.
filter_rows open_filter_rows() {
  filter_rows rows{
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
  // The same switch picks the extension in open_filter_extension, so the pattern listed first is
  // the one appended to a bare name.
  if (mathml_filter_lists_html_first()) {
    rows.emplace_back("MathML file (*.html, *.htm, *.xml, *.mml, *.mathml)", "*.html;*.htm;*.xml;*.mml;*.mathml");
  } else {
    rows.emplace_back("MathML file (*.xml, *.mml, *.mathml, *.html, *.htm)", "*.xml;*.mml;*.mathml;*.html;*.htm");
  }
  rows.emplace_back("TeX file (*.tex, *.lat, *.latex, *.txt)", "*.tex;*.lat;*.latex;*.txt");
  rows.emplace_back("AsciiMath file (*.txt, *.amath)", "*.txt;*.amath");
  rows.emplace_back("Speech Text file (*.mathtxt)", "*.mathtxt");
  rows.emplace_back("All Files (*.*)", "*");
  return rows;
}

std::string open_refusal_text(const std::string& path, std::int32_t filter_index) {
  const filter_rows rows = open_filter_rows();
  const std::string ext = final_extension(path);
  const std::int32_t named = entry_of_name(rows, path);
  // A file chosen under an entry that lists its name (or under all files) was read as
  // what it claims to be.
  const bool chosen_lists_it = filter_index >= 1 && filter_index < k_open_all_files_filter &&
                               patterns_name(rows[static_cast<std::size_t>(filter_index - 1)].second, ext);
  const bool read_as_named = filter_index == k_open_all_files_filter || chosen_lists_it;
  if (read_as_named && named == k_native_filter) {
    std::error_code ec;
    // When file_size fails it returns the largest value, not 0, so an unreadable file falls
    // through to the format message.
    if (std::filesystem::file_size(path, ec) == 0 && !ec) return "This file is empty: it holds no equation.";
    return load_message_text(msg_incorrect_format);
  }
  std::string text = load_message_text(msg_unsupported_format);
  const std::string name = file_name_of(path);
  if (ext == ".doc" || ext == ".docx") {
    text += "\n\nThe equations of a Word document are converted into equation files by File > Convert... "
            "with \"Microsoft Word file (*.doc, *.docx)\".";
  } else if (named != 0 && !read_as_named) {
    // For example, "a.png" chosen under the EPS entry has named 8 and is told to use the PNG entry
    // or all files. Under all files no such advice is added, since the name already decided the
    // reader.
    text += "\n\nTo open \"" + name + "\", choose \"" + rows[static_cast<std::size_t>(named - 1)].first +
            "\" or \"" + rows[k_open_all_files_filter - 1].first + "\" as its type in the Open dialog.";
  }
  return text;
}
