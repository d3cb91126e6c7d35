/*
 * Keeps the Convert dialog's state and decisions apart from any window. fill_lists comes first,
 * then file_type_changed, which edits the target list and resets its selection, and only then
 * choose_target, whose choice would otherwise be lost. files_to_convert turns the selected names
 * into full paths, and run_conversion hands those to the engine with settings copied from the
 * members. The listing helpers are static and read the folder anew at each call.
 */
#include "app/dialogs/batch/convert_file_choices.h"

#include <fnmatch.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string_view>
#include <system_error>

#include "batch/convert/CBatchConverter.h"
#include "batch/convert/batch_workers.h"
#include "core/services/import_export_options.h"
#include "core/services/user_data_folders.h"
#include "platform/notifier.h"

namespace {

namespace fs = std::filesystem;

// Kept apart from the table because file_type_changed removes this entry for the Word type and has
// to put the same one back later.
const save_as_entry k_same_format = {"Same Format", target_same};

const std::vector<save_as_entry>& save_as_table() {
  static const std::vector<save_as_entry> table = {
      k_same_format,          {"Velmorant file(.vqf)", target_native}, {"WMF", target_wmf},
      {"EPS", target_eps},    {"PDF", target_pdf},                     {"BMP", target_bmp},
      {"JPG", target_jpeg},   {"GIF", target_gif},                     {"PNG", target_png},
      {"SVG", target_svg},    {"MathML", target_mathml},               {"AMS LaTex", target_ams_latex},
      {"LaTeX", target_latex}, {"Plain TeX", target_plain_tex},        {"MediaWiki(TeXvc)", target_mediawiki},
      {"AsciiMath", target_asciimath}};
  return table;
}

// Longest style-set name the list shows.
constexpr size_t k_style_set_name_limit = 127;

}  // namespace

convert_file_choices::convert_file_choices(int32_t naming_mode_, std::string name_template_, int32_t counter_,
                                           int32_t log_on_)
    : naming_mode(naming_mode_), name_template(std::move(name_template_)), counter(counter_), log_on(log_on_) {
  // The log lives in the user-data folder (writable, unlike the program's folder).
  const fs::path folder = get_user_data_folder();
  // Without a user-data folder the log path stays empty, so logging is switched off whatever the
  // caller asked for.
  if (folder.empty()) log_on = 0;
  else log_file_path = (folder / "BatchConvert.log").string();
}

void convert_file_choices::fill_lists() {
  save_as = save_as_table();
  save_as_index = 0;
  style_set_names = {"Factory Setting"};
  std::error_code ec;
  const fs::path folder = get_style_sets_folder();
  std::vector<std::string> names;
  // A folder that is missing or can't be opened yields the end iterator at once, which leaves only
  // "Factory Setting". An error midway ends the loop and keeps the names found so far.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // The size test demands a name before the suffix: "Thesis.vqs" gives "Thesis", while a bare
    // ".vqs" is passed over. The comparison minds letter case, so "Thesis.VQS" is not listed.
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".vqs") == 0 && it->is_regular_file(ec))
      names.push_back(name.substr(0, name.size() - 4));
  }
  std::sort(names.begin(), names.end());  // the directory order is no order
  // Only the file names were sorted, so "Factory Setting" stays at index 0, the default of
  // style_set_index.
  style_set_names.insert(style_set_names.end(), names.begin(), names.end());
  // A long name is shown cut; the run reads the file by its whole name.
  style_sets.clear();
  for (const std::string& name : style_set_names) style_sets.push_back(name.substr(0, k_style_set_name_limit));
}

void convert_file_choices::file_type_changed(bool word_entry_selected) {
  word_entry_selected_ = word_entry_selected;
  // Looking at the list itself makes repeated calls harmless: going from one ordinary type to
  // another adds no second "Same Format".
  const bool has_same = !save_as.empty() && save_as.front().target == target_same;
  if (word_entry_selected && has_same) save_as.erase(save_as.begin());
  if (!word_entry_selected && !has_same) save_as.insert(save_as.begin(), k_same_format);
  // Adding or removing the front entry shifts the others by one (PDF is index 4 with "Same
  // Format", 3 without), so an old index would point at a different format.
  save_as_index = 0;
}

