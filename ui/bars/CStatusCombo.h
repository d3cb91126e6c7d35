#pragma once
// A drop-down list placed on a pane of the status bar: the zoom box.
#include <cstdint>

#include <wx/choice.h>

class wxStatusBar;

class CStatusCombo : public wxChoice {
 public:
  // Creates the box on the pane (pane index of the status bar).
  CStatusCombo(wxStatusBar* bar, int pane, wxWindowID id);
  // Moves the box onto its pane again (after the status bar was laid out).
  void FitToPane();

  // The zoom box's entries: the nine presets and the slot for any other percent.
  void fill_zoom_entries();
  // Selects the preset of a percent, or puts "%d%%" into the tenth entry and
  // selects it.
  void show_zoom(std::int32_t percent);

 private:
  wxStatusBar* bar_;
  int pane_;
};
