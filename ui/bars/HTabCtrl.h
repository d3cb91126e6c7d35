#pragma once
// The system's own tab control: tabs in rows, balanced and stretched across the
// control (tab_layout), drawn by hand; a click on another tab selects it. Each tab
// names a page window (not owned).
#include <cstdint>
#include <vector>

#include <wx/font.h>
#include <wx/window.h>

#include "ui/bars/tab_layout.h"

class HTabCtrl : public wxWindow {
 public:
  HTabCtrl(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size);

  void AddTab(const wxString& label, wxWindow* page);
  int GetCurSel() const { return selected_; }
  wxWindow* GetPageWindow(int index) const;
  wxRect GetPageRect() const;
  const tab_layout& layout() const { return layout_; }
  // A button press at (x, y): another tab becomes the selected one.
  void press_at(int x, int y);

 protected:
  // The selection moved to `index`.
  virtual void OnSelChange(int) {}
  void LayoutTabs();

 private:
  void DrawTabs(wxDC& dc);
  void draw_tab(wxDC& dc, std::size_t index);
  void OnPaint(wxPaintEvent& e);

  std::vector<wxString> labels_;
  std::vector<wxWindow*> pages_;
  tab_layout layout_;
  wxFont font_;
  int selected_ = 0;
};