int32_t convert_file_choices::target() const {
  // An index outside the list, such as the -1 of an empty selection, counts as the native format.
  if (save_as_index < 0 || save_as_index >= static_cast<int32_t>(save_as.size())) return target_native;
  return save_as[static_cast<size_t>(save_as_index)].target;
}

// When no entry has the code, for instance target_same while the Word entry is chosen, the present
// selection stands.
void convert_file_choices::choose_target(int32_t target) {
  for (size_t i = 0; i < save_as.size(); ++i)
    if (save_as[i].target == target) save_as_index = static_cast<int32_t>(i);
}

bool convert_file_choices::name_matches(const std::string& name, const std::string& patterns) {
  size_t start = 0;
  // For "*.vqf;*.vqc" the first pass finds ";" at 5 and tests "*.vqf"; the second starts at 6,
  // finds no more and is capped at the size 11, testing "*.vqc". Start then becomes 12 and the
  // loop ends. Empty pieces, as after a trailing ";", match nothing.
  while (start <= patterns.size()) {
    const size_t end = std::min(patterns.find(';', start), patterns.size());
    const std::string pattern = patterns.substr(start, end - start);
    if (!pattern.empty() && ::fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) == 0) return true;
    start = end + 1;
  }
  return false;
}

std::vector<std::string> convert_file_choices::listed_names(const std::string& folder, const std::string& patterns) {
  std::vector<std::string> folders, files;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // What a link names: one that loops or names nothing is neither a file
    // nor a folder, and only files with bytes to read are listed.
    std::error_code entry_ec;
    const fs::file_status status = it->status(entry_ec);
    if (fs::is_directory(status)) folders.push_back(name);
    else if (fs::is_regular_file(status) && name_matches(name, patterns)) files.push_back(name);
  }
  // Folders and files are sorted separately and then joined, so folders come first. The order is
  // by bytes: "Z" sorts before "a".
  std::sort(folders.begin(), folders.end());
  std::sort(files.begin(), files.end());
  folders.insert(folders.end(), files.begin(), files.end());
  return folders;
}

bool convert_file_choices::is_set_aside_copy(const std::string& name, const std::vector<std::string>& names) {
  // STEM_Old.EXT or STEM_OldN.EXT beside STEM.EXT.
  const size_t dot = name.find_last_of('.');
  const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
  const std::string ext = dot == std::string::npos ? std::string() : name.substr(dot);
  // For "a_Old12.vqf" the stem is "a_Old12", its last non-digit is at 4, so digits is 5 and the
  // four characters before it are "_Old"; the original is then "a.vqf". A stem made only of digits
  // wraps npos + 1 to 0 and fails the length test below.
  const size_t digits = stem.find_last_not_of("0123456789") + 1;
  static constexpr std::string_view k_old = "_Old";
  if (digits < k_old.size() || stem.compare(digits - k_old.size(), k_old.size(), k_old) != 0) return false;
  const std::string original = stem.substr(0, digits - k_old.size()) + ext;
  // A name such as "_Old.vqf" would leave just the extension, or nothing, as its original and is
  // no copy. Without its original among the names, "a_Old.vqf" counts as an ordinary file.
  return !original.empty() && original != ext && std::find(names.begin(), names.end(), original) != names.end();
}

std::vector<bool> convert_file_choices::files_among(const std::string& folder, const std::vector<std::string>& names) {
  // One flag per name at the same index; callers walk both vectors together.
  std::vector<bool> files;
  std::error_code ec;
  for (const std::string& name : names)
    files.push_back(!fs::is_directory(fs::path(folder) / name, ec) && !is_set_aside_copy(name, names));
  return files;
}

