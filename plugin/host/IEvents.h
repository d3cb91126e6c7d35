#pragma once
// Mouse events of the layout view, tools and their trackers, document
// signals, start-up services and plug-in commands.
#include <cstdint>
#include <string>
#include <vector>

#include "plugin/host/HostIDs.h"
#include "plugin/host/IPMUnknown.h"
#include "plugin/host/PMString.h"

struct HostEvent {
  PMPoint window_point;           // in the front view's window coordinates
  std::int32_t modifiers = 0;     // keys held
  bool selection_tool = true;     // the current tool is the selection tool
};

class IEventHandler : public IPMUnknown {
 public:
  virtual bool RButtonDn(const HostEvent& event) = 0;
  virtual bool LButtonDblClk(const HostEvent& event) = 0;
};

// The application's event handlers and its front layout view.
class IEventHandlerMgr {
 public:
  virtual ~IEventHandlerMgr() = default;
  virtual void AddEventHandler(IEventHandler* handler) = 0;
  virtual void RemoveEventHandler(IEventHandler* handler) = 0;
  virtual bool HasFrontView() = 0;
  virtual PMPoint WindowToPasteboard(PMPoint window_point) = 0;
  // The host's own handling of a right click (it shows the context menu).
  virtual bool DefaultRButtonDn(const HostEvent& event) = 0;
};

class ITool : public IPMUnknown {
 public:
  virtual void Init(std::int32_t resource, PluginID plugin) = 0;
  virtual bool IsCreationTool() = 0;
};

class ITracker : public IPMUnknown {
 public:
  // The new frame is added to its parent.
  virtual void AddToHierarchy(const UIDRef& parent, const UIDRef& frame) = 0;
  // The tracking has ended with the new frame.
  virtual ErrorCode EndCreation(const UIDRef& frame) = 0;
};

class ITrackerRegister : public IPMUnknown {
 public:
  virtual void Register() = 0;
};

class IToolRegistry {
 public:
  virtual ~IToolRegistry() = default;
  virtual void RegisterTracker(ClassID tool, ClassID tracker, ClassID host_class) = 0;
  virtual void InitToolWidget(ClassID tool, const std::string& name_key, WidgetID widget, std::int32_t resource,
                              PluginID plugin, const PMRect& rect) = 0;
};

class ISignalMgr {
 public:
  virtual ~ISignalMgr() = default;
  virtual ServiceID GetServiceID() = 0;
  // The document the signal is about; null when the signal carries none.
  virtual IDataBase* GetDocument() = 0;
};

class IResponder : public IPMUnknown {
 public:
  virtual void Respond(ISignalMgr* signal) = 0;
};

class IServiceProvider : public IPMUnknown {
 public:
  virtual std::string GetName() = 0;
  virtual ServiceID GetServiceID() = 0;
  virtual void GetServiceIDs(std::vector<ServiceID>& ids) = 0;
};

class IStartupShutdownService : public IPMUnknown {
 public:
  virtual void Startup() = 0;
  virtual void Shutdown() = 0;
};

class ICommand : public IPMUnknown {
 public:
  virtual UIDList& ItemList() = 0;
  // The command's data (16 bytes); false when it has none.
  virtual bool SetData(const std::uint8_t* data, std::int32_t size) = 0;
  virtual void Do() = 0;
  virtual void DoNotify() = 0;
  virtual PMString Name() = 0;
};
