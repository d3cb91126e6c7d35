#pragma once
// The single-document main window of a launch by an OLE container: the same
// bars as CMainFrame with one document, its own default place, the command
// "Update equation", and a close that first updates the container.
#include "app/CMainFrame.h"

class CMainFrame2 : public CMainFrame {
 public:
  explicit CMainFrame2(wxDocManager* manager);
  bool single_document() const override { return true; }

 private:
  void OnClose(wxCloseEvent& e) override;
  void update_equation();
};
