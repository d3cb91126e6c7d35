/*
 * Draws a combo box whose look follows mouse and focus, and completes typed text from its list.
 * Mouse and focus events update state_, hover_step turns that into a look, and show repaints when
 * it differs from the drawn one. DrawButton then lays the look's fills over the stock button.
 * Completion runs apart from this: on_text records the typing and defers complete until the
 * toolkit has finished its change.
 */
#include "ui/bars/HFlatComboBox.h"

#include <wx/dc.h>
#include <wx/settings.h>
#include <wx/textctrl.h>

#include "platform/dc/color.h"
#include "ui/controls/CFontComboBox.h"

namespace {

constexpr int k_hover_timer_ms = 10;

vq_colorref colorref_of(wxSystemColour which) {
  const wxColour c = wxSystemSettings::GetColour(which);
  return vq::platform::rgb(c.Red(), c.Green(), c.Blue());
}

}  // namespace

HFlatComboBox::HFlatComboBox(wxWindow* parent, wxWindowID id, const wxSize& size, long style)
    : wxOwnerDrawnComboBox(parent, id, wxString(), wxDefaultPosition, size, 0, nullptr, style), hover_(this) {
  read_colors();
  hover_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { hover_step_now(); });
  const auto on_motion = [this](wxMouseEvent& e) {
    e.Skip();
    if (!follows_mouse()) return;
    // The timer goes on checking after the pointer has left, when no more motion events arrive. A
    // running timer isn't restarted, or steady motion would keep putting off its tick.
    if (!hover_.IsRunning()) hover_.Start(k_hover_timer_ms);
    hover_step_now();
  };
  const auto on_down = [this](wxMouseEvent& e) {
    e.Skip();
    // The press is only noted here; the next hover step works from it.
    state_.pressed = true;
  };
  const auto on_up = [this](wxMouseEvent& e) {
    e.Skip();
    state_.pressed = false;
    Refresh();
  };
  // The edit field is a window of its own and takes its own mouse and focus events, so both get
  // the handlers. A read-only box has no such field, hence the null check.
  for (wxWindow* w : {static_cast<wxWindow*>(this), static_cast<wxWindow*>(GetTextCtrl())}) {
    if (w == nullptr) continue;
    w->Bind(wxEVT_MOTION, on_motion);
    w->Bind(wxEVT_ENTER_WINDOW, on_motion);
    w->Bind(wxEVT_LEFT_DOWN, on_down);
    w->Bind(wxEVT_LEFT_UP, on_up);
    w->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) {
      e.Skip();
      on_focus(true);
    });
    w->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
      e.Skip();
      on_focus(false);
    });
  }
  Bind(wxEVT_TEXT, &HFlatComboBox::on_text, this);
  Bind(wxEVT_SYS_COLOUR_CHANGED, [this](wxSysColourChangedEvent& e) {
    e.Skip();
    read_colors();
  });
}

void HFlatComboBox::read_colors() {
  colors_ = {colorref_of(wxSYS_COLOUR_BTNHIGHLIGHT), colorref_of(wxSYS_COLOUR_BTNSHADOW),
             colorref_of(wxSYS_COLOUR_BTNFACE)};
}

void HFlatComboBox::show(combo_look look) {
  // Hover steps come every 10 ms, so an unchanged look must not cause a repaint.
  if (drawn_ == look) return;
  drawn_ = look;
  Refresh(false);
}

void HFlatComboBox::hover_step_now() {
  // The pointer is tested in screen coordinates, so the answer is the same for a timer tick and
  // for events from the box or its edit field.
  const bool inside = GetScreenRect().Contains(wxGetMousePosition());
  const hover_step_result r = hover_step(state_, inside);
  if (!r.keep_timer) hover_.Stop();
  if (r.draw) show(*r.draw);
}

void HFlatComboBox::on_focus(bool focused) {
  state_.focused = focused;
  if (!follows_mouse()) return;
  if (focused) {
    state_.raised = true;
    // Focus raises the box at once. When focus goes while the pointer is still inside, the look
    // stays and is left to the hover steps.
    show(combo_look::raised);
  } else if (!GetScreenRect().Contains(wxGetMousePosition())) {
    state_.raised = false;
    show(combo_look::flat);
  }
}

void HFlatComboBox::DrawButton(wxDC& dc, const wxRect& rect, int flags) {
  // The stock button goes first, since the fills cover parts of the whole client area and would
  // otherwise be painted over.
  wxOwnerDrawnComboBox::DrawButton(dc, rect, flags);
  const wxSize size = GetClientSize();
  const combo_look look = this->look();
  // Raised and pressed boxes sink their outer frame; a flat one keeps the face.
  const bool flat = look == combo_look::flat;
  const std::int32_t drop = GetButtonSize().x;
  for (const filled_rect& f : combo_look_fills({0, 0, size.x, size.y}, drop, look, colors_,
                                               flat ? colors_.face : colors_.shadow,
                                               flat ? colors_.face : colors_.highlight, IsEnabled())) {
    const wxColour c(vq::platform::red_of(f.color), vq::platform::green_of(f.color), vq::platform::blue_of(f.color));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(c));
    dc.DrawRectangle(f.rect.left, f.rect.top, f.rect.right - f.rect.left, f.rect.bottom - f.rect.top);
  }
}

void HFlatComboBox::on_text(wxCommandEvent& e) {
  // A command event that isn't skipped ends here and doesn't reach the parent windows.
  if (reports_typing_) e.Skip();
  // SetValue in complete raises a text event of its own; completing_ keeps that from starting
  // another completion.
  if (completing_ || !auto_complete_ || HasFlag(wxCB_READONLY)) return;
  // The toolkit finishes its own change of the field first; the completion follows.
  const wxString typed = GetValue();
  long start = 0, end = 0;
  wxOwnerDrawnComboBox::GetSelection(&start, &end);
  CallAfter([this, typed, start, end] { complete(typed, start, end); });
}

void HFlatComboBox::complete(const wxString& typed, long start, long end) {
  if (GetValue() != typed) return;  // typed on meanwhile
  const int hit = find_entry_beginning_with(GetStrings(), typed);
  if (hit < 0) return;
  completing_ = true;
  SetValue(GetString(static_cast<unsigned>(hit)));
  const long n = static_cast<long>(typed.length());
  // The completed tail stays selected; an edit inside the text keeps its place.
  if (end >= n) {
    wxOwnerDrawnComboBox::SetSelection(n, GetLastPosition());
  } else {
    wxOwnerDrawnComboBox::SetSelection(start, end);
  }
  completing_ = false;
}
