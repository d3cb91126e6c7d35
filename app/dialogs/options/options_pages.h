/*
 * Declares the panels that move settings between stored values and wx controls. Six pages derive
 * from options_page and are given one import_export_option_values record; each overrides load(),
 * store() or enable_controls() where the base behaviour is not enough. paths_page is a plain
 * wxPanel with its own load() and store() over an array of folder_setting. The accessors lend out
 * child controls, which belong to their wx parent windows and must not be deleted by callers.
 */
#pragma once
// The seven pages of the Import/Export Options sheet.
#include <string>

#include "app/dialogs/options/options_page.h"

class wxComboBox;
class wxListBox;
class wxRadioButton;
class wxTextCtrl;

// Clipboard forms, image sizes ("CopyRate", "ExportRate", written on OK), OLE picture,
// PNG and EPS.
class general_page : public options_page {
 public:
  general_page(wxWindow* parent, import_export_option_values& record);
  void load() override;
  void store() override;
  // Factory Setting: load the factory record, the image sizes' factory texts.
  void factory_setting();
  wxComboBox* copy_rate() const { return copy_rate_; }
  wxChoice* resolution() const { return resolution_; }
  wxCheckBox* text_check() const { return text_check_; }
  wxChoice* text_form() const { return text_form_; }

 protected:
  void enable_controls() override;

 private:
  wxCheckBox* text_check_ = nullptr;
  wxChoice* text_form_ = nullptr;
  wxComboBox* copy_rate_ = nullptr;
  wxComboBox* export_rate_ = nullptr;
  wxRadioButton* font_based_ = nullptr;
  wxRadioButton* bitmap_based_ = nullptr;
  wxChoice* resolution_ = nullptr;
};

class mathml_page : public options_page {
 public:
  mathml_page(wxWindow* parent, import_export_option_values& record);
  void load() override;
  wxCheckBox* math_block() const { return math_block_; }
  wxCheckBox* header() const { return header_; }
  wxCheckBox* warnings() const { return warnings_; }

 private:
  void on_math_block();
  wxCheckBox* math_block_ = nullptr;
  wxCheckBox* header_ = nullptr;
  wxCheckBox* warnings_ = nullptr;
};

class tex_page : public options_page {
 public:
  tex_page(wxWindow* parent, import_export_option_values& record);
  void load() override;
  void store() override;
  wxListBox* packages() const { return packages_; }

 private:
  wxListBox* packages_ = nullptr;
};

// Adds nothing but its constructor, so loading and storing are inherited from options_page.
class mathtype_page : public options_page {
 public:
  mathtype_page(wxWindow* parent, import_export_option_values& record);
};

class asciimath_page : public options_page {
 public:
  asciimath_page(wxWindow* parent, import_export_option_values& record);
};

class speech_page : public options_page {
 public:
  speech_page(wxWindow* parent, import_export_option_values& record);
  void load() override;
  void store() override;
  wxCheckBox* all_end() const { return all_end_; }
  wxCheckBox* last_end() const { return last_end_; }

 protected:
  void enable_controls() override;

 private:
  wxCheckBox* all_end_ = nullptr;
  wxCheckBox* last_end_ = nullptr;
  // The index is also the value stored in MathSpeechUseLink: 0, 1 or 2.
  wxRadioButton* links_[3] = {};
  wxTextCtrl* link_ = nullptr;
};

// The three folders: Save As, batch conversion, style sets.
struct folder_setting {
  // The page ticks its box for exactly 1 and writes back 1 or 0.
  std::int32_t use = 0;
  std::string folder;
};

class paths_page : public wxPanel {
 public:
  paths_page(wxWindow* parent, folder_setting* settings);  // three settings
  void load();
  void store();

 private:
  // Kept as a bare pointer, so the caller's three elements must outlive the page.
  folder_setting* settings_;
  wxCheckBox* use_[3] = {};
  wxTextCtrl* folder_[3] = {};
};
