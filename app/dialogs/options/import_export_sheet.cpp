#include "app/dialogs/options/import_export_sheet.h"

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/sizer.h>

import_export_sheet::import_export_sheet(wxWindow* parent, const import_export_options& options, int start_page)
    : wxDialog(parent, wxID_ANY, "Import/Export Options", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      values_(options.option_values()),
      folders_{folder_setting{options.UseDefaultPathSaveAs, options.DefaultPathSaveAs},
               folder_setting{options.UseDefaultPathConvert, options.DefaultPathConvert},
               folder_setting{options.UseDefaultPathStyleSet, options.DefaultPathStyleSet}} {
  notebook_ = new wxNotebook(this, wxID_ANY);
  general_ = new general_page(notebook_, values_);
  mathml_ = new mathml_page(notebook_, values_);
  tex_ = new tex_page(notebook_, values_);
  mathtype_ = new mathtype_page(notebook_, values_);
  asciimath_ = new asciimath_page(notebook_, values_);
  speech_ = new speech_page(notebook_, values_);
  paths_ = new paths_page(notebook_, folders_.data());
  notebook_->AddPage(general_, "General");
  notebook_->AddPage(mathml_, "MathML");
  notebook_->AddPage(tex_, " TeX");
  notebook_->AddPage(mathtype_, "MathType");
  notebook_->AddPage(asciimath_, "AsciiMath");
  notebook_->AddPage(speech_, "Speech");
  notebook_->AddPage(paths_, "Paths");
  for (options_page* page : std::initializer_list<options_page*>{general_, mathml_, tex_, mathtype_, asciimath_, speech_}) {
    page->load();
  }
  paths_->load();

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, 1000, "&Factory Setting"), 1, wxALL, 10);
  buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 1, wxALL, 10);
  buttons->Add(new wxButton(this, wxID_OK, "OK"), 1, wxALL, 10);
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(notebook_, 1, wxEXPAND | wxALL, 6);
  top->Add(buttons, 0, wxEXPAND);
  SetSizerAndFit(top);
  notebook_->SetSelection(start_page >= 0 && static_cast<size_t>(start_page) < notebook_->GetPageCount()
                              ? static_cast<size_t>(start_page)
                              : 0);

  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { factory_setting(); }, 1000);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    accept();
    EndModal(wxID_OK);
  }, wxID_OK);
}

void import_export_sheet::factory_setting() {
  values_ = import_export_options::factory_values();
  for (folder_setting& f : folders_) f.use = 0;  // the folders' texts stay
  general_->factory_setting();
  for (options_page* page : std::initializer_list<options_page*>{mathml_, tex_, mathtype_, asciimath_, speech_}) {
    page->load();
  }
  paths_->load();
}

void import_export_sheet::accept() {
  // Tab order: the MathType page's own check is the one that writes its field.
  for (options_page* page : std::initializer_list<options_page*>{general_, mathml_, tex_, mathtype_, asciimath_, speech_}) {
    page->store();
  }
  paths_->store();
}

void import_export_sheet::store_into(import_export_options& options) const {
  options.assign_option_values(values_);
  options.UseDefaultPathSaveAs = folders_[0].use;
  options.DefaultPathSaveAs = folders_[0].folder;
  options.UseDefaultPathConvert = folders_[1].use;
  options.DefaultPathConvert = folders_[1].folder;
  options.UseDefaultPathStyleSet = folders_[2].use;
  options.DefaultPathStyleSet = folders_[2].folder;
}

bool run_import_export_sheet(wxWindow* parent, int start_page) {
  import_export_options& options = get_import_export_options();
  import_export_sheet sheet(parent, options, start_page);
  if (sheet.ShowModal() != wxID_OK) return false;
  sheet.store_into(options);
  return true;
}
