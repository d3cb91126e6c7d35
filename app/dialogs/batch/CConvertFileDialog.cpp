/*
 * Lets the user pick files of a folder and convert them in one run, with the naming, style set and
 * log choices held in choices_. The controls are filled from choices_ once, when they are built;
 * take_controls copies them back before a rule is applied or a run starts. A change of folder or
 * read type refills the file list, which drops the selection, so the Convert button is worked out
 * anew each time. The run takes place inside convert, on the thread of the window, and reports
 * through show_progress, which also keeps the window drawn.
 */
#include "app/dialogs/batch/CConvertFileDialog.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/evtloop.h>
#include <wx/filepicker.h>
#include <wx/gauge.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "app/dialogs/options/import_export_sheet.h"
#include "batch/convert/CBatchConverter.h"

// Sent by the dialog for each progress report, so that code outside can follow a run.
wxDEFINE_EVENT(wxEVT_CONVERT_PROGRESS, wxCommandEvent);

namespace {

namespace fs = std::filesystem;

// The least time between two drawings of the progress while a run goes on:
// each draws the window from within the run.
constexpr std::chrono::milliseconds k_progress_drawing_period{50};

wxString to_wx(const std::string& s) { return wxString::FromUTF8(s); }
std::string from_wx(const wxString& s) { return std::string(s.utf8_str()); }

}  // namespace

CConvertFileDialog::CConvertFileDialog(wxWindow* parent, const wxString& title,
                                       std::vector<std::pair<std::string, std::string>> types,
                                       const std::string& folder, int32_t naming_mode,
                                       const std::string& name_template, int32_t counter, int32_t log_on)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      choices_(naming_mode, name_template, counter, log_on),
      types_(std::move(types)),
      folder_(folder) {
  // Must come before build, which copies the style set names and the log path from choices_ into
  // the controls.
  choices_.fill_lists();
  build();
  // "Path...": the import/export options on their Paths page; OK stores them.
  set_path_handler([this] { run_import_export_sheet(this, import_export_sheet::paths_page_index); });
  // The controls exist from here on. The updates below bring their contents and enabled states
  // into line with choices_, and the Convert button comes last because it depends on the selection
  // in the file list.
  fill_file_list();
  update_naming_controls();
  update_style_set_controls();
  update_for_file_type();
  update_convert_button();
}

