#pragma once
// "Import/Export Options": seven pages over a working copy of the options' value
// record and of the three folder settings; the opener stores them back after OK.
#include <array>

#include <wx/dialog.h>

#include "app/dialogs/options/options_pages.h"
#include "core/services/import_export_options.h"

class wxNotebook;

class import_export_sheet : public wxDialog {
 public:
  // Tab positions of the pages a caller may open the sheet on.
  static constexpr int general_page_index = 0;
  static constexpr int paths_page_index = 6;

  import_export_sheet(wxWindow* parent, const import_export_options& options, int start_page = general_page_index);
  // After OK: every page wrote its controls into the working copies.
  const import_export_option_values& option_values() const { return values_; }
  const folder_setting& save_as_folder() const { return folders_[0]; }
  const folder_setting& convert_folder() const { return folders_[1]; }
  const folder_setting& style_set_folder() const { return folders_[2]; }
  // Stores the working copies into the options.
  void store_into(import_export_options& options) const;

  void factory_setting();
  void accept();
  wxNotebook* pages() const { return notebook_; }
  general_page* general() const { return general_; }
  mathml_page* mathml() const { return mathml_; }
  tex_page* tex() const { return tex_; }
  speech_page* speech() const { return speech_; }

 private:
  import_export_option_values values_;
  std::array<folder_setting, 3> folders_;
  wxNotebook* notebook_ = nullptr;
  general_page* general_ = nullptr;
  mathml_page* mathml_ = nullptr;
  tex_page* tex_ = nullptr;
  mathtype_page* mathtype_ = nullptr;
  asciimath_page* asciimath_ = nullptr;
  speech_page* speech_ = nullptr;
  paths_page* paths_ = nullptr;
};

// The command: the sheet over the process options, open on `start_page`; OK
// stores them.
bool run_import_export_sheet(wxWindow* parent, int start_page = import_export_sheet::general_page_index);
