#pragma once
// Holder of one process-wide service: made by its factory at first use, replaced by
// tests (or by the application at start-up) and reset to the default again. The
// first use may come from several threads at once (a batch worker's threads
// converting equations side by side): the service is made once, under a lock,
// and read without one afterwards.
#include <atomic>
#include <memory>
#include <mutex>
#include <utility>

namespace vq::platform {

template <class T>
class service_slot {
 public:
  using factory = std::unique_ptr<T> (*)();
  explicit service_slot(factory make_default) : make_default_(make_default) {}

  T& get() {
    if (T* made = current_.load(std::memory_order_acquire)) return *made;
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!service_) install(make_default_());
    return *service_;
  }
  T& set(std::unique_ptr<T> service) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      install(std::move(service));
    }
    return get();
  }
  void reset() {
    const std::lock_guard<std::mutex> lock(mutex_);
    install(nullptr);
  }
  // The installed service (null when none was made yet), taken out of the slot.
  std::unique_ptr<T> release() {
    const std::lock_guard<std::mutex> lock(mutex_);
    current_.store(nullptr, std::memory_order_release);
    return std::move(service_);
  }

 private:
  // The old service goes once no reader can find it any more.
  void install(std::unique_ptr<T> service) {
    const std::unique_ptr<T> old = std::exchange(service_, std::move(service));
    current_.store(service_.get(), std::memory_order_release);
  }

  factory make_default_;
  std::mutex mutex_;
  std::unique_ptr<T> service_;
  std::atomic<T*> current_{nullptr};  // service_, read without the lock
};

}  // namespace vq::platform
