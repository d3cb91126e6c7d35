/*
 * Swallows typed Latin letters with a beep and passes every other key on to the text control,
 * which inserts or handles it itself.
 */
#include "ui/controls/CNumEdit.h"

#include "platform/notifier.h"

CNumEdit::CNumEdit(wxWindow* parent, wxWindowID id, const wxString& text, const wxSize& size)
    : wxTextCtrl(parent, id, text, wxDefaultPosition, size) {
  Bind(wxEVT_CHAR, &CNumEdit::OnChar, this);
}

void CNumEdit::OnChar(wxKeyEvent& e) {
  const int c = e.GetKeyCode();
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
    vq::platform::get_notifier().beep();
    return;
  }
  e.Skip();
}
