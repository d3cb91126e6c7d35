#pragma once
// A document window inside the main frame: one page of the frame's document
// notebook, holding the view's window. Closing it asks the document first.
#include <wx/panel.h>

class CViewCanvas;
class CVelmorantView;

class CChildFrame : public wxPanel {
 public:
  CChildFrame(wxWindow* parent, CVelmorantView* view);
  CViewCanvas* canvas() const { return canvas_; }
  CVelmorantView* view() const { return view_; }
  // The close of the document window: the document may refuse (a save prompt);
  // otherwise its change marks are cleared and the document closes with its view.
  bool Close();
  void detach_view() { view_ = nullptr; }

 private:
  CVelmorantView* view_;
  CViewCanvas* canvas_;
};
