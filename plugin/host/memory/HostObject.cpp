/*
 * Finds interfaces by searching the object's parts in order, and deletes the object with its parts
 * when the last reference is released. The count starts at zero, so a new object belongs to nobody
 * until a reference is added.
 */
#include "plugin/host/memory/HostObject.h"

void HostObject::AddPart(PMIID iid, IPMUnknown* part, void (*destroy)(IPMUnknown*)) {
  parts_.push_back({iid, part, destroy});
}

bool HostObject::HasInterface(PMIID iid) const {
  for (const part& p : parts_) {
    if (p.iid == iid) return true;
  }
  return false;
}

IPMUnknown* HostObject::QueryInterface(PMIID iid) {
  for (const part& p : parts_) {
    if (p.iid == iid) {
      AddRef();
      return p.impl;
    }
  }
  return nullptr;
}

void HostObject::Release() {
  if (--refs_ == 0) delete this;
}

HostObject::~HostObject() {
  // Later parts may use earlier ones while they go: destroy in reverse.
  for (auto it = parts_.rbegin(); it != parts_.rend(); ++it) it->destroy(it->impl);
}
