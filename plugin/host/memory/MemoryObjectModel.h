#pragma once
// The class table of the in-memory host: the plug-in's implementations by ID,
// its classes, its add-ins to host classes, and the host's own classes.
#include <functional>
#include <map>
#include <vector>

#include "plugin/host/IHostSession.h"
#include "plugin/host/PlugInDefs.h"
#include "plugin/host/memory/HostObject.h"

class MemoryObjectModel : public IObjectModel {
 public:
  explicit MemoryObjectModel(IHostSession* session) : session_(session) {}

  void AddRegistrations(const std::vector<ImplementationRegistration>& registrations);
  void AddClasses(const std::vector<BossClassDef>& classes, const std::vector<BossClassDef>& addins);
  // The host's own parts of one of its classes.
  void SetHostClass(ClassID cls, std::function<void(HostObject&)> make_parts);
  void Clear();

  IPMUnknown* CreateObject(ClassID cls, PMIID iid) override;
  // A new object with its plug-in parts and add-ins, plus `extra` host parts; one
  // reference, owned by the caller. Null when the class is unknown and nothing was added.
  HostObject* MakeObject(ClassID cls, const std::function<void(HostObject&)>& extra = {});
  bool ClassHasInterface(ClassID cls, PMIID iid) const;

 private:
  void add_plugin_parts(HostObject& object, const BossClassDef& def);

  IHostSession* session_;
  std::map<ImplementationID, ImplementationRegistration> impls_;
  std::map<ClassID, BossClassDef> classes_;
  std::map<ClassID, std::vector<BossClassDef>> addins_;
  std::map<ClassID, std::function<void(HostObject&)>> host_classes_;
};
