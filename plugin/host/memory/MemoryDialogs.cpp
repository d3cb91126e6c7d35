/*
 * Keeps dialog definitions by resource number and holds at most one open dialog, an object from
 * the object model with a panel part added to it. The panel stores widget values in memory, and
 * user actions go through it; switches and button presses also reach the dialog's observer if the
 * widget is watched. Confirming asks the controller to validate, then to apply, then closes.
 * Definitions must be set before a dialog can be opened.
 */
#include "plugin/host/memory/MemoryDialogs.h"

#include "plugin/host/memory/MemoryObjectModel.h"

namespace {

// The widgets' state for one open dialog. It lives as a part of the dialog object and is deleted
// through destroy_panel.
class MemoryDialogPanel : public CPMUnknown<IDialogPanel> {
 public:
  MemoryDialogPanel(IHostObject* boss, const std::vector<WidgetDef>& defs) : CPMUnknown(boss) {
    // Keyed by widget id, so of two definitions with the same id the later one counts.
    for (const WidgetDef& d : defs) widgets_[d.id].def = d;
  }
  void SetText(WidgetID w, const std::string& text) override { at(w).text = text; }
  std::string GetText(WidgetID w) override {
    widget& x = at(w);
    // A drop-down answers with its chosen entry rather than with text set by SetText, and with an
    // empty string when the index is outside the list.
    if (x.def.kind == WidgetKind::drop_down) {
      return x.selected >= 0 && x.selected < static_cast<std::int32_t>(x.entries.size())
                 ? x.entries[static_cast<std::size_t>(x.selected)]
                 : "";
    }
    return x.text;
  }
  void SetState(WidgetID w, std::int32_t state) override {
    widget& x = at(w);
    // States are reduced to 0 or 1, so any nonzero value counts as on.
    x.state = state != 0 ? 1 : 0;
    // Turning a radio button on turns off the others of its group. Turning one off changes no
    // other, so a group may have none on.
    if (x.state && x.def.kind == WidgetKind::radio_button) {
      for (auto& [id, other] : widgets_) {
        if (id != w && other.def.kind == WidgetKind::radio_button && other.def.radio_group == x.def.radio_group)
          other.state = 0;
      }
    }
  }
  std::int32_t GetState(WidgetID w) override { return at(w).state; }
  void Enable(WidgetID w, bool enabled) override { at(w).enabled = enabled; }
  bool IsEnabled(WidgetID w) override { return at(w).enabled; }
  void ClearEntries(WidgetID w) override {
    at(w).entries.clear();
    at(w).entry_enabled.clear();
    // No choice remains, since an old index could point at a different entry once the list is
    // refilled.
    at(w).selected = -1;
  }
  void AppendEntry(WidgetID w, const std::string& text) override {
    at(w).entries.push_back(text);
    // entry_enabled runs parallel to entries; both must grow and shrink together.
    at(w).entry_enabled.push_back(true);
  }
  void EnableEntry(WidgetID w, std::int32_t index, bool enabled) override {
    widget& x = at(w);
    if (index >= 0 && index < static_cast<std::int32_t>(x.entry_enabled.size()))
      x.entry_enabled[static_cast<std::size_t>(index)] = enabled;
  }
  // The index is stored unchecked, so a choice may be made before the entries exist; GetText does
  // the range check.
  void SelectEntry(WidgetID w, std::int32_t index) override { at(w).selected = index; }
  std::int32_t SelectedEntry(WidgetID w) override { return at(w).selected; }
  void Watch(WidgetID w) override { at(w).watched = true; }
  void Unwatch(WidgetID w) override { at(w).watched = false; }

  bool IsWatched(WidgetID w) { return at(w).watched; }
  std::vector<std::string> Entries(WidgetID w) { return at(w).entries; }
  std::vector<bool> EntriesEnabled(WidgetID w) { return at(w).entry_enabled; }

 private:
  struct widget {
    WidgetDef def;
    std::string text;
    std::int32_t state = 0;
    bool enabled = true;
    std::vector<std::string> entries;
    std::vector<bool> entry_enabled;
    std::int32_t selected = -1;
    bool watched = false;
  };
  // An unknown id gets a fresh default widget instead of an error, so even a read adds it to the
  // map.
  widget& at(WidgetID w) { return widgets_[w]; }
  std::map<WidgetID, widget> widgets_;
};

// Casts back to the concrete class so that the widget map is destroyed too.
void destroy_panel(IPMUnknown* p) { delete static_cast<MemoryDialogPanel*>(p); }

}  // namespace

