#pragma once
// What a plug-in library hands the host through its export GetPlugIn: the
// registrations of its implementations and its resources (classes, actions,
// menus, dialogs, string translations), which the host reads at load time.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "plugin/host/HostTypes.h"

class IHostObject;
class IHostSession;
class IPMUnknown;

struct ImplementationRegistration {
  ImplementationID id = 0;
  IPMUnknown* (*create)(IHostObject* boss) = nullptr;
  void (*destroy)(IPMUnknown* impl) = nullptr;
  std::size_t (*size)() = nullptr;
};

struct BossInterface {
  PMIID iid = 0;
  ImplementationID impl = 0;
};

// A class of the plug-in, or an add-in to a host class (same record).
struct BossClassDef {
  ClassID id = 0;
  std::vector<BossInterface> interfaces;
};

struct ActionDef {
  ActionID id = 0;
  ClassID component = 0;  // the class whose action component runs the action
  const char* name = "";  // string key
  ActionEnabling enabling = ActionEnabling::custom;
};

struct MenuDef {
  ActionID action = 0;
  const char* path = "";
  double position = 0;
};

enum class WidgetKind : std::int32_t { text, check_box, radio_button, button, drop_down, static_text };

struct WidgetDef {
  WidgetID id = 0;
  WidgetKind kind = WidgetKind::text;
  std::int32_t radio_group = 0;  // radio buttons of one group exclude each other
};

struct DialogDef {
  std::int32_t resource = 0;
  ClassID boss = 0;  // carries the controller and the observer
  std::vector<WidgetDef> widgets;
};

struct StringDef {
  const char* key = "";
  const char* text = "";
};

struct PlugInResources {
  PluginID plugin = 0;
  std::vector<BossClassDef> classes;
  std::vector<BossClassDef> addins;
  std::vector<ActionDef> actions;
  std::vector<MenuDef> menus;
  std::vector<DialogDef> dialogs;
  std::vector<StringDef> strings;
  std::vector<ClassID> startup_services;
  std::vector<ClassID> responder_services;
  std::vector<ClassID> tools;           // tool classes (ITool and ITrackerRegister)
  std::vector<ClassID> action_filters;  // classes answering IActionFilter
  std::vector<ClassID> dynamic_menus;   // classes answering IDynamicMenu
};

class IPlugIn {
 public:
  virtual ~IPlugIn() = default;
  virtual const std::vector<ImplementationRegistration>& Registrations() const = 0;
  virtual const PlugInResources& Resources() const = 0;
  // Called once after loading, before any object is made; the plug-in keeps the session.
  virtual void Initialize(IHostSession* session) = 0;
  // Called before unloading; the plug-in drops what it holds of the host.
  virtual void Terminate() = 0;
};

using GetPlugInProc = IPlugIn* (*)();