// Creates the controls from top to bottom, gives them their values and only then binds the
// handlers, so that no handler runs against a half-built dialog.
void CConvertFileDialog::build() {
  auto* top = new wxBoxSizer(wxVERTICAL);

  auto* folder_row = new wxBoxSizer(wxHORIZONTAL);
  folder_picker_ = new wxDirPickerCtrl(this, wxID_ANY, to_wx(folder_));
  folder_row->Add(folder_picker_, 1, wxEXPAND);
  top->Add(folder_row, 0, wxEXPAND | wxALL, 6);

  file_list_ = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(420, 180), 0, nullptr, wxLB_EXTENDED);
  top->Add(file_list_, 1, wxEXPAND | wxLEFT | wxRIGHT, 6);

  auto* type_row = new wxBoxSizer(wxHORIZONTAL);
  type_row->Add(new wxStaticText(this, wxID_ANY, "Read"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  type_list_ = new wxChoice(this, wxID_ANY);
  // Entries are added in the order of types_, so a selection index is also an index into types_;
  // patterns relies on this.
  for (const auto& [text, patterns] : types_) type_list_->Append(to_wx(text));
  if (!types_.empty()) type_list_->SetSelection(0);
  type_row->Add(type_list_, 1);
  auto* select_all = new wxButton(this, wxID_ANY, "Select All");
  type_row->Add(select_all, 0, wxLEFT, 6);
  top->Add(type_row, 0, wxEXPAND | wxALL, 6);

  auto* save_row = new wxBoxSizer(wxHORIZONTAL);
  save_row->Add(new wxStaticText(this, wxID_ANY, "Save As:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  save_as_list_ = new wxChoice(this, wxID_ANY);
  save_row->Add(save_as_list_, 1);
  path_button_ = new wxButton(this, wxID_ANY, "Path...");
  save_row->Add(path_button_, 0, wxLEFT, 6);
  top->Add(save_row, 0, wxEXPAND | wxLEFT | wxRIGHT, 6);

  auto* naming = new wxStaticBoxSizer(wxVERTICAL, this);
  // wxRB_GROUP opens a group that the next radio button joins, which makes the two naming choices
  // exclude each other.
  same_name_ = new wxRadioButton(this, wxID_ANY, "Save as Same file name", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  naming->Add(same_name_);
  rename_old_ = new wxCheckBox(this, wxID_ANY, "Rename old file if file name conflicts");
  naming->Add(rename_old_, 0, wxLEFT, 12);
  auto* new_row = new wxBoxSizer(wxHORIZONTAL);
  new_name_ = new wxRadioButton(this, wxID_ANY, "Save as New file name");
  new_row->Add(new_name_, 1, wxALIGN_CENTER_VERTICAL);
  new_row->Add(new wxStaticText(this, wxID_ANY, "Next value for {#}:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  counter_edit_ = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxSize(50, -1));
  new_row->Add(counter_edit_);
  naming->Add(new_row, 0, wxEXPAND);
  template_edit_ = new wxTextCtrl(this, wxID_ANY);
  naming->Add(template_edit_, 0, wxEXPAND | wxLEFT, 12);
  naming->Add(new wxStaticText(this, wxID_ANY, "Macros : {DOCNAME}{#}-{#5}{Y}{M}{D}{H}{m}{S}\n{Y2}{M2}{D2}{H2}{m2}{S2}"), 0,
              wxLEFT, 12);
  top->Add(naming, 0, wxEXPAND | wxALL, 6);

  apply_style_set_ = new wxCheckBox(this, wxID_ANY, "Apply a StyleSet while converting");
  top->Add(apply_style_set_, 0, wxLEFT, 6);
  non_default_ = new wxCheckBox(this, wxID_ANY, "Apply this StyleSet to non-default styles, too");
  top->Add(non_default_, 0, wxLEFT, 18);
  style_set_list_ = new wxChoice(this, wxID_ANY);
  for (const std::string& name : choices_.style_sets) style_set_list_->Append(to_wx(name));
  top->Add(style_set_list_, 0, wxEXPAND | wxLEFT | wxRIGHT, 18);
  extract_images_ = new wxCheckBox(this, wxID_ANY, "Extract all images from Word file to {DOCNAME}.image folder");
  top->Add(extract_images_, 0, wxALL, 6);
  log_on_ = new wxCheckBox(this, wxID_ANY, "Save Conversion Log in file");
  top->Add(log_on_, 0, wxLEFT, 6);
  log_path_ = new wxStaticText(this, wxID_ANY, to_wx(choices_.log_file_path));
  log_path_->Disable();
  top->Add(log_path_, 0, wxLEFT | wxRIGHT, 18);

  // A range of 1 is a placeholder until the first report of a run sets the number of files.
  progress_gauge_ = new wxGauge(this, wxID_ANY, 1);
  top->Add(progress_gauge_, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 6);
  progress_line_ = new wxStaticText(this, wxID_ANY, "");
  top->Add(progress_line_, 0, wxEXPAND | wxLEFT | wxRIGHT, 6);

  auto* buttons = new wxStdDialogButtonSizer;
  // The standard OK id makes this the affirmative button of the dialog. Its own handler, bound at
  // the end, does not skip the event, so the default closing does not run and convert decides when
  // the dialog ends.
  convert_button_ = new wxButton(this, wxID_OK, "Convert");
  buttons->AddButton(convert_button_);
  buttons->AddButton(new wxButton(this, wxID_CANCEL));
  buttons->Realize();
  top->Add(buttons, 0, wxEXPAND | wxALL, 6);
  SetSizerAndFit(top);

  // Member values into the controls.
  (choices_.naming_mode == 1 ? new_name_ : same_name_)->SetValue(true);
  rename_old_->SetValue(choices_.rename_old_files == 1);
  // ChangeValue, unlike SetValue, sends no text event.
  counter_edit_->ChangeValue(wxString::Format("%d", choices_.counter));
  template_edit_->ChangeValue(to_wx(choices_.name_template));
  apply_style_set_->SetValue(choices_.apply_style_set == 1);
  non_default_->SetValue(choices_.non_default_styles_too == 1);
  style_set_list_->SetSelection(choices_.style_set_index);
  extract_images_->SetValue(choices_.extract_images == 1);
  log_on_->SetValue(choices_.log_on == 1);
  // Stays disabled until set_path_handler supplies something for it to do.
  path_button_->Disable();

  folder_picker_->Bind(wxEVT_DIRPICKER_CHANGED, [this](wxFileDirPickerEvent&) {
    choose_folder(from_wx(folder_picker_->GetPath()));
  });
  type_list_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { choose_type(type_list_->GetSelection()); });
  file_list_->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { update_convert_button(); });
  // A folder of the list opens with a double click, or with Return when it is
  // the one item selected; Return on anything else converts.
  file_list_->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent& e) { open_listed_folder(e.GetInt()); });
  // The hook sees keys before the focused control and the default button do, which lets Return
  // open a folder and not start a conversion.
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) {
    const bool enter = e.GetKeyCode() == WXK_RETURN || e.GetKeyCode() == WXK_NUMPAD_ENTER;
    wxArrayInt selections;
    // The count is tested before selections[0] is read, so the array is never indexed while empty.
    if (enter && FindFocus() == file_list_ && file_list_->GetSelections(selections) == 1 &&
        open_listed_folder(selections[0]))
      return;
    // Passes on every key not used here; without it typing, Tab and Escape would stop working in
    // the dialog.
    e.Skip();
  });
  select_all->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { select_all_files(); });
  same_name_->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
    // The enabling rules read choices_ and not the controls, so the new state has to be taken over
    // first. The same holds for the two handlers that follow.
    take_controls();
    update_naming_controls();
  });
  new_name_->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
    take_controls();
    update_naming_controls();
  });
  apply_style_set_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
    take_controls();
    update_style_set_controls();
  });
  path_button_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    if (path_handler_) path_handler_();
  });
  convert_button_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { convert(); });
}

