#pragma once
// The nudge pad: eight arrows and the reset button in the middle. A press
// darkens the region under the pointer; releasing on it reports the region
// (0..8) to the owner; moving off first cancels.
#include <functional>

#include <wx/window.h>

class CNudgeButtonsItem : public wxWindow {
 public:
  CNudgeButtonsItem(wxWindow* parent, wxWindowID id);
  void set_on_region(std::function<void(int)> on_region) { on_region_ = std::move(on_region); }
  bool Enable(bool enable = true) override;
  int pressed_region() const { return pressed_; }

 private:
  void OnPaint(wxPaintEvent& e);
  void OnDown(wxMouseEvent& e);
  void OnMotion(wxMouseEvent& e);
  void OnUp(wxMouseEvent& e);
  void OnCaptureLost(wxMouseCaptureLostEvent& e);
  int region_at(const wxPoint& p) const;
  std::function<void(int)> on_region_;
  int pressed_ = -1;
  bool mark_shown_ = false;
};
