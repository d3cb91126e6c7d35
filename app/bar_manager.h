#pragma once
// The docking manager of the main frame. Its floating bars are the main window's
// tool windows: the desktop keeps them above their main window, as a palette
// belongs above the document it works on, and leaves them out of the task bar.
#include <wx/aui/aui.h>

class bar_manager : public wxAuiManager {
 public:
  wxAuiFloatingFrame* CreateFloatingFrame(wxWindow* parent, const wxAuiPaneInfo& pane) override;
};
