#include "ui/bars/CStatusCombo.h"

#include <algorithm>
#include <array>

#include <wx/display.h>
#include <wx/statusbr.h>

namespace {

constexpr std::array<std::int32_t, 9> k_presets{100, 150, 200, 300, 400, 600, 800, 1600, 3200};

}  // namespace

CStatusCombo::CStatusCombo(wxStatusBar* bar, int pane, wxWindowID id)
    : HFlatComboBox(bar, id, wxDefaultSize, wxCB_READONLY), bar_(bar), pane_(pane) {
  FitToPane();
}

std::int32_t CStatusCombo::drop_height() const {
  const wxRect box = GetScreenRect();
  const int display = wxDisplay::GetFromWindow(this);
  const wxRect screen = wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetGeometry();
  return status_combo_drop_height(static_cast<std::int32_t>(GetCount()), item_height(), box.GetTop() - screen.GetTop(),
                                  box.GetBottom() + 1 - screen.GetTop(), screen.GetHeight());
}

void CStatusCombo::ShowPopup() {
  SetPopupMaxHeight(drop_height());
  HFlatComboBox::ShowPopup();
}

void CStatusCombo::FitToPane() {
  // Before the bar has its size the pane has none (or a negative one): nothing to fit.
  wxRect r;
  if (!bar_->GetFieldRect(pane_, r) || r.width <= 0 || r.height <= 0) return;
  // Never lower than the box's own height, which its parts need: centred on the pane.
  const int height = std::max(r.height, GetBestSize().y);
  SetSize(r.x, r.y + (r.height - height) / 2, r.width, height);
}

void CStatusCombo::fill_zoom_entries() {
  Clear();
  for (const std::int32_t p : k_presets) Append(wxString::Format("%d%%", p));
  Append("300%");  // the slot for a percent outside the list
  SetSelection(3);
}

void CStatusCombo::show_zoom(std::int32_t percent) {
  for (std::size_t i = 0; i < k_presets.size(); ++i) {
    if (k_presets[i] == percent) {
      SetSelection(static_cast<int>(i));
      return;
    }
  }
  if (GetCount() > 9) Delete(9);
  Append(wxString::Format("%d%%", percent));
  SetSelection(static_cast<int>(GetCount()) - 1);
}
