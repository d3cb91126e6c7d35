#pragma once
// The nudge bar ("Nudge"): the pad, the horizontal and vertical offset of the
// current item, and "Apply", which sets the typed offset.
#include <wx/panel.h>

class CNudgeButtonsItem;
class wxButton;
class wxTextCtrl;

class CNudgeDialogBar : public wxPanel {
 public:
  explicit CNudgeDialogBar(wxWindow* parent);
  // Shows the active editor's offsets; the pad and Apply work only on a block selection.
  void UpdateNudgeValues();
  // A released pad region (0..8) on the active document.
  void on_region(int region);
  void on_apply();

  CNudgeButtonsItem* pad() const { return pad_; }
  wxTextCtrl* field(int i) const { return i == 0 ? x_ : y_; }
  wxButton* apply_button() const { return apply_; }

 private:
  void filter(wxTextCtrl* field);
  void enable_controls(bool on);
  CNudgeButtonsItem* pad_ = nullptr;
  wxTextCtrl* x_ = nullptr;
  wxTextCtrl* y_ = nullptr;
  wxButton* apply_ = nullptr;
  bool filtering_ = false;
};
