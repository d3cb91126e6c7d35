#pragma once
// The host's object model. A host object (a "boss") aggregates implementations,
// each answering one interface; asking any of them for another interface asks
// the object. Reference counts belong to the object.
#include <utility>

#include "plugin/host/HostTypes.h"

class IHostSession;

class IPMUnknown {
 public:
  // The interface of the same object, with a reference added; null when absent.
  virtual IPMUnknown* QueryInterface(PMIID iid) = 0;
  virtual void AddRef() = 0;
  virtual void Release() = 0;
  // Implementations are destroyed by their object through their registration.
  virtual ~IPMUnknown() = default;
};

// What an implementation knows of the object that owns it.
class IHostObject : public IPMUnknown {
 public:
  virtual ClassID GetClass() const = 0;
  virtual IHostSession* Session() const = 0;
};

// Base of an implementation: the three calls go to the owning object.
template <class Interface>
class CPMUnknown : public Interface {
 public:
  explicit CPMUnknown(IHostObject* boss) : boss_(boss) {}
  IPMUnknown* QueryInterface(PMIID iid) override { return boss_->QueryInterface(iid); }
  void AddRef() override { boss_->AddRef(); }
  void Release() override { boss_->Release(); }
  IHostObject* Boss() const { return boss_; }
  IHostSession* Session() const { return boss_->Session(); }

 private:
  IHostObject* boss_;
};

// Holds one reference to an interface and releases it.
template <class T>
class host_ptr {
 public:
  host_ptr() = default;
  // Takes over a reference the caller got (QueryInterface, CreateObject).
  explicit host_ptr(T* p) : p_(p) {}
  // Asks `from` for the interface.
  host_ptr(IPMUnknown* from, PMIID iid) : p_(from ? static_cast<T*>(from->QueryInterface(iid)) : nullptr) {}
  host_ptr(const host_ptr& o) : p_(o.p_) {
    if (p_) p_->AddRef();
  }
  host_ptr(host_ptr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  host_ptr& operator=(host_ptr o) noexcept {
    std::swap(p_, o.p_);
    return *this;
  }
  ~host_ptr() {
    if (p_) p_->Release();
  }
  T* get() const { return p_; }
  T* operator->() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }
  T* release() { return std::exchange(p_, nullptr); }

 private:
  T* p_ = nullptr;
};
