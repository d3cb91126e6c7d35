#include "app/bar_manager.h"

#include <wx/aui/floatpane.h>

wxAuiFloatingFrame* bar_manager::CreateFloatingFrame(wxWindow* parent, const wxAuiPaneInfo& pane) {
  constexpr long k_style = wxRESIZE_BORDER | wxSYSTEM_MENU | wxCAPTION | wxFRAME_NO_TASKBAR | wxFRAME_FLOAT_ON_PARENT |
                           wxFRAME_TOOL_WINDOW | wxCLIP_CHILDREN;
  return new wxAuiFloatingFrame(parent, this, pane, wxID_ANY, k_style);
}
