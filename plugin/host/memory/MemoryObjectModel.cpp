/*
 * Builds host objects by joining the parts that several tables hold for one class ID: the host's
 * own parts, the plug-in's class and its add-ins. The Add and Set calls fill the tables,
 * MakeObject reads them, and CreateObject narrows its result to one interface. A class names its
 * implementations by ID, looked up only at building time, so registrations and classes may be
 * loaded in either order.
 */
#include "plugin/host/memory/MemoryObjectModel.h"

void MemoryObjectModel::AddRegistrations(const std::vector<ImplementationRegistration>& registrations) {
  for (const ImplementationRegistration& r : registrations) impls_[r.id] = r;
}

void MemoryObjectModel::AddClasses(const std::vector<BossClassDef>& classes, const std::vector<BossClassDef>& addins) {
  for (const BossClassDef& c : classes) classes_[c.id] = c;
  // Add-ins to one class pile up, while a repeated class or implementation ID replaces the earlier
  // entry.
  for (const BossClassDef& a : addins) addins_[a.id].push_back(a);
}

void MemoryObjectModel::SetHostClass(ClassID cls, std::function<void(HostObject&)> make_parts) {
  host_classes_[cls] = std::move(make_parts);
}

// The host's own classes stay, so only what the plug-in brought has to be loaded again.
void MemoryObjectModel::Clear() {
  impls_.clear();
  classes_.clear();
  addins_.clear();
}

void MemoryObjectModel::add_plugin_parts(HostObject& object, const BossClassDef& def) {
  for (const BossInterface& bi : def.interfaces) {
    const auto it = impls_.find(bi.impl);
    // An interface without a usable implementation is skipped; the object is still made, just
    // without that part.
    if (it == impls_.end() || it->second.create == nullptr) continue;
    if (IPMUnknown* part = it->second.create(&object)) object.AddPart(bi.iid, part, it->second.destroy);
  }
}

HostObject* MemoryObjectModel::MakeObject(ClassID cls, const std::function<void(HostObject&)>& extra) {
  const auto own = classes_.find(cls);
  const auto host = host_classes_.find(cls);
  const auto add = addins_.find(cls);
  if (own == classes_.end() && host == host_classes_.end() && add == addins_.end() && !extra) return nullptr;
  auto* object = new HostObject(cls, session_);
  object->AddRef();
  // Host parts and extras go in first, so a plug-in part can already find them on the object while
  // it is being created.
  if (host != host_classes_.end()) host->second(*object);
  if (extra) extra(*object);
  if (own != classes_.end()) add_plugin_parts(*object, own->second);
  if (add != addins_.end()) {
    for (const BossClassDef& def : add->second) add_plugin_parts(*object, def);
  }
  return object;
}

IPMUnknown* MemoryObjectModel::CreateObject(ClassID cls, PMIID iid) {
  HostObject* object = MakeObject(cls);
  if (object == nullptr) return nullptr;
  // The answer must hold a reference of its own, since Release gives up the one from MakeObject.
  IPMUnknown* answer = object->QueryInterface(iid);
  object->Release();
  return answer;
}

// Reads definitions only: host parts are not considered, nor whether the implementation is
// registered.
bool MemoryObjectModel::ClassHasInterface(ClassID cls, PMIID iid) const {
  const auto has = [&](const BossClassDef& d) {
    for (const BossInterface& bi : d.interfaces) {
      if (bi.iid == iid) return true;
    }
    return false;
  };
  if (const auto own = classes_.find(cls); own != classes_.end() && has(own->second)) return true;
  if (const auto add = addins_.find(cls); add != addins_.end()) {
    for (const BossClassDef& d : add->second) {
      if (has(d)) return true;
    }
  }
  return false;
}
