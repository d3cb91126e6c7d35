/*
 * Loads a plug-in library, brings its services up and drives it through an event loop and document
 * signals. Load opens the library and calls start_plugin, which registers what the plug-in
 * declares and creates its long-lived objects; Unload runs stop_plugin before closing the library,
 * because those objects run code from it. RunUntil alternates between due idle tasks and short
 * sleeps, or clock jumps when fast-forward is on.
 */
#include "plugin/host/memory/MemoryHost.h"

#include <dlfcn.h>

#include <algorithm>
#include <thread>

#include "plugin/host/CActionComponent.h"

namespace {

// The host's own Paste: whatever the test says a paste brings.
class HostPasteComponent : public CPMUnknown<IActionComponent> {
 public:
  HostPasteComponent(IHostObject* boss, MemoryActions& actions) : CPMUnknown(boss), actions_(actions) {}
  void UpdateActionEnabling(IActionContext*, std::vector<ActionState>& states) override {
    for (ActionState& s : states) s.enabled = true;
  }
  void HandleAction(IActionContext*, ActionID) override {
    if (actions_.paste) actions_.paste();
  }

 private:
  MemoryActions& actions_;
};

// Deletes through the concrete type, so it may be given only a HostPasteComponent.
void destroy_paste(IPMUnknown* p) { delete static_cast<HostPasteComponent*>(p); }

class MemorySignal : public ISignalMgr {
 public:
  MemorySignal(ServiceID id, IDataBase* doc) : id_(id), doc_(doc) {}
  ServiceID GetServiceID() override { return id_; }
  IDataBase* GetDocument() override { return doc_; }

 private:
  ServiceID id_;
  IDataBase* doc_;
};

}  // namespace

// The object model comes before selection, actions and dialogs, whose constructors take it by
// reference. The paste component is built later, when an object of its class is made, and by then
// actions_ is set.
MemoryHost::MemoryHost() {
  alerts_ = std::make_unique<MemoryAlerts>(
      [this](const PMString& s) { return s.IsTranslatable() ? strings_.Translate(s.GetPlatformString()) : s.GetPlatformString(); });
  objects_ = std::make_unique<MemoryObjectModel>(this);
  tasks_ = std::make_unique<MemoryIdleTasks>(clock_);
  documents_ = std::make_unique<MemoryDocuments>([this](ServiceID id, IDataBase* doc) { Signal(id, doc); });
  selection_ = std::make_unique<MemorySelection>(*objects_);
  actions_ = std::make_unique<MemoryActions>(*objects_, *selection_);
  dialogs_ = std::make_unique<MemoryDialogs>(*objects_);
  commands_.SetSelection(selection_.get());
  objects_->SetHostClass(kPasteComponentBoss, [this](HostObject& o) {
    o.AddPart(IID_IACTIONCOMPONENT, new HostPasteComponent(&o, *actions_), &destroy_paste);
  });
}

MemoryHost::~MemoryHost() { Unload(); }

bool MemoryHost::Load(const std::string& library, std::string* error) {
  Unload();
  // RTLD_NOW resolves the symbols here, so an undefined function makes Load fail instead of a
  // later call; RTLD_LOCAL keeps the library's symbols from serving libraries loaded afterwards.
  library_ = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library_ == nullptr) {
    if (error) *error = dlerror();
    return false;
  }
  auto get = reinterpret_cast<GetPlugInProc>(dlsym(library_, "GetPlugIn"));
  plugin_ = get ? get() : nullptr;
  if (plugin_ == nullptr) {
    if (error) *error = "the library has no GetPlugIn";
    // Resetting library_ after a failure matters because Unload takes a non-null library_ to mean
    // a running plug-in.
    dlclose(library_);
    library_ = nullptr;
    return false;
  }
  start_plugin();
  return true;
}

