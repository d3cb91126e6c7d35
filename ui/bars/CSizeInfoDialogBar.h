#pragma once
// The size information bar ("Size"): the active equation's width, height and
// baseline and its four margins, in the unit chosen in its list.
#include <array>

#include <wx/panel.h>

class wxChoice;
class wxStaticText;

class CSizeInfoDialogBar : public wxPanel {
 public:
  explicit CSizeInfoDialogBar(wxWindow* parent);
  // Shows the active document's figures; empty and disabled without one.
  void UpdateSizeInfo();
  wxChoice* unit_box() const { return unit_; }
  // Width, height, baseline, then the margins top, left, right, bottom.
  const std::array<wxStaticText*, 7>& fields() const { return fields_; }

 private:
  wxChoice* unit_ = nullptr;
  std::array<wxStaticText*, 7> fields_{};
};
