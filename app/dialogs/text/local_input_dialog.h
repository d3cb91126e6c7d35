#pragma once
// "Input local statement": a line of text typed into the equation as the input
// method's native-language mode gives it.
#include <string>

#include <wx/dialog.h>

class editor_port;
class wxTextCtrl;

class local_input_dialog : public wxDialog {
 public:
  explicit local_input_dialog(wxWindow* parent);
  std::string text() const;
  wxTextCtrl* edit() const { return edit_; }

 private:
  wxTextCtrl* edit_ = nullptr;
};

// Each character in order: a carriage return is Return, a line feed or a zero is
// skipped, any other character is typed.
void enter_local_text(editor_port& port, const std::u32string& text);