void CConvertFileDialog::set_path_handler(std::function<void()> handler) {
  path_handler_ = std::move(handler);
  // An empty handler disables the button again.
  path_button_->Enable(static_cast<bool>(path_handler_));
}

// Falls back to "*" when nothing is selected, where GetSelection is -1, or when there are no
// types.
std::string CConvertFileDialog::patterns() const {
  const int type = type_list_->GetSelection();
  return type >= 0 && type < static_cast<int>(types_.size()) ? types_[static_cast<size_t>(type)].second : "*";
}

// Clearing the list also clears its selection, so callers follow this with update_convert_button.
void CConvertFileDialog::fill_file_list() {
  file_list_->Clear();
  for (const std::string& name : convert_file_choices::listed_names(folder_, patterns())) file_list_->Append(to_wx(name));
}

// Returns true only when the entry was a folder and has been opened. For a file or a bad index it
// returns false, and the key handler then lets Return go on to its usual effect.
bool CConvertFileDialog::open_listed_folder(int index) {
  if (index < 0 || index >= static_cast<int>(file_list_->GetCount())) return false;
  const fs::path path = fs::path(folder_) / from_wx(file_list_->GetString(static_cast<unsigned>(index)));
  std::error_code ec;
  // The error_code form does not throw; an entry that has vanished or cannot be examined counts as
  // no folder.
  if (!fs::is_directory(path, ec)) return false;
  choose_folder(path.string());
  return true;
}

