#pragma once
// A small pop-up with one line of text on the tool-tip colour, centred; made
// hidden by the control that shows it.
#include <wx/popupwin.h>

class CTipWnd : public wxPopupWindow {
 public:
  explicit CTipWnd(wxWindow* owner);
  void SetText(const wxString& text);
  const wxString& text() const { return text_; }

 private:
  void OnPaint(wxPaintEvent& e);

  wxString text_;
};
