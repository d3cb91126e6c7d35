#include "ui/palettes/CItemDialogBar.h"

#include <algorithm>

#include <wx/aui/aui.h>
#include <wx/toplevel.h>

#include "app/window_accessors.h"
#include "ui/palettes/CToolPalette.h"
#include "ui/palettes/CUserItemPalette.h"

namespace {

constexpr wxWindowID k_template_palette = 1000;
constexpr wxWindowID k_symbol_palette = 1001;
constexpr wxWindowID k_user_item_palette = 1000;

// What the bar adds to its palette lying docked: the offset past the grip line
// and 4 pixels at the right; 2 above and 2 below.
constexpr std::int32_t k_extra_length = 8 + 4;
constexpr std::int32_t k_extra_thickness = 4;

}  // namespace

CItemDialogBar::CItemDialogBar(wxWindow* parent, const wxString& title) : COccupiedBar(parent, title, wxSize(150, 150)) {}

void CItemDialogBar::hold(wxWindow* content, std::function<wxSize()> preferred,
                          std::function<int(int)> height_for_width) {
  content_ = content;
  preferred_ = std::move(preferred);
  height_for_width_ = std::move(height_for_width);
  RefreshSize();
  place_content();
}

void CItemDialogBar::RefreshSize() {
  if (!preferred_) return;
  const wxSize p = preferred_();
  set_sizes(p.x + k_extra_length, p.y + k_extra_thickness);
}

void CItemDialogBar::place_content() {
  const wxSize size = GetClientSize();
  if (content_ == nullptr || size.x <= 0 || size.y <= 0) return;
  const vq::platform::irect r = item_bar_content(dock(), size.x, size.y);
  content_->SetSize(r.left, r.top, std::max(0, r.right - r.left), std::max(0, r.bottom - r.top));
  content_->Raise();
  content_->Refresh();
  // Floating, a palette that wraps its buttons into rows takes the height of
  // its rows: its window grows or shrinks to it.
  if (dock() == dock_side::floating && height_for_width_) {
    const int more = height_for_width_(r.right - r.left) - (r.bottom - r.top);
    auto* window = dynamic_cast<wxAuiFloatingFrame*>(wxGetTopLevelParent(this));
    if (more != 0 && window != nullptr) {
      const wxSize client = window->GetClientSize();
      window->SetClientSize(client.x, client.y + more);
    }
  }
  // A bar that changes its size closes the pop-ups (its first placing is no change).
  const bool resized = placed_ != wxSize() && size != placed_;
  placed_ = size;
  if (resized) hide_palette_popups(255);
}

CTemplateItemDialogBar::CTemplateItemDialogBar(wxWindow* parent, palette_setup& setup)
    : CItemDialogBar(parent, "Template"),
      palette_(new CToolPalette(this, k_template_palette, palette_kind::template_items, setup)) {
  hold(palette_, [this] { return palette_->preferred_size(); }, [this](int w) { return palette_->height_for_width(w); });
}

CSymbolItemDialogBar::CSymbolItemDialogBar(wxWindow* parent, palette_setup& setup)
    : CItemDialogBar(parent, "Symbol"),
      palette_(new CToolPalette(this, k_symbol_palette, palette_kind::symbol_items, setup)) {
  hold(palette_, [this] { return palette_->preferred_size(); }, [this](int w) { return palette_->height_for_width(w); });
}

CUserItemDialogBar::CUserItemDialogBar(wxWindow* parent, palette_setup& setup)
    : CItemDialogBar(parent, "User Items"),
      palette_(new CUserItemPalette(this, k_user_item_palette, setup)) {
  hold(palette_, [this] { return palette_->preferred_size(); });
}
