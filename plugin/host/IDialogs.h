#pragma once
// Dialogs opened from a plug-in's resources. The host makes the dialog's
// object (controller and observer) and its widgets; the controller fills and
// reads the widgets, the observer hears about changes of the widgets it watches.
#include <cstdint>
#include <string>

#include "plugin/host/HostIDs.h"
#include "plugin/host/IPMUnknown.h"

// Messages of a widget change.
inline constexpr std::int32_t kTrueStateMessage = 1896;   // switched on
inline constexpr std::int32_t kFalseStateMessage = 1897;  // switched off
inline constexpr std::int32_t kPressedMessage = 1898;     // a button was pressed

class IDialogPanel : public IPMUnknown {
 public:
  virtual void SetText(WidgetID w, const std::string& text) = 0;
  virtual std::string GetText(WidgetID w) = 0;
  // Check boxes and radio buttons: 0 off, 1 on.
  virtual void SetState(WidgetID w, std::int32_t state) = 0;
  virtual std::int32_t GetState(WidgetID w) = 0;
  virtual void Enable(WidgetID w, bool enabled) = 0;
  virtual bool IsEnabled(WidgetID w) = 0;
  // Drop-down lists.
  virtual void ClearEntries(WidgetID w) = 0;
  virtual void AppendEntry(WidgetID w, const std::string& text) = 0;
  virtual void EnableEntry(WidgetID w, std::int32_t index, bool enabled) = 0;
  virtual void SelectEntry(WidgetID w, std::int32_t index) = 0;
  virtual std::int32_t SelectedEntry(WidgetID w) = 0;
  // Changes of watched widgets go to the dialog's observer.
  virtual void Watch(WidgetID w) = 0;
  virtual void Unwatch(WidgetID w) = 0;
};

class IDialogController : public IPMUnknown {
 public:
  virtual void InitializeDialogFields() = 0;
  // 0 when the fields are valid; otherwise the widget to stay on.
  virtual WidgetID ValidateDialogFields() = 0;
  virtual void ApplyFields(WidgetID widget) = 0;
};

class IObserver : public IPMUnknown {
 public:
  virtual void AutoAttach() = 0;
  virtual void AutoDetach() = 0;
  virtual void Update(WidgetID widget, std::int32_t message) = 0;
};

class IDialogMgr {
 public:
  virtual ~IDialogMgr() = default;
  // Opens a dialog of a plug-in's resources; false when it cannot be made.
  virtual bool OpenDialog(PluginID plugin, std::uint32_t type, std::int32_t resource) = 0;
};

inline constexpr std::uint32_t kViewResourceType = 0x56494557;  // 'VIEW'

// Base of a dialog's controller: the widgets of its own dialog.
class CDialogController : public CPMUnknown<IDialogController> {
 public:
  using CPMUnknown<IDialogController>::CPMUnknown;
  void InitializeDialogFields() override {}
  WidgetID ValidateDialogFields() override { return 0; }
  void ApplyFields(WidgetID) override {}

 protected:
  // The dialog's widgets; the pointer stays valid while the dialog is open.
  IDialogPanel* Panel();
};

class CDialogObserver : public CPMUnknown<IObserver> {
 public:
  using CPMUnknown<IObserver>::CPMUnknown;
  void AutoAttach() override {}
  void AutoDetach() override {}
  void Update(WidgetID, std::int32_t) override {}

 protected:
  IDialogPanel* Panel();
};

inline IDialogPanel* CDialogController::Panel() {
  host_ptr<IDialogPanel> p(Boss(), IID_IDIALOGPANEL);
  return p.get();  // the dialog object holds the panel; no reference kept here
}

inline IDialogPanel* CDialogObserver::Panel() {
  host_ptr<IDialogPanel> p(Boss(), IID_IDIALOGPANEL);
  return p.get();
}
