#pragma once
// What the Convert dialog shows and does, without the window: the "Save As:"
// list and how the Word entry changes it, which controls are enabled, which
// files "Select All" takes, and the conversion run with its summary. The
// dialog (CConvertFileDialog) moves these values to and from its controls.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class batch_worker_pool;
struct batch_progress;

struct save_as_entry {
  std::string text;
  int32_t target = 0;
};

class convert_file_choices {
 public:
  convert_file_choices(int32_t naming_mode, std::string name_template, int32_t counter, int32_t log_on);

  // The "Save As:" list as first shown, and the style sets ("Factory Setting"
  // first, then the ".vqs" files of the style-set folder).
  void fill_lists();
  // The file type changed: the Word entry has no "Same Format"; every change
  // selects the first entry.
  void file_type_changed(bool word_entry_selected);

  bool rename_enabled() const { return naming_mode == 0; }
  bool template_enabled() const { return naming_mode == 1; }
  bool style_set_controls_enabled() const { return apply_style_set == 1; }
  bool extract_images_enabled() const { return word_entry_selected_; }
  int32_t target() const;

  // Whether a file name matches one of the ";"-separated patterns ("*.vqf;*.vqc"),
  // letter case aside.
  static bool name_matches(const std::string& name, const std::string& patterns);
  // What the list shows of `folder` for the type's `patterns`: its folders, then
  // its files of the type, each sorted by name (links as what they name; a
  // link that names nothing, or loops, is not shown).
  static std::vector<std::string> listed_names(const std::string& folder, const std::string& patterns);
  // Whether `name` is the copy a run set aside of a file of `names` it wrote
  // over ("a_Old.vqf", "a_Old1.vqf" beside "a.vqf").
  static bool is_set_aside_copy(const std::string& name, const std::vector<std::string>& names);
  // Files of `folder` among `names`, not folders nor set-aside copies: what "Select All" selects.
  static std::vector<bool> files_among(const std::string& folder, const std::vector<std::string>& names);
  // The files a run converts for the selected names, in their order, each
  // once: a file itself, a folder the files of the type it holds as "Select
  // All" would choose them (not those of its folders).
  static std::vector<std::string> files_to_convert(const std::string& folder, const std::vector<std::string>& selected,
                                                   const std::string& patterns);
  // Selects the "Save As:" entry of a target code when the list has it.
  void choose_target(int32_t target);

  // Converts the chosen files (full paths) with one engine and returns the
  // summary text ("3 of 4 files converted"), also shown in a message box.
  // `progress` is told as files finish and outputs are written.
  std::string run_conversion(const std::string& shown_folder, const std::vector<std::string>& files);
  // How far a run has come, in words: "2 of 3 files done, 40 outputs written".
  static std::string progress_text(const batch_progress& progress);

  // Members the dialog exchanges with its controls.
  int32_t naming_mode;
  int32_t rename_old_files = 1;
  std::string name_template;
  int32_t counter;
  int32_t apply_style_set = 0;
  int32_t non_default_styles_too = 0;
  int32_t style_set_index = 0;
  int32_t log_on;
  std::string log_file_path;
  int32_t extract_images = 1;
  bool word_entry_chosen = false;
  batch_worker_pool* workers = nullptr;  // where the run's workers come from and stay; none: they end with it
  std::function<void(const batch_progress&)> progress;

  std::vector<save_as_entry> save_as;
  int32_t save_as_index = 0;
  std::vector<std::string> style_sets;       // as the list shows them
  std::vector<std::string> style_set_names;  // the files' whole names, same order

 private:
  std::string output_folder(const std::string& shown_folder) const;
  bool word_entry_selected_ = false;
};
