// Output names: readable extensions, the output path of a source, the name
// template and the protection of existing files.
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "batch/convert/CBatchConverter.h"
#include "batch/convert/batch_source_formats.h"
#include "core/services/import_export_options.h"
#include "platform/clock_source.h"

namespace {

namespace fs = std::filesystem;

// Longest file name or extension a path may have.
constexpr size_t k_component_limit = 255;
// Limits the template before it is expanded, not the result, which can grow longer as macros are
// filled in.
constexpr size_t k_template_limit = 1023;
// A document name holding "{DOCNAME}" would expand for ever.
constexpr int k_max_replacements = 256;

constexpr const char* k_folder_in_the_way = "A folder has the output file's name";

struct split_path {
  std::string folder, name, ext;
};

// Only the last dot starts the extension: "a.tar.gz" gives the name "a.tar" and ".gz". The
// extension keeps its dot, which counts towards the limit. The parts are filled in even when false
// is returned.
bool split(const std::string& path, split_path& out) {
  const fs::path p(path);
  out.folder = p.parent_path().string();
  out.name = p.stem().string();
  out.ext = p.extension().string();
  return out.name.size() <= k_component_limit && out.ext.size() <= k_component_limit;
}

// The cast keeps bytes above 127 from reaching tolower as negative values, for which its behaviour
// is undefined.
std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Pads with zeros but never cuts: 7 on two digits gives "07", 123 gives "123".
std::string padded(int value, int digits) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%0*d", digits, value);
  return buf;
}

}  // namespace

// Empty stands both for a path that does not split and for an extension no reader takes.
std::string CBatchConverter::SourceExtension(const std::string& path) {
  split_path parts;
  if (!split(path, parts)) return {};
  std::string ext = lower(parts.ext);
  if (!reader_of_extension(ext)) return {};
  return ext;
}

bool CBatchConverter::NameSplits(const std::string& path) {
  split_path parts;
  return split(path, parts);
}

// Each call may raise the counter through the template, so asking twice for one source can give
// two different names. The folder is joined as it stands and must bring its own trailing
// separator. Under "Same Format" the extension keeps the source's case.
std::string CBatchConverter::OutputPath(const std::string& source, bool from_word) {
  split_path parts;
  if (!split(source, parts)) return {};
  const std::string name = (s_.naming_mode == 1 && !from_word) ? ExpandNameTemplate(parts.name) : parts.name;
  return s_.output_folder + name + output_extension(parts.ext, from_word);
}

std::string CBatchConverter::output_extension(const std::string& source_ext, bool from_word) const {
  const import_export_options& options = get_import_export_options();
  switch (s_.target) {
    case target_same: return from_word ? ".vqf" : source_ext;
    case target_native: return ".vqf";
    case target_wmf: return ".wmf";
    case target_eps: return ".eps";
    case target_pdf: return ".pdf";
    case target_bmp: return ".bmp";
    case target_jpeg: return ".jpg";
    case target_gif: return ".gif";
    case target_png: return ".png";
    case target_svg: return ".svg";
    case target_mathml:
      // The Word option wins: with it on, the extension is ".xml" even when an HTML header is
      // asked for.
      return options.MathMLImpUseMathBlockForMSWord == 1 ? ".xml" : options.MathMLExpHTMLHeader == 1 ? ".html" : ".xml";
    case target_ams_latex:
    case target_latex:
    case target_plain_tex:
    case target_mediawiki: return ".tex";
    case target_asciimath: return ".txt";
    default: return {};
  }
}

std::string CBatchConverter::PlannedName(const std::string& source, bool word_entry) {
  // The checks ConvertFile and ConvertWordFile make before they name a file, in their order.
  std::string ext;
  if (!word_entry) {
    ext = SourceExtension(source);
    if (ext.empty()) return {};
  }
  const std::string stem = fs::path(source).stem().string();
  // A Word document listed among ordinary files meets the same checks as a Word entry. Failing
  // here comes before the template is expanded, so the counter stays as it was.
  if (word_entry || ext == ".doc" || ext == ".docx") {
    std::error_code ec;
    if (stem.empty() || stem.size() > k_component_limit || !fs::is_regular_file(source, ec)) return {};
  }
  return s_.naming_mode == 1 ? ExpandNameTemplate(stem) : stem;
}

