#pragma once
// Holder of one process-wide service: made by its factory at first use, replaced by
// tests (or by the application at start-up) and reset to the default again.
#include <memory>
#include <utility>

namespace vq::platform {

template <class T>
class service_slot {
 public:
  using factory = std::unique_ptr<T> (*)();
  explicit service_slot(factory make_default) : make_default_(make_default) {}

  T& get() {
    if (!service_) service_ = make_default_();
    return *service_;
  }
  T& set(std::unique_ptr<T> service) {
    service_ = std::move(service);
    return get();
  }
  void reset() { service_.reset(); }
  // The installed service (null when none was made yet), taken out of the slot.
  std::unique_ptr<T> release() { return std::move(service_); }

 private:
  factory make_default_;
  std::unique_ptr<T> service_;
};

}  // namespace vq::platform
