#pragma once
// A number field: an edit control that refuses the letters a to z and A to Z with an
// information beep and takes every other character (digits, the point, the minus
// sign, and whatever a paste brings).
#include <wx/textctrl.h>

class CNumEdit : public wxTextCtrl {
 public:
  CNumEdit(wxWindow* parent, wxWindowID id, const wxString& text = {}, const wxSize& size = wxDefaultSize);

 private:
  void OnChar(wxKeyEvent& e);
};
