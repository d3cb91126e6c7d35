#pragma once
// The plug-in's event handler in the layout view: a double click on a selected
// equation opens it in the editor; a right click rebuilds the plug-in's entries
// of the context menus for the current selection.
#include "plugin/host/CActionComponent.h"

class VQEventHandler : public CEventHandler {
 public:
  using CEventHandler::CEventHandler;
  bool RButtonDn(const HostEvent& event) override;
  bool LButtonDblClk(const HostEvent& event) override { return HandleDoubleClick(event); }
  bool HandleDoubleClick(const HostEvent& event);
};
