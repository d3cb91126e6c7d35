// What the main frame does differently in host mode: the hand-over of a job's
// port and the File menu.
#include <wx/docview.h>

#include "app/CChildFrameInDesign.h"
#include "app/CMainFrame.h"
#include "app/CMyDocManager.h"
#include "app/CVelmorantApp.h"
#include "app/host_mode_menu.h"

wxDocument* CMainFrame::OnHostNewLink(std::int32_t port) {
  wxDocument* doc = wxGetApp().OnFileNew();
  if (doc == nullptr) return nullptr;
  CMyDocManager::give_back_title_number();
  Raise();
  start_host_link(doc, port);
  return doc;
}

void CMainFrame::AdaptMenuForHostMode() { adapt_menu_for_host_mode(GetMenuBar()); }