// Classes are registered before the first MakeObject call, which needs them. Responders, tools and
// menus are kept until stop_plugin releases them.
void MemoryHost::start_plugin() {
  plugin_->Initialize(this);
  const PlugInResources& r = plugin_->Resources();
  objects_->AddRegistrations(plugin_->Registrations());
  objects_->AddClasses(r.classes, r.addins);
  for (const StringDef& s : r.strings) strings_.Set(s.key, s.text);
  for (const ActionDef& a : r.actions) actions_->RegisterAction(a.id, a.component, a.name, "", true, a.enabling);
  for (const MenuDef& m : r.menus) actions_->AddMenuItem(m.action, m.path, m.position);
  dialogs_->SetDefinitions(r.plugin, r.dialogs);
  for (const ClassID cls : r.action_filters) actions_->AddFilter(cls);
  for (const ClassID cls : r.responder_services) {
    if (HostObject* o = objects_->MakeObject(cls)) responders_.push_back(o);
  }
  for (const ClassID cls : r.tools) {
    HostObject* o = objects_->MakeObject(cls);
    if (o == nullptr) continue;
    tools_.push_back(o);
    if (host_ptr<ITrackerRegister> reg(o, IID_ITRACKERREGISTER); reg) reg->Register();
    if (host_ptr<ITool> tool(o, IID_ITOOL); tool) tool->Init(1, r.plugin);
  }
  for (const ClassID cls : r.dynamic_menus) {
    if (HostObject* o = objects_->MakeObject(cls)) menus_.push_back(o);
  }
  // Startup services come last, so they find actions, menus, responders and tools already in
  // place.
  for (const ClassID cls : r.startup_services) {
    if (IPMUnknown* s = objects_->CreateObject(cls, IID_ISTARTUPSHUTDOWN)) {
      startup_services_.push_back(s);
      static_cast<IStartupShutdownService*>(s)->Startup();
    }
  }
}

// Idle tasks go first, since their bodies are plug-in code on threads of their own that must end
// before anything they use is taken down. The object model is cleared after Terminate, still ahead
// of the dlclose in Unload.
void MemoryHost::stop_plugin() {
  tasks_->UninstallAll();
  dialogs_->Cancel();
  selection_->Clear();
  for (IPMUnknown* s : startup_services_) {
    static_cast<IStartupShutdownService*>(s)->Shutdown();
    s->Release();
  }
  startup_services_.clear();
  for (HostObject* o : responders_) o->Release();
  responders_.clear();
  for (HostObject* o : tools_) o->Release();
  tools_.clear();
  for (HostObject* o : menus_) o->Release();
  menus_.clear();
  actions_->ClearFilters();
  events_.Clear();
  plugin_->Terminate();
  objects_->Clear();
}

void MemoryHost::Unload() {
  if (library_ == nullptr) return;
  stop_plugin();
  plugin_ = nullptr;
  dlclose(library_);
  library_ = nullptr;
}

// The deadline counts real time even when clock_ is moved forward. Due tasks run once before the
// first check, so a timeout of 0 still gives them a turn; an empty `done` runs until the deadline.
bool MemoryHost::RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    tasks_->RunDue();
    if (done && done()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    const std::optional<std::int64_t> next = tasks_->NextWake();
    const std::int64_t now = clock_.NowMs();
    if (fast_forward_ && next && *next > now) {
      clock_.Advance(*next - now);
      continue;
    }
    // Sleeps at most 2 ms so that `done` is checked often: a task due in 50 ms gives 2, one due in
    // 1 ms gives 1.
    const std::int64_t wait = next ? std::clamp<std::int64_t>(*next - now, 0, 2) : 2;
    std::this_thread::sleep_for(std::chrono::milliseconds(wait));
  }
}

void MemoryHost::RunFor(std::chrono::milliseconds time) { RunUntil({}, time); }

void MemoryHost::Signal(ServiceID id, IDataBase* document) {
  MemorySignal signal(id, document);
  // Loops over a copy, so a responder that causes a change to responders_ does not upset the loop.
  // The signal object lives only for this call.
  for (HostObject* o : std::vector<HostObject*>(responders_)) {
    host_ptr<IServiceProvider> provider(o, IID_ISERVICEPROVIDER);
    std::vector<ServiceID> ids;
    if (provider) provider->GetServiceIDs(ids);
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) continue;
    if (host_ptr<IResponder> responder(o, IID_IRESPONDER); responder) responder->Respond(&signal);
  }
}

// Plays the part of a finished mouse drag: the frame is added first, then the tool's tracker is
// told of its parent and of the end of creation. Without a tracker the plain frame is returned.
UID MemoryHost::DrawFrameWithTool(ClassID tool, MemoryDocument& doc, UID page) {
  const ClassID tracker_class = events_.TrackerFor(tool);
  host_ptr<ITracker> tracker(static_cast<ITracker*>(objects_->CreateObject(tracker_class, IID_ITRACKER)));
  const UID frame = doc.AddEmptyFrame(page);
  if (!tracker) return frame;
  tracker->AddToHierarchy(UIDRef(&doc, doc.Parent(frame)), UIDRef(&doc, frame));
  tracker->EndCreation(UIDRef(&doc, frame));
  return frame;
}

void MemoryHost::RebuildDynamicMenus() {
  for (HostObject* o : menus_) {
    if (host_ptr<IDynamicMenu> menu(o, IID_IDYNAMICMENU); menu) menu->RebuildMenu();
  }
}
