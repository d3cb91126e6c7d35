/*
 * Paints one centred text in the system's tool-tip colours. SetText stores it and asks for a
 * repaint; sizing and showing the window are left to its user.
 */
#include "ui/controls/CTipWnd.h"

#include <wx/dcclient.h>
#include <wx/settings.h>

CTipWnd::CTipWnd(wxWindow* owner) : wxPopupWindow(owner, wxBORDER_SIMPLE) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
  Hide();
  Bind(wxEVT_PAINT, &CTipWnd::OnPaint, this);
}

void CTipWnd::SetText(const wxString& text) {
  text_ = text;
  Refresh();
}

void CTipWnd::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  // The paint background style turns off the automatic erasing, so the handler fills the window
  // itself.
  dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOBK)));
  dc.Clear();
  dc.SetFont(GetFont());
  dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOTEXT));
  dc.DrawLabel(text_, GetClientRect(), wxALIGN_CENTER);
}
