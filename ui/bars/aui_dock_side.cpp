/*
 * Maps an AUI pane to a dock side; floating wins over any stored direction, and directions such as
 * centre count as top.
 */
#include "ui/bars/aui_dock_side.h"

dock_side dock_side_of(const wxAuiPaneInfo& pane) {
  if (!pane.IsOk() || pane.IsFloating()) return dock_side::floating;
  switch (pane.dock_direction) {
    case wxAUI_DOCK_BOTTOM: return dock_side::bottom;
    case wxAUI_DOCK_LEFT: return dock_side::left;
    case wxAUI_DOCK_RIGHT: return dock_side::right;
    default: return dock_side::top;
  }
}