std::vector<std::string> convert_file_choices::files_to_convert(const std::string& folder,
                                                                const std::vector<std::string>& selected,
                                                                const std::string& patterns) {
  std::vector<std::string> files;
  // Each file once, however many names lead to it (a folder and a link to it).
  std::set<fs::path> taken;
  const auto take = [&](const fs::path& path) {
    std::error_code ec;
    // The resolved path serves only as the key for spotting repeats; the result keeps the path by
    // which the file was first reached. If resolving fails, the path as given is the key.
    const fs::path resolved = fs::weakly_canonical(path, ec);
    if (taken.insert(ec ? path : resolved).second) files.push_back(path.string());
  };
  std::error_code ec;
  for (const std::string& name : selected) {
    const fs::path path = fs::path(folder) / name;
    // A file selected by name is taken as it is, with no test of its type or of being a set-aside
    // copy. Those tests apply only to what a selected folder holds.
    if (!fs::is_directory(path, ec)) {
      take(path);
      continue;
    }
    // The listing includes inner folders too; files_among flags them false, so the search goes one
    // level deep.
    const std::vector<std::string> inner = listed_names(path.string(), patterns);
    const std::vector<bool> inner_files = files_among(path.string(), inner);
    for (size_t i = 0; i < inner.size(); ++i)
      if (inner_files[i]) take(path / inner[i]);
  }
  return files;
}

std::string convert_file_choices::output_folder(const std::string& shown_folder) const {
  const import_export_options& o = get_import_export_options();
  // The options' folder replaces the shown one only when the switch is exactly 1. It is created
  // with its missing parents when it isn't there yet.
  if (o.UseDefaultPathConvert != 1) return shown_folder;
  std::error_code ec;
  if (!fs::is_directory(o.DefaultPathConvert, ec)) fs::create_directories(o.DefaultPathConvert, ec);
  return o.DefaultPathConvert;
}

std::string convert_file_choices::run_conversion(const std::string& shown_folder,
                                                 const std::vector<std::string>& files) {
  batch_settings s;
  s.output_folder = output_folder(shown_folder);
  s.target = target();
  s.naming_mode = naming_mode;
  s.rename_old_files = rename_old_files;
  s.name_template = name_template;
  s.counter = counter;
  s.apply_style_set = apply_style_set;
  s.non_default_styles_too = non_default_styles_too;
  // The index picks from the whole names, not from style_sets, whose entries may be cut. An index
  // out of range falls back to the factory styles.
  s.style_set_name = style_set_index >= 0 && style_set_index < static_cast<int32_t>(style_set_names.size())
                         ? style_set_names[static_cast<size_t>(style_set_index)]
                         : "Factory Setting";
  s.log_on = log_on;
  s.log_file_path = log_file_path;
  s.extract_images = extract_images;
  std::string summary;
  {
    CBatchConverter engine(s);
    engine.set_progress_listener(progress);
    // The caller sets word_entry_chosen before the run: file_type_changed records only
    // word_entry_selected_, which decides whether the image option is enabled.
    convert_batch_files(engine, files, word_entry_chosen, 0, workers);
    // The counter must be read while the engine still exists. In the other naming modes the
    // dialog's number stays as it was.
    if (naming_mode == 1) counter = engine.counter();  // the next run continues the numbering
    summary = engine.SummaryText();
    vq::platform::get_notifier().show_ok(summary, vq::platform::message_style::information);
  }  // the log closes with the engine
  return summary;
}

std::string convert_file_choices::progress_text(const batch_progress& p) {
  // Only the output count has a singular: one output of three files reads "1 of 3 files done, 1
  // output written", and zero takes the plural.
  return std::to_string(p.files_done) + " of " + std::to_string(p.files) + " files done, " +
         std::to_string(p.outputs) + (p.outputs == 1 ? " output" : " outputs") + " written";
}
