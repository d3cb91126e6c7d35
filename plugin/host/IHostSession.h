#pragma once
// The running host as a plug-in sees it: one object that hands out every
// facility. The host gives it to the plug-in when it loads the plug-in, and
// every host object knows it.
#include "plugin/host/HostTypes.h"

class IActionMgr;
class IAlerts;
class IChoosers;
class IClock;
class IColorUtils;
class ICommandProcessor;
class IDialogMgr;
class IDocumentList;
class IEventHandlerMgr;
class IFileUtils;
class IIdleTaskMgr;
class IPMUnknown;
class ISelectionMgr;
class IShell;
class IStreamUtils;
class IStringTable;
class IToolRegistry;
class IWindowSystem;

class IObjectModel {
 public:
  virtual ~IObjectModel() = default;
  // A new object of the class, asked for one interface (reference added); null when
  // the class is unknown or lacks the interface.
  virtual IPMUnknown* CreateObject(ClassID cls, PMIID iid) = 0;
};

class IHostSession {
 public:
  virtual ~IHostSession() = default;
  virtual IObjectModel* Objects() = 0;
  virtual IFileUtils* Files() = 0;
  virtual IStreamUtils* Streams() = 0;
  virtual IClock* Clock() = 0;
  virtual IAlerts* Alerts() = 0;
  virtual IStringTable* Strings() = 0;
  virtual IChoosers* Choosers() = 0;
  virtual IShell* Shell() = 0;
  virtual IWindowSystem* Windows() = 0;
  virtual IColorUtils* Colors() = 0;
  virtual IIdleTaskMgr* IdleTasks() = 0;
  virtual IDocumentList* Documents() = 0;
  virtual ICommandProcessor* Commands() = 0;
  virtual ISelectionMgr* Selection() = 0;
  virtual IActionMgr* Actions() = 0;
  virtual IDialogMgr* Dialogs() = 0;
  virtual IEventHandlerMgr* EventHandlers() = 0;
  virtual IToolRegistry* Tools() = 0;
};
