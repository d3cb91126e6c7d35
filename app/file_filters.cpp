/*
 * Turns the core's filter tables into the lists of the file dialogs. The Open and Save lists are
 * joined into one wildcard string, while the Convert list is handed out as rows.
 */
#include "app/file_filters.h"

#include <string_view>

#include "app/core/io/open_filters.h"
#include "app/core/io/save_types.h"

namespace {

using filter_rows = std::vector<std::pair<std::string, std::string>>;

// Rows (A, *.a) and (B, *.b) give "A|*.a|B|*.b"; no rows give an empty string.
std::string joined(const filter_rows& rows) {
  std::string list;
  for (const auto& [description, patterns] : rows) {
    if (!list.empty()) list += '|';
    list += description + '|' + patterns;
  }
  return list;
}

}  // namespace

std::string open_filter_list() { return joined(open_filter_rows()); }

std::vector<std::pair<std::string, std::string>> convert_filter_rows() {
  filter_rows rows{
      {"All Readable (*.vqf;*.wmf;*.eps;*.pdf;*.bmp;*.jpg;*.gif;*.png;*.svg;*.mml;*.xml;*.mathml;*.html;*.htm;*.tex;"
       "*.txt;*.doc)",
       "*.vqf;*.vqc;*.wmf;*.eps;*.pdf;*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.svg;*.mml;*.xml;*.mathml;*.html;*.htm;*.tex;"
       "*.lat;*.latex;*.txt;*.doc;*.docx;*.amath;*.mathtxt"}};
  const filter_rows open = open_filter_rows();
  // Needs at least ten Open rows. The local copy keeps both iterators in the same vector.
  rows.insert(rows.end(), open.begin(), open.begin() + 10);
  rows.emplace_back("All TeX files (*.tex;*.lat;*.latex;*.txt)", "*.tex;*.lat;*.latex;*.txt");
  rows.emplace_back("AsciiMath file (*.txt, *.amath)", "*.txt;*.amath");
  rows.emplace_back("Speech Text file (*.mathtxt)", "*.txt;*.mathtxt");
  rows.emplace_back("Microsoft Word file (*.doc, *.docx)", "*.doc;*.docx");
  return rows;
}

std::string save_filter_list() {
  filter_rows rows;
  // Save types count from 1. An index without type or info is left out, which would move later
  // entries up, so entry n is type n only while all have info.
  for (std::int32_t i = 1; i <= k_save_type_count; ++i) {
    const auto type = save_type_from_index(i);
    const auto info = type ? get_save_type_info(*type) : std::nullopt;
    if (info) rows.emplace_back(info->filter_name, info->patterns);
  }
  return joined(rows);
}
