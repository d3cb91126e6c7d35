#pragma once
// "Horizontal Bars and Fences": shows the bars of the template at the caret; every
// choice is disabled, so only Cancel closes it and nothing changes.
#include <wx/dialog.h>

class ceqn_editor;

class horizontal_fence_dialog : public wxDialog {
 public:
  horizontal_fence_dialog(wxWindow* parent, ceqn_editor& editor, bool change_mode);
};