std::vector<std::string> CConvertFileDialog::listed_names() const {
  std::vector<std::string> names;
  for (unsigned i = 0; i < file_list_->GetCount(); ++i) names.push_back(from_wx(file_list_->GetString(i)));
  return names;
}

std::vector<std::string> CConvertFileDialog::selected_names() const {
  wxArrayInt selections;
  file_list_->GetSelections(selections);
  std::vector<std::string> names;
  for (int i : selections) names.push_back(from_wx(file_list_->GetString(static_cast<unsigned>(i))));
  return names;
}

std::vector<std::string> CConvertFileDialog::save_as_texts() const {
  std::vector<std::string> texts;
  for (unsigned i = 0; i < save_as_list_->GetCount(); ++i) texts.push_back(from_wx(save_as_list_->GetString(i)));
  return texts;
}

void CConvertFileDialog::choose_folder(const std::string& folder) {
  folder_ = folder;
  // The picker is written only when it differs, so a folder that came from the picker itself is
  // not set a second time.
  if (from_wx(folder_picker_->GetPath()) != folder_) folder_picker_->SetPath(to_wx(folder_));
  fill_file_list();
  update_convert_button();
}

// The read type has to be restored before the target, because choose_type rebuilds the Save As
// list and selects its first entry, which would undo the target. An index of 0 or one out of range
// leaves the read type as it is.
void CConvertFileDialog::restore(int read_type, int32_t target) {
  if (read_type > 0 && read_type < static_cast<int>(types_.size())) choose_type(read_type);
  choices_.choose_target(target);
  save_as_list_->SetSelection(choices_.save_as_index);
}

int CConvertFileDialog::read_type() const { return type_list_->GetSelection(); }

void CConvertFileDialog::choose_type(int index) {
  // Selecting from code raises no choice event, so the steps that follow a choice are done here;
  // the event handler calls this too and merely sets the same index again.
  type_list_->SetSelection(index);
  fill_file_list();
  update_for_file_type();
  update_convert_button();
}

// Changes the control alone; choices_ learns of it at the next take_controls.
void CConvertFileDialog::choose_save_as(int index) { save_as_list_->SetSelection(index); }

void CConvertFileDialog::take_controls() {
  choices_.naming_mode = new_name_->GetValue() ? 1 : 0;
  choices_.rename_old_files = rename_old_->GetValue() ? 1 : 0;
  long counter = choices_.counter;
  // ToLong succeeds only when the whole text is a number, so an empty field or "12a" leaves the
  // earlier counter in place.
  if (counter_edit_->GetValue().ToLong(&counter)) choices_.counter = static_cast<int32_t>(counter);
  choices_.name_template = from_wx(template_edit_->GetValue());
  choices_.apply_style_set = apply_style_set_->GetValue() ? 1 : 0;
  choices_.non_default_styles_too = non_default_->GetValue() ? 1 : 0;
  // Is -1 when no style set is selected, for instance when the list is empty.
  choices_.style_set_index = style_set_list_->GetSelection();
  choices_.extract_images = extract_images_->GetValue() ? 1 : 0;
  choices_.log_on = log_on_->GetValue() ? 1 : 0;
  choices_.save_as_index = save_as_list_->GetSelection();
}

// Reads choices_ only, so it shows the state as of the last take_controls.
void CConvertFileDialog::update_naming_controls() {
  rename_old_->Enable(choices_.rename_enabled());
  counter_edit_->Enable(choices_.template_enabled());
  template_edit_->Enable(choices_.template_enabled());
}

void CConvertFileDialog::update_style_set_controls() {
  style_set_list_->Enable(choices_.style_set_controls_enabled());
  non_default_->Enable(choices_.style_set_controls_enabled());
}

void CConvertFileDialog::update_for_file_type() {
  const int last = static_cast<int>(types_.size()) - 1;
  // The last type is taken to be the Word entry: with three types that is index 2. With no types
  // last is -1, and the first test keeps this from matching a selection of -1.
  choices_.file_type_changed(last >= 0 && type_list_->GetSelection() == last);
  extract_images_->Enable(choices_.extract_images_enabled());
  // Rebuilt after file_type_changed, so that the list shows the entries as that call left them,
  // and the selection starts again at the first.
  save_as_list_->Clear();
  for (const save_as_entry& e : choices_.save_as) save_as_list_->Append(to_wx(e.text));
  save_as_list_->SetSelection(0);
}

