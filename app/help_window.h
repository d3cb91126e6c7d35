#pragma once
// The program's own help page in a window of its own: the shortcut keys and
// the tips. Its links to the maker's pages go to the desktop's programs, and
// a message says so when none opens them.
#include <wx/frame.h>

class wxHtmlWindow;

class help_window : public wxFrame {
 public:
  // Shows the window, made once for `parent` and raised when it is open.
  static help_window* show(wxWindow* parent);
  // The window when it is open, or null.
  static help_window* shown();
  wxHtmlWindow* page() const { return page_; }
  ~help_window() override;

 private:
  explicit help_window(wxWindow* parent);
  wxHtmlWindow* page_ = nullptr;
};
