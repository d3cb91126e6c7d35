#pragma once
// A host object of the in-memory host: the implementations of its class, each
// answering one interface, and one reference count for all of them.
#include <atomic>
#include <cstdint>
#include <vector>

#include "plugin/host/IPMUnknown.h"

class HostObject final : public IHostObject {
 public:
  HostObject(ClassID cls, IHostSession* session) : cls_(cls), session_(session) {}
  HostObject(const HostObject&) = delete;
  HostObject& operator=(const HostObject&) = delete;

  // Adds an implementation; `destroy` deletes it with the object.
  void AddPart(PMIID iid, IPMUnknown* part, void (*destroy)(IPMUnknown*));
  bool HasInterface(PMIID iid) const;

  IPMUnknown* QueryInterface(PMIID iid) override;
  void AddRef() override { ++refs_; }
  void Release() override;
  ClassID GetClass() const override { return cls_; }
  IHostSession* Session() const override { return session_; }
  std::int32_t RefCount() const { return refs_; }

 private:
  ~HostObject() override;

  struct part {
    PMIID iid;
    IPMUnknown* impl;
    void (*destroy)(IPMUnknown*);
  };
  ClassID cls_;
  IHostSession* session_;
  std::atomic<std::int32_t> refs_{0};
  std::vector<part> parts_;
};
