#pragma once
// The edit bar's combo boxes: drawn flat, and raised with a sunken frame while the
// mouse is over them or they have the focus (a hover timer of 10 ms follows the
// mouse), pressed while the left button is down. Typing into a box with an edit
// field completes the first entry that begins with the typed text and leaves the
// completed tail selected.
#include <wx/odcombo.h>
#include <wx/timer.h>

#include "ui/bars/flat_combo_look.h"

class HFlatComboBox : public wxOwnerDrawnComboBox {
 public:
  HFlatComboBox(wxWindow* parent, wxWindowID id, const wxSize& size, long style);
  // The chosen entry's text (not the edit field's selected text).
  using wxItemContainerImmutable::GetStringSelection;

  void set_auto_complete(bool on) { auto_complete_ = on; }
  // Whether typing reaches the frame as text events; the size box sends only its
  // choices and Enter.
  void set_reports_typing(bool on) { reports_typing_ = on; }
  // The look drawn now.
  combo_look look() const { return follows_mouse() ? drawn_ : idle_look(); }
  // One step of the hover timer: the look follows the mouse, the button and the focus.
  void hover_step_now();

 protected:
  void DrawButton(wxDC& dc, const wxRect& rect, int flags) override;
  // The status bar's zoom box is always raised and follows no mouse.
  virtual bool follows_mouse() const { return true; }
  virtual combo_look idle_look() const { return combo_look::flat; }

 private:
  void read_colors();
  void show(combo_look look);
  void on_text(wxCommandEvent& e);
  // Completes `typed` (the field's text with its selection then) with the first entry
  // that begins with it.
  void complete(const wxString& typed, long start, long end);
  void on_focus(bool focused);

  wxTimer hover_;
  flat_combo_state state_;
  flat_combo_colors colors_;
  combo_look drawn_ = combo_look::flat;
  bool auto_complete_ = true;
  bool reports_typing_ = true;
  bool completing_ = false;
};

// The style box and the style-set box: flat boxes of their own kinds.
class CStyleComboBox : public HFlatComboBox {
 public:
  using HFlatComboBox::HFlatComboBox;
};
class CStyleSetComboBox : public HFlatComboBox {
 public:
  using HFlatComboBox::HFlatComboBox;
};
