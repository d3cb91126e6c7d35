#pragma once
// The in-memory host: loads a plug-in library through its export GetPlugIn,
// reads its registrations and resources, starts its services, and runs an
// event loop in which the plug-in's idle tasks take turns. Tests drive it as a
// user would (documents, selection, actions, dialogs, clicks) and read back
// what it recorded (alerts, commands, menus, files).
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "plugin/host/IHostSession.h"
#include "plugin/host/PlugInDefs.h"
#include "plugin/host/memory/MemoryActions.h"
#include "plugin/host/memory/MemoryClock.h"
#include "plugin/host/memory/MemoryCommands.h"
#include "plugin/host/memory/MemoryDialogs.h"
#include "plugin/host/memory/MemoryDocuments.h"
#include "plugin/host/memory/MemoryEvents.h"
#include "plugin/host/memory/MemoryIdleTasks.h"
#include "plugin/host/memory/MemoryObjectModel.h"
#include "plugin/host/memory/MemorySelection.h"
#include "plugin/host/memory/MemoryServices.h"
#include "plugin/host/memory/MemoryStreams.h"

class MemoryHost : public IHostSession {
 public:
  MemoryHost();
  ~MemoryHost() override;
  MemoryHost(const MemoryHost&) = delete;
  MemoryHost& operator=(const MemoryHost&) = delete;

  // Loads the library and starts the plug-in; false with a reason when it cannot.
  bool Load(const std::string& library, std::string* error = nullptr);
  void Unload();
  IPlugIn* PlugIn() const { return plugin_; }

  // The event loop: runs due idle tasks until the condition holds or the real time
  // runs out. With fast-forward on, a loop with nothing due moves the clock on to the
  // next task instead of sleeping.
  bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout);
  void RunFor(std::chrono::milliseconds time);
  void SetFastForward(bool on) { fast_forward_ = on; }

  // A document signal to the plug-in's responders.
  void Signal(ServiceID id, IDataBase* document);
  // Draws a frame on a page with a tool; the new frame.
  UID DrawFrameWithTool(ClassID tool, MemoryDocument& doc, UID page);
  void RebuildDynamicMenus();

  MemoryDocuments& docs() { return *documents_; }
  MemorySelection& selection() { return *selection_; }
  MemoryCommands& commands() { return commands_; }
  MemoryActions& actions() { return *actions_; }
  MemoryDialogs& dialogs() { return *dialogs_; }
  MemoryEvents& events() { return events_; }
  MemoryAlerts& alerts() { return *alerts_; }
  MemoryShell& shell() { return shell_; }
  MemoryChoosers& choosers() { return choosers_; }
  MemoryFileUtils& files() { return files_; }
  MemoryClock& clock() { return clock_; }
  MemoryIdleTasks& tasks() { return *tasks_; }
  MemoryWindows& windows() { return windows_; }
  MemoryStrings& strings() { return strings_; }
  MemoryObjectModel& objects() { return *objects_; }

  // IHostSession
  IObjectModel* Objects() override { return objects_.get(); }
  IFileUtils* Files() override { return &files_; }
  IStreamUtils* Streams() override { return &streams_; }
  IClock* Clock() override { return &clock_; }
  IAlerts* Alerts() override { return alerts_.get(); }
  IStringTable* Strings() override { return &strings_; }
  IChoosers* Choosers() override { return &choosers_; }
  IShell* Shell() override { return &shell_; }
  IWindowSystem* Windows() override { return &windows_; }
  IColorUtils* Colors() override { return &colors_; }
  IIdleTaskMgr* IdleTasks() override { return tasks_.get(); }
  IDocumentList* Documents() override { return documents_.get(); }
  ICommandProcessor* Commands() override { return &commands_; }
  ISelectionMgr* Selection() override { return selection_.get(); }
  IActionMgr* Actions() override { return actions_.get(); }
  IDialogMgr* Dialogs() override { return dialogs_.get(); }
  IEventHandlerMgr* EventHandlers() override { return &events_; }
  IToolRegistry* Tools() override { return &events_; }

 private:
  void start_plugin();
  void stop_plugin();

  MemoryClock clock_;
  MemoryFileUtils files_;
  MemoryStreamUtils streams_;
  MemoryStrings strings_;
  MemoryChoosers choosers_;
  MemoryShell shell_;
  MemoryWindows windows_;
  MemoryColors colors_;
  MemoryCommands commands_;
  MemoryEvents events_;
  std::unique_ptr<MemoryAlerts> alerts_;
  std::unique_ptr<MemoryObjectModel> objects_;
  std::unique_ptr<MemoryIdleTasks> tasks_;
  std::unique_ptr<MemoryDocuments> documents_;
  std::unique_ptr<MemorySelection> selection_;
  std::unique_ptr<MemoryActions> actions_;
  std::unique_ptr<MemoryDialogs> dialogs_;

  void* library_ = nullptr;
  IPlugIn* plugin_ = nullptr;
  std::vector<IPMUnknown*> startup_services_;
  std::vector<HostObject*> responders_;
  std::vector<HostObject*> tools_;
  std::vector<HostObject*> menus_;
  bool fast_forward_ = false;
};
