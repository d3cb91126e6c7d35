#include "app/CChildFrame.h"

#include <wx/sizer.h>

#include "app/CChildFrameInDesign.h"
#include "app/CMainFrame.h"
#include "app/window_accessors.h"
#include "app/CVelmorantDocument.h"
#include "app/CVelmorantView.h"
#include "app/CViewCanvas.h"
#include "editor/ceqn_editor.h"

CChildFrame::CChildFrame(wxWindow* parent, CVelmorantView* view) : wxPanel(parent, wxID_ANY), view_(view) {
  canvas_ = new CViewCanvas(this, view);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(canvas_, 1, wxEXPAND);
  SetSizer(sizer);
}

bool CChildFrame::Close() {
  if (!view_) return true;
  CVelmorantDocument* doc = view_->document();
  if (doc) {
    // A host document answers the host instead of asking to save a file.
    const host_close host = close_host_link(*doc);
    if (host == host_close::kept_open) return false;
    if (host == host_close::sending) {
      // Gone for the user; the document stays until the host has its equation.
      if (auto* frame = dynamic_cast<CMainFrame*>(get_main_frame())) frame->HideDocumentWindow(this);
      return true;
    }
    if (host == host_close::no_link && !doc->OnSaveModified()) return false;
    doc->editor().modified = 0;
    doc->editor().autosave_pending = 0;
    doc->Modify(false);
  }
  // Closing the document deletes its views; the view takes this window away.
  return doc ? doc->DeleteAllViews() : view_->Close(true);
}
