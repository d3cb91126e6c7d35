#pragma once
// The Convert dialog: files and folders of one folder, files of one type, the
// target format, how outputs are named, an optional style set and an optional
// log. A folder of the list opens on a double click or Return; selected, it
// stands for the files of the type it holds. "Convert" runs the whole
// conversion before the dialog closes, its progress shown at the dialog's foot
// (and sent as wxEVT_CONVERT_PROGRESS, for whoever follows the run); afterwards
// the caller keeps the choices of `choices()`, the folder and the file type for
// the next opening.
#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <wx/dialog.h>

#include "app/dialogs/batch/convert_file_choices.h"

struct batch_progress;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxDirPickerCtrl;
class wxFileDirPickerEvent;
class wxGauge;
class wxListBox;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;

// Sent by the dialog each time the run's progress it shows moves.
wxDECLARE_EVENT(wxEVT_CONVERT_PROGRESS, wxCommandEvent);

class CConvertFileDialog : public wxDialog {
 public:
  // `types`: pairs of text and patterns ("*.vqf;*.vqc"); the last is the Word entry.
  CConvertFileDialog(wxWindow* parent, const wxString& title, std::vector<std::pair<std::string, std::string>> types,
                     const std::string& folder, int32_t naming_mode, const std::string& name_template,
                     int32_t counter, int32_t log_on);

  convert_file_choices& choices() { return choices_; }
  // What "Path..." does; the dialog starts with the import/export options
  // opened on their Paths page. An empty handler disables the button.
  void set_path_handler(std::function<void()> handler);

  // The file type and the "Save As:" target (a code) of an earlier run, where
  // the lists have them.
  void restore(int read_type, int32_t target);
  const std::string& folder() const { return folder_; }
  int read_type() const;

  // What the handlers do, callable from tests.
  void choose_folder(const std::string& folder);
  void choose_type(int index);
  void choose_save_as(int index);
  void select_all_files();
  bool convert();  // takes the controls, runs the conversion, ends the dialog
  bool convert_enabled() const;
  std::vector<std::string> listed_names() const;
  std::vector<std::string> save_as_texts() const;
  wxButton* path_button() const { return path_button_; }
  wxListBox* file_list() const { return file_list_; }
  // What the progress line shows ("2 of 3 files done, 40 outputs written"); empty before a run.
  std::string progress_text() const;
  wxChoice* save_as_list() const { return save_as_list_; }

 private:
  void build();
  void fill_file_list();
  // The patterns of the chosen file type ("*.vqf;*.vqc").
  std::string patterns() const;
  // Shows the folder of the list's entry `index`; false when it is a file.
  bool open_listed_folder(int index);
  void take_controls();
  void update_naming_controls();
  void update_style_set_controls();
  void update_for_file_type();
  void update_convert_button();
  std::vector<std::string> selected_names() const;
  // Shows how far the run has come, and lets the window draw it now and then.
  void show_progress(const batch_progress& progress);

  convert_file_choices choices_;
  std::vector<std::pair<std::string, std::string>> types_;
  std::string folder_;
  std::function<void()> path_handler_;

  wxDirPickerCtrl* folder_picker_ = nullptr;
  wxChoice* type_list_ = nullptr;
  wxListBox* file_list_ = nullptr;
  wxChoice* save_as_list_ = nullptr;
  wxButton* path_button_ = nullptr;
  wxRadioButton* same_name_ = nullptr;
  wxRadioButton* new_name_ = nullptr;
  wxCheckBox* rename_old_ = nullptr;
  wxTextCtrl* counter_edit_ = nullptr;
  wxTextCtrl* template_edit_ = nullptr;
  wxCheckBox* apply_style_set_ = nullptr;
  wxCheckBox* non_default_ = nullptr;
  wxChoice* style_set_list_ = nullptr;
  wxCheckBox* extract_images_ = nullptr;
  wxCheckBox* log_on_ = nullptr;
  wxStaticText* log_path_ = nullptr;
  wxButton* convert_button_ = nullptr;
  wxGauge* progress_gauge_ = nullptr;
  wxStaticText* progress_line_ = nullptr;
  std::chrono::steady_clock::time_point last_drawn_{};
};