// Closing releases the dialog object, so the object model must still be alive here.
MemoryDialogs::~MemoryDialogs() { close(); }

// Replaces the former plugin and all its definitions; an open dialog keeps its own copies of the
// widget definitions.
void MemoryDialogs::SetDefinitions(PluginID plugin, const std::vector<DialogDef>& dialogs) {
  plugin_ = plugin;
  defs_.clear();
  for (const DialogDef& d : dialogs) defs_[d.resource] = d;
}

bool MemoryDialogs::OpenDialog(PluginID plugin, std::uint32_t type, std::int32_t resource) {
  const auto it = defs_.find(resource);
  // Refused for another plugin, another resource type, an unknown resource or while a dialog is
  // open.
  if (plugin != plugin_ || type != kViewResourceType || it == defs_.end() || open_ != nullptr) return false;
  const DialogDef def = it->second;
  open_ = objects_.MakeObject(def.boss, [&](HostObject& o) {
    o.AddPart(IID_IDIALOGPANEL, new MemoryDialogPanel(&o, def.widgets), &destroy_panel);
  });
  if (open_ == nullptr) return false;
  // Set before the controller and observer start, so both already find the dialog open.
  open_resource_ = resource;
  opened.push_back(resource);
  // Fields get their starting values before the observer attaches. Either part may be absent.
  if (host_ptr<IDialogController> c(open_, IID_IDIALOGCONTROLLER); c) c->InitializeDialogFields();
  if (host_ptr<IObserver> o(open_, IID_IOBSERVER); o) o->AutoAttach();
  return true;
}

IDialogPanel* MemoryDialogs::Panel() {
  if (open_ == nullptr) return nullptr;
  host_ptr<IDialogPanel> p(open_, IID_IDIALOGPANEL);
  return p.get();
}

void MemoryDialogs::Type(WidgetID w, const std::string& text) {
  if (IDialogPanel* p = Panel()) p->SetText(w, text);
}

void MemoryDialogs::Switch(WidgetID w, bool on) {
  IDialogPanel* p = Panel();
  if (p == nullptr) return;
  p->SetState(w, on ? 1 : 0);
  // The state is set first, so the observer reads the new value in Update. The cast holds because
  // OpenDialog adds this class as the panel.
  if (static_cast<MemoryDialogPanel*>(p)->IsWatched(w)) {
    if (host_ptr<IObserver> o(open_, IID_IOBSERVER); o) o->Update(w, on ? kTrueStateMessage : kFalseStateMessage);
  }
}

// A press changes no state; on an unwatched widget it does nothing.
void MemoryDialogs::Press(WidgetID w) {
  IDialogPanel* p = Panel();
  if (p == nullptr || !static_cast<MemoryDialogPanel*>(p)->IsWatched(w)) return;
  if (host_ptr<IObserver> o(open_, IID_IOBSERVER); o) o->Update(w, kPressedMessage);
}

void MemoryDialogs::Choose(WidgetID w, std::int32_t entry) {
  if (IDialogPanel* p = Panel()) p->SelectEntry(w, entry);
}

WidgetID MemoryDialogs::Confirm() {
  if (open_ == nullptr) return 0;
  host_ptr<IDialogController> c(open_, IID_IDIALOGCONTROLLER);
  if (c) {
    // A nonzero widget means validation failed there: nothing is applied and the dialog stays
    // open.
    if (const WidgetID stay = c->ValidateDialogFields(); stay != 0) return stay;
    c->ApplyFields(0);
  }
  close();
  return 0;
}

void MemoryDialogs::Cancel() { close(); }

std::vector<std::string> MemoryDialogs::Entries(WidgetID w) {
  IDialogPanel* p = Panel();
  return p ? static_cast<MemoryDialogPanel*>(p)->Entries(w) : std::vector<std::string>{};
}

std::vector<bool> MemoryDialogs::EntriesEnabled(WidgetID w) {
  IDialogPanel* p = Panel();
  return p ? static_cast<MemoryDialogPanel*>(p)->EntriesEnabled(w) : std::vector<bool>{};
}

void MemoryDialogs::close() {
  if (open_ == nullptr) return;
  // The observer detaches while open_ is still set, so it can still reach the panel.
  if (host_ptr<IObserver> o(open_, IID_IOBSERVER); o) o->AutoDetach();
  HostObject* dialog = open_;
  // Cleared before Release, so code run by the release sees no open dialog.
  open_ = nullptr;
  open_resource_ = 0;
  dialog->Release();
}
