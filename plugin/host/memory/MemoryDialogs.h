#pragma once
// Dialogs of the in-memory host. Opening makes the dialog's object with its
// widgets and runs the controller's and the observer's start; tests then play
// the user: type, switch, press, confirm or cancel.
#include <map>
#include <string>
#include <vector>

#include "plugin/host/IDialogs.h"
#include "plugin/host/PlugInDefs.h"

class MemoryObjectModel;
class HostObject;

class MemoryDialogs : public IDialogMgr {
 public:
  explicit MemoryDialogs(MemoryObjectModel& objects) : objects_(objects) {}
  ~MemoryDialogs() override;
  void SetDefinitions(PluginID plugin, const std::vector<DialogDef>& dialogs);
  bool OpenDialog(PluginID plugin, std::uint32_t type, std::int32_t resource) override;

  // The open dialog (one at a time: dialogs are modal).
  bool IsOpen() const { return open_ != nullptr; }
  std::int32_t OpenResource() const { return open_resource_; }
  IDialogPanel* Panel();
  // The user's changes: each tells the observer when the widget is watched.
  void Type(WidgetID w, const std::string& text);
  void Switch(WidgetID w, bool on);
  void Press(WidgetID w);
  void Choose(WidgetID w, std::int32_t entry);
  // Validates and applies; the widget the dialog stays on, or 0 when it closed.
  WidgetID Confirm();
  void Cancel();
  // A drop-down list's entries and which of them can be chosen.
  std::vector<std::string> Entries(WidgetID w);
  std::vector<bool> EntriesEnabled(WidgetID w);
  std::vector<std::int32_t> opened;

 private:
  void close();

  MemoryObjectModel& objects_;
  PluginID plugin_ = 0;
  std::map<std::int32_t, DialogDef> defs_;
  HostObject* open_ = nullptr;
  std::int32_t open_resource_ = 0;
};
