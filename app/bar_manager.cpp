/*
 * Lets a floating bar return to the dock it left: each floating frame is created with the pane's
 * placement, and docking back reads it from there.
 */
#include "app/bar_manager.h"

bar_floating_frame::bar_floating_frame(wxWindow* parent, bar_manager& manager, const wxAuiPaneInfo& pane, long style)
    : wxAuiFloatingFrame(parent, &manager, pane, wxID_ANY, style), docked_place_(pane) {}

bar_manager::bar_manager()
    : titles_([this](wxMiniFrame& frame) {
        // Only a frame of this manager is acted on; other mini frames are ignored.
        auto* bar = dynamic_cast<bar_floating_frame*>(&frame);
        if (bar != nullptr && bar->GetOwnerManager() == this) dock_back(bar->docked_place().window);
      }) {}

wxAuiFloatingFrame* bar_manager::CreateFloatingFrame(wxWindow* parent, const wxAuiPaneInfo& pane) {
  constexpr long k_style = wxRESIZE_BORDER | wxSYSTEM_MENU | wxCAPTION | wxFRAME_NO_TASKBAR | wxFRAME_FLOAT_ON_PARENT |
                           wxFRAME_TOOL_WINDOW | wxCLIP_CHILDREN;
  return new bar_floating_frame(parent, *this, pane, k_style);
}

bool bar_manager::dock_back(wxWindow* bar) {
  wxAuiPaneInfo& pane = GetPane(bar);
  // GetPane answers an unknown window with an invalid pane, which must not be changed.
  if (!pane.IsOk() || !pane.IsFloating() || !pane.IsDockable()) return false;
  if (const auto* frame = dynamic_cast<const bar_floating_frame*>(pane.frame)) {
    const wxAuiPaneInfo& place = frame->docked_place();
    pane.Direction(place.dock_direction).Layer(place.dock_layer).Row(place.dock_row).Position(place.dock_pos);
  }
  // The place is set before docking, and Update then applies both to the layout.
  pane.Dock();
  Update();
  return true;
}
