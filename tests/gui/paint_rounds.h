#pragma once
// Whether a window left alone stops painting: a paint must never ask for the next one.
#include <vector>

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include "tests/support/event_pump.h"

namespace vq::test {

// Counts the paints of a window and of every window in it while it lives, but those
// of a part other windows paint over (`covered`, in screen coordinates).
class paint_counter {
 public:
  explicit paint_counter(wxWindow* window) { watch(window); }
  ~paint_counter() {
    for (wxWindow* w : windows_) w->Unbind(wxEVT_PAINT, &paint_counter::on_paint, this);
  }
  paint_counter(const paint_counter&) = delete;
  paint_counter& operator=(const paint_counter&) = delete;

  wxRect covered;
  int count = 0;

 private:
  void watch(wxWindow* window) {
    window->Bind(wxEVT_PAINT, &paint_counter::on_paint, this);
    windows_.push_back(window);
    for (wxWindow* child : window->GetChildren()) watch(child);
  }
  void on_paint(wxPaintEvent& e) {
    auto* window = static_cast<wxWindow*>(e.GetEventObject());
    wxRect box = window->GetUpdateRegion().GetBox();
    box.SetPosition(window->ClientToScreen(box.GetPosition()));
    if (!covered.Contains(box)) ++count;
    e.Skip();
  }
  std::vector<wxWindow*> windows_;
};

// A one-pixel window in a top-level window that paints once each time it is asked.
// The toolkit paints all that is due in a top-level window in one go, so each of its
// paints ends a round in which every window of it has painted what it was asked to
// (a window below it paints that pixel too).
class paint_rounds : public wxWindow {
 public:
  explicit paint_rounds(wxWindow* top) : wxWindow(top, wxID_ANY, wxPoint(0, 0), wxSize(1, 1)) {
    Raise();
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
      wxPaintDC dc(this);
      ++rounds_;
    });
  }
  // Runs `n` rounds of painting, each followed by the idle time the program uses
  // for what it does between events.
  bool run(int n) {
    for (int i = 0; i < n; ++i) {
      const int before = rounds_;
      Refresh();
      if (!pump_until([&] { return rounds_ > before; })) return false;
      wxTheApp->ProcessIdle();
    }
    return true;
  }

 private:
  int rounds_ = 0;
};

// The paints of the window and of the windows in it over five rounds of painting,
// once what was pending has been painted; -1 when the rounds did not come. What is
// pending may come late on a busy machine (a pane laid out again, say): the count
// begins after three rounds in a row in which the window did not paint, which a
// window that paints without end never has (it is counted after 100 rounds then).
inline int paints_when_left_alone(wxWindow* window) {
  constexpr int k_quiet_rounds = 3;
  constexpr int k_most_rounds_to_settle = 100;
  paint_counter paints(window);
  window->Refresh();
  if (!pump_until([&paints] { return paints.count > 0; })) return -1;
  paint_rounds rounds(wxGetTopLevelParent(window));
  paints.covered = wxRect(rounds.GetScreenPosition(), rounds.GetSize());
  for (int i = 0, quiet = 0; i < k_most_rounds_to_settle && quiet < k_quiet_rounds; ++i) {
    paints.count = 0;
    if (!rounds.run(1)) return -1;
    quiet = paints.count == 0 ? quiet + 1 : 0;
  }
  paints.count = 0;
  if (!rounds.run(5)) return -1;
  return paints.count;
}

}  // namespace vq::test
