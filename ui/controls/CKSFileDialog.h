#pragma once
// The file dialog of the open, convert and save commands: it opens 230 pixels
// left of and 180 pixels above the screen's centre, keeps the window that opened
// it disabled while it runs, gives the focus back afterwards, and answers
// wxID_OK or wxID_CANCEL.
#include <functional>

#include <wx/filedlg.h>
#include <wx/weakref.h>

#include "platform/dc/dc_types.h"

class CKSFileDialog : public wxFileDialog {
 public:
  CKSFileDialog(wxWindow* parent, const wxString& caption, const wxString& folder, const wxString& file,
                const wxString& filters, long style);
  // The window kept disabled while the dialog runs.
  void SetParentWnd(wxWindow* parent) { parent_ = parent; }
  int ShowModal() override;

 private:
  wxWeakRef<wxWindow> parent_;
};

// Runs a dialog's own modal loop (`show`) with `parent` disabled while it runs (when it
// was enabled) and the focus given back afterwards: wxID_OK, or wxID_CANCEL for any
// other answer.
int run_with_parent_disabled(wxWindow* parent, const std::function<int()>& show);

// The dialog's top-left corner on a screen of that rectangle.
vq::platform::ipoint file_dialog_origin(const vq::platform::irect& screen);
