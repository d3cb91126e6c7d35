#pragma once
// Where the frame's docking manager holds a bar, in the terms of the bars' own
// geometry.
#include <wx/aui/framemanager.h>

#include "ui/bars/dialog_bar_geometry.h"

// Floating for a floating pane or one the manager does not know.
dock_side dock_side_of(const wxAuiPaneInfo& pane);
