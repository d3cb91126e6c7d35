#pragma once
// The tab control of the tab bar: the selected tab's page window fills the page
// rectangle, the other pages are hidden; the page follows the control's size.
#include "ui/bars/HTabCtrl.h"

class CToolTab : public HTabCtrl {
 public:
  CToolTab(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size);
  // The page shown (-1 before the first).
  int shown_page() const { return shown_; }
  // Places and shows the selected tab's page.
  void show_selected_page() { OnSelChange(GetCurSel()); }

 protected:
  void OnSelChange(int index) override;

 private:
  int shown_ = -1;
};
