#include "ui/bars/CToolTab.h"

CToolTab::CToolTab(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size)
    : HTabCtrl(parent, id, position, size) {
  // The page follows the size (the tabs are laid out first, whichever handler runs first).
  Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
    e.Skip();
    LayoutTabs();
    OnSelChange(GetCurSel());
  });
}

void CToolTab::OnSelChange(int index) {
  wxWindow* page = GetPageWindow(index);
  if (page == nullptr) return;
  if (wxWindow* old = GetPageWindow(shown_); old != nullptr && old != page) old->Hide();
  page->SetSize(GetPageRect());
  page->Raise();
  page->Show();
  page->Refresh();
  shown_ = index;
}
