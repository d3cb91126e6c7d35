/*
 * Keeps a growable block of pointers: append_n() asks grow() for room, then copies the pointers in
 * behind count_. clear(), which the destructor also runs, gives the block back and leaves an empty
 * array that can be filled again. Copying is disabled, so no copy can delete the same objects a
 * second time.
 */
#pragma once
#include <cstdint>
#include <cstring>

#include "core/base/myvm_pc.h"
#include "core/base/vq_error.h"

// Array of object pointers; when owning, clear() deletes the objects through
// their virtual destructors. Storage comes from g_myvm.
template <class T>
class myclassarray {
 public:
  explicit myclassarray(bool owning = true) { init(owning); }
  myclassarray(const myclassarray&) = delete;
  myclassarray& operator=(const myclassarray&) = delete;
  virtual ~myclassarray() { clear(); }

  // Overwrites data_ without freeing it, so an array that holds storage needs clear() first.
  void init(bool owning = true) {
    data_ = nullptr;
    step_ = 5;
    count_ = 0;
    capacity_ = 0;
    owning_ = owning ? 1 : 0;
  }

  bool get_at(uint32_t index, T** out) const {
    if (index >= count_ || !out) return false;
    *out = data_[index];
    return true;
  }

  bool append_n(T* const* items, uint32_t n) {
    if (n == 0 || !items) return false;
    if (!grow(n)) return false;
    std::memcpy(static_cast<void*>(data_ + count_), items, size_t{n} * sizeof(T*));
    count_ += n;
    return true;
  }
  bool append(T* item) { return append_n(&item, 1); }

  // Same rule as myarray::grow: capacities 6, 11, 16, ...
  bool grow(uint32_t n) {
    if (n == 0) return false;
    // The comparison is strict: reaching capacity already grows, so count_ stays below capacity_.
    // With 5 items in 6 slots, one more gives 5 x ((6 + 5 + 1) / 5) + 1 = 11.
    if (uint64_t{count_} + n < capacity_) return true;
    const uint64_t step = static_cast<uint64_t>(step_);
    const uint64_t new_cap = step * ((uint64_t{capacity_} + step + n) / step) + 1;
    if (new_cap > UINT32_MAX || new_cap * sizeof(T*) > myvm_pc::max_block) throw_vq_error(vq_err_out_of_memory);
    const size_t bytes = static_cast<size_t>(new_cap) * sizeof(T*);
    void* p = data_ ? g_myvm.realloc(data_, bytes) : g_myvm.alloc(bytes);
    if (!p) return false;
    data_ = static_cast<T**>(p);
    std::memset(static_cast<void*>(data_ + capacity_), 0, (static_cast<size_t>(new_cap) - capacity_) * sizeof(T*));
    capacity_ = static_cast<uint32_t>(new_cap);
    return true;
  }

  void clear() {
    // Zero capacity means there is no block, so a repeated clear() does nothing.
    if (capacity_ == 0) return;
    if (owning_) {
      for (uint32_t i = 0; i < count_; ++i) delete data_[i];
    }
    g_myvm.free(data_);
    data_ = nullptr;
    count_ = 0;
    capacity_ = 0;
  }

  uint32_t count() const { return count_; }
  uint32_t capacity() const { return capacity_; }
  bool owning() const { return owning_ != 0; }
  T* operator[](uint32_t i) const { return data_[i]; }

 private:
  T** data_ = nullptr;
  int32_t step_ = 5;
  uint32_t count_ = 0;
  uint32_t capacity_ = 0;
  int32_t owning_ = 1;
};
