#include "platform/wx/centred_dialog.h"

#include <memory>

#include <wx/dialog.h>

namespace vq::platform {

void centre_on_parent_when_shown(wxDialog& dialog) {
  if (dialog.GetParent() == nullptr) return;
  // A dialog whose window is made only when it is shown (the generic message box)
  // is placed then.
  if (dialog.GetHandle() != nullptr) dialog.CentreOnParent();
  auto placed_by_desktop = std::make_shared<bool>(false);
  dialog.Bind(wxEVT_SHOW, [&dialog, placed_by_desktop](wxShowEvent& e) {
    e.Skip();
    if (!e.IsShown()) return;
    *placed_by_desktop = false;
    dialog.CentreOnParent();
  });
  // The first move after showing is the window manager's placement: the dialog
  // goes back over its parent's middle.
  dialog.Bind(wxEVT_MOVE, [&dialog, placed_by_desktop](wxMoveEvent& e) {
    e.Skip();
    if (*placed_by_desktop || !dialog.IsShown()) return;
    *placed_by_desktop = true;
    dialog.CallAfter([&dialog] { dialog.CentreOnParent(); });
  });
}

}  // namespace vq::platform
