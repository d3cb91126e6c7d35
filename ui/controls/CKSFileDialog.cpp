/*
 * Places a file dialog by the centre of its parent's screen and blocks the parent while it runs.
 * The constructor hooks the show event to move the dialog, and ShowModal hands the base's loop to
 * run_with_parent_disabled.
 */
#include "ui/controls/CKSFileDialog.h"

#include <wx/display.h>

namespace {

constexpr int k_left_of_centre = 230;
constexpr int k_above_centre = 180;

wxPoint origin_on_screen_of(const wxWindow* window) {
  const int index = window ? wxDisplay::GetFromWindow(window) : wxNOT_FOUND;
  // Without a window, or with one that lies on no display, display 0 is used.
  const wxRect r = wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index)).GetGeometry();
  const vq::platform::ipoint p = file_dialog_origin({r.x, r.y, r.x + r.width, r.y + r.height});
  return {p.x, p.y};
}

}  // namespace

vq::platform::ipoint file_dialog_origin(const vq::platform::irect& s) {
  // A 1920 x 1080 screen at the origin gives (960 - 230, 540 - 180) = (730, 360).
  return {(s.left + s.right) / 2 - k_left_of_centre, (s.top + s.bottom) / 2 - k_above_centre};
}

CKSFileDialog::CKSFileDialog(wxWindow* parent, const wxString& caption, const wxString& folder, const wxString& file,
                             const wxString& filters, long style)
    : wxFileDialog(parent, caption, folder, file, filters, style), parent_(parent) {
  // Placed as the toolkit shows it.
  Bind(wxEVT_SHOW, [this](wxShowEvent& e) {
    e.Skip();
    if (e.IsShown()) Move(origin_on_screen_of(parent_.get()));
  });
}

int CKSFileDialog::ShowModal() {
  return run_with_parent_disabled(parent_.get(), [this] { return wxFileDialog::ShowModal(); });
}

int run_with_parent_disabled(wxWindow* parent_window, const std::function<int()>& show) {
  // Weak references, because either window may be destroyed while the loop runs; they then turn
  // null and are skipped below.
  wxWeakRef<wxWindow> focus(wxWindow::FindFocus());
  wxWeakRef<wxWindow> parent(parent_window);
  const bool disable = parent && parent->IsEnabled();
  if (disable) parent->Disable();
  const int result = show();
  // Enabled before the focus goes back, as a disabled window cannot take it. A parent that was
  // already disabled stays so.
  if (disable && parent) parent->Enable();
  if (focus) focus->SetFocus();
  return result == wxID_OK ? wxID_OK : wxID_CANCEL;
}