// Each round replaces one macro and searches again from the start, so inserted text is expanded
// too: a document named "a{Y}" gets the year. Counters wait until no other macro is left. Macros
// are case-sensitive: "{M}" is the month, "{m}" the minute.
std::string CBatchConverter::ExpandNameTemplate(const std::string& document_name) {
  const vq::platform::local_time t = vq::platform::get_clock().now_local();
  const std::string docname = document_name.substr(0, 255);
  const int year2 = t.year >= 2000 ? (t.year - 2000) % 100 : 0;
  const std::array<std::pair<const char*, std::string>, 13> macros = {{
      {"{DOCNAME}", docname},
      {"{Y}", std::to_string(t.year)},
      {"{Y2}", padded(year2, 2)},
      {"{M}", std::to_string(t.month)},
      {"{M2}", padded(t.month, 2)},
      {"{D}", std::to_string(t.day)},
      {"{D2}", padded(t.day, 2)},
      {"{H}", std::to_string(t.hour)},
      {"{H2}", padded(t.hour, 2)},
      {"{m}", std::to_string(t.minute)},
      {"{m2}", padded(t.minute, 2)},
      {"{S}", std::to_string(t.second)},
      {"{S2}", padded(t.second, 2)},
  }};
  std::string text = s_.name_template.substr(0, k_template_limit);
  bool counter_used = false;
  for (int round = 0; round < k_max_replacements; ++round) {
    bool replaced = false;
    for (const auto& [macro, value] : macros) {
      const size_t at = text.find(macro);
      if (at == std::string::npos) continue;
      text.replace(at, std::char_traits<char>::length(macro), value);
      replaced = true;
      break;
    }
    if (replaced) continue;
    const size_t bare = text.find("{#}");
    // Gives the bare counter the one-digit form, so that the code below handles a single shape.
    if (bare != std::string::npos) text.replace(bare, 3, "{#1}");
    const size_t at = text.find("{#");
    // The length test comes first to keep both index reads inside the text. A form such as "{#12}"
    // ends the expansion and stays in the name.
    if (at == std::string::npos || at + 3 >= text.size() || text[at + 3] != '}' ||
        !std::isdigit(static_cast<unsigned char>(text[at + 2])))
      break;
    text.replace(at, 4, padded(s_.counter, text[at + 2] - '0'));
    // A flag rather than a count: "{#}-{#2}" at counter 5 gives "5-05" and leaves the counter at
    // 6.
    counter_used = true;
  }
  // The user may start the counter anywhere; past the largest value it starts again at 0.
  if (counter_used) s_.counter = s_.counter == INT32_MAX ? 0 : s_.counter + 1;
  return text;
}

// True lets the caller write to the path; false leaves the file's error set. An existing output is
// copied, not moved, so it stays in place until the write replaces it.
bool CBatchConverter::PrepareOutputFile(const std::string& path) {
  std::error_code ec;
  absent_output_.clear();
  if (!fs::exists(path, ec)) {
    // A lookup that failed does not prove absence, so the path is remembered only when there was
    // no error.
    if (!ec) absent_output_ = path;
    return true;
  }
  // Nothing is written in a folder's place, nor is a folder set aside.
  if (fs::is_directory(path, ec)) {
    refused(k_folder_in_the_way);
    if (logging()) LogError();
    return false;
  }
  // Under template naming an existing output is refused even when renaming old files is on.
  if (s_.naming_mode == 1 || s_.rename_old_files != 1) {
    error_ = 1;
    if (logging()) LogError();
    return false;
  }
  const size_t dot = path.find_last_of('.');
  const size_t slash = path.find_last_of('/');
  // A dot in a folder name does not count: "out.d/eq" has no extension and is set aside as
  // "out.d/eq_Old".
  const bool has_ext = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  const std::string base = has_ext ? path.substr(0, dot) : path;
  const std::string ext = has_ext ? path.substr(dot) : std::string();
  std::string candidate = base + "_Old" + ext;
  // Tries "eq_Old.svg", then "eq_Old1.svg", "eq_Old2.svg" and so on, so earlier copies are kept.
  for (int k = 1; fs::exists(candidate, ec); ++k) candidate = base + "_Old" + std::to_string(k) + ext;
  // With no overwrite option the copy fails if the candidate has appeared since the loop looked,
  // rather than replacing it.
  if (!fs::copy_file(path, candidate, fs::copy_options::none, ec) || ec) {
    error_ = 1;
    if (logging()) LogError();
    return false;
  }
  // Said once it happened.
  if (logging()) {
    log_path("  Rename", path);
    log_path("      To", fs::path(candidate).filename().string());
  }
  return true;
}
