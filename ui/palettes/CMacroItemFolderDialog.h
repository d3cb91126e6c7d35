#pragma once
// "Manage Clip forders": the named clip folders with New, Rename and Delete.
#include <wx/dialog.h>

class wxListBox;
class wxButton;

class CMacroItemFolderDialog : public wxDialog {
 public:
  explicit CMacroItemFolderDialog(wxWindow* parent);
  wxListBox* list() const { return list_; }

 private:
  void update_buttons();
  void on_new();
  void on_rename();
  void on_delete();
  // Asks for a name until it is accepted or the user cancels; the name or empty.
  std::string ask_name(const wxString& caption, const wxString& prompt, const std::string& old_name);
  wxListBox* list_ = nullptr;
  wxButton* rename_ = nullptr;
  wxButton* delete_ = nullptr;
};