// Any selected row enables the button, a folder included.
void CConvertFileDialog::update_convert_button() { convert_button_->Enable(!selected_names().empty()); }

bool CConvertFileDialog::convert_enabled() const { return convert_button_->IsEnabled(); }

void CConvertFileDialog::select_all_files() {
  const std::vector<std::string> names = listed_names();
  // The flags run parallel to names, one for each row, so i serves for both and for the list
  // itself. Folders are not selected.
  const std::vector<bool> files = convert_file_choices::files_among(folder_, names);
  for (size_t i = 0; i < names.size(); ++i)
    if (files[i]) file_list_->SetSelection(static_cast<int>(i));
  // Selecting rows from code sends no list event, so the button has to be updated by hand.
  update_convert_button();
}

bool CConvertFileDialog::convert() {
  // Guards calls made from code as well as clicks: with nothing selected no run starts and the
  // dialog stays open.
  if (!convert_enabled()) return false;
  const int last = static_cast<int>(types_.size()) - 1;
  choices_.word_entry_chosen = last >= 0 && type_list_->GetSelection() == last;
  // The run works from choices_, so the last edits in the controls must be taken over before it
  // begins.
  take_controls();
  const std::vector<std::string> files = convert_file_choices::files_to_convert(folder_, selected_names(), patterns());
  {
    // The block ends the busy cursor before the dialog closes.
    wxBusyCursor busy;
    choices_.progress = [this](const batch_progress& p) { show_progress(p); };
    choices_.run_conversion(folder_, files);
    // The callback holds this dialog, so it is dropped once the run has returned.
    choices_.progress = nullptr;
  }
  // EndModal is allowed only while the dialog is shown modally; otherwise just the return code is
  // set and the window stays as it is.
  if (IsModal()) EndModal(wxID_OK);
  else SetReturnCode(wxID_OK);
  return true;
}

std::string CConvertFileDialog::progress_text() const { return from_wx(progress_line_->GetLabel()); }

void CConvertFileDialog::show_progress(const batch_progress& p) {
  // Keeps the range at 1 or more, even for a run without files.
  const int range = std::max(1, p.files);
  // Compared before the range is set, since afterwards the old one is lost. With 3 files and 1
  // done, the first such report moves the gauge to 1 of 3; a repeat of it with outputs written
  // makes the gauge pulse.
  const bool file_moved = progress_gauge_->GetRange() != range || progress_gauge_->GetValue() != p.files_done;
  progress_gauge_->SetRange(range);
  // A long Word document moves the outputs alone: the gauge shows it moving.
  if (file_moved) progress_gauge_->SetValue(std::min(p.files_done, range));
  else if (p.outputs > 0) progress_gauge_->Pulse();
  progress_line_->SetLabel(to_wx(convert_file_choices::progress_text(p)));
  wxCommandEvent moved(wxEVT_CONVERT_PROGRESS, GetId());
  moved.SetEventObject(this);
  // Handled at once, before the next line runs, and after the label is set, so a handler that
  // calls progress_text gets the current line. It is sent for each report, also for those that are
  // not drawn.
  ProcessWindowEvent(moved);
  // The run holds the event loop: the window is drawn from here, now and then.
  // Only drawing is done meanwhile; what the user clicks waits for the run's end.
  const auto now = std::chrono::steady_clock::now();
  // After a drawing at 0 ms, reports at 20 and 40 ms return here and one at 60 ms draws again.
  if (now - last_drawn_ < k_progress_drawing_period) return;
  last_drawn_ = now;
  // Without an active event loop there is nothing to yield to, and the drawing is left out.
  if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) loop->YieldFor(wxEVT_CATEGORY_UI);
}
