/*
 * Puts two palettes as pages into one tab control and fits that control to the bar. The pages are
 * children of the tab control, so place_content sizes only the control, whose own size handler
 * fits the shown page.
 */
#include "ui/bars/CTabDialogBar.h"

#include "ui/bars/CToolTab.h"
#include "ui/palettes/CToolPalette.h"

namespace {

constexpr wxWindowID k_tab_control = 1004;
constexpr wxWindowID k_template_palette = 1000;
constexpr wxWindowID k_symbol_palette = 1001;
const wxSize k_bar_size(600, 75);

}  // namespace

CTabDialogBar::CTabDialogBar(wxWindow* parent, palette_setup& setup) : COccupiedBar(parent, "Tab", k_bar_size) {
  const std::int32_t o = content_offset();
  tabs_ = new CToolTab(this, k_tab_control, wxPoint(o, 2), wxSize(k_bar_size.x - 2 * o, k_bar_size.y - 6));
  templates_ = new CToolPalette(tabs_, k_template_palette, palette_kind::template_items, setup);
  symbols_ = new CToolPalette(tabs_, k_symbol_palette, palette_kind::symbol_items, setup);
  // The tab control hides only the page it showed before, so a page not yet shown must start
  // hidden.
  symbols_->Hide();
  tabs_->AddTab("Template", templates_);
  tabs_->AddTab("Symbol", symbols_);
  tabs_->show_selected_page();
}

void CTabDialogBar::place_content() {
  const wxSize size = GetClientSize();
  if (size.x <= 0 || size.y <= 0) return;
  const std::int32_t o = content_offset();
  const bool docked = dock() != dock_side::floating;
  // For a docked bar of 600 x 75 this branch puts the tabs at (8, 2), 592 x 71, so they reach the
  // right edge; the other branch swaps the axes.
  if (is_horizontal_dock(dock())) {
    tabs_->SetSize(o, 2, size.x - 4 - (docked ? 4 : 0), size.y - 4);
  } else {
    tabs_->SetSize(2, o, size.x - 4, size.y - 4 - (docked ? 4 : 0));
  }
}
