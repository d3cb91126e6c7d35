#pragma once
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "core/base/myvm_pc.h"

// Growable array of items stored by value (byte copies: T must be trivially
// copyable). Storage comes from g_myvm; new slots are zero-filled so records
// compare deterministically. `free_item` is called for every item the array
// drops (replace, remove, clear), so an array of pointers can free objects.
template <class T>
class myarray {
  static_assert(std::is_trivially_copyable_v<T>, "myarray stores byte copies");

 public:
  using free_fn = void (*)(T* item);

  explicit myarray(free_fn free_item = nullptr) { init(free_item); }
  myarray(const myarray&) = delete;
  myarray& operator=(const myarray&) = delete;
  virtual ~myarray() { clear(); }

  // Overwrites one item (no free_item for the old one).
  virtual bool set(uint32_t index, const T* item);
  // Copies n items over index.. without moving the tail and adds n to count.
  virtual bool write(uint32_t index, const T* items, uint32_t n);
  virtual bool append(const T* items, uint32_t n);
  // index must be < count (an insertion at the end is an append).
  virtual bool insert(uint32_t index, const T* items, uint32_t n);
  virtual bool replace(uint32_t index, const T* items, uint32_t n);
  // n is cut to count - index.
  virtual bool remove(uint32_t index, uint32_t n);
  virtual bool get(uint32_t index, T* out) const;
  // Default order: the stored bytes, unsigned, lowest address first. For
  // pointer items that would be address order, which is not reproducible, so
  // pointers compare equal; arrays that sort pointers override compare.
  virtual int32_t compare(const T* a, const T* b) const;

  void init(free_fn free_item);
  bool grow(uint32_t n);
  bool append_zeros(uint32_t n);
  void clear();
  void free_element(T* item) {
    if (free_item_) free_item_(item);
  }
  // Forgets the last n items without calling free_item (ownership moved out).
  bool forget_last(uint32_t n);
  bool swap(uint32_t i, uint32_t j);
  int32_t compare_at(uint32_t i, uint32_t j) const;
  // Ascending heap sort through the virtual slots; sets the sorted mark.
  bool sort();

  uint32_t count() const { return count_; }
  uint32_t capacity() const { return capacity_; }
  bool sorted() const { return sorted_ != 0; }
  int32_t step() const { return step_; }
  T* data() { return data_; }
  const T* data() const { return data_; }
  T& operator[](uint32_t i) { return data_[i]; }
  const T& operator[](uint32_t i) const { return data_[i]; }
  void set_free_item(free_fn f) { free_item_ = f; }

 private:
  void sift_down(uint32_t b, uint32_t last);

  T* data_ = nullptr;
  uint8_t sorted_ = 0;
  int32_t step_ = 5;
  uint32_t count_ = 0;
  uint32_t capacity_ = 0;
  free_fn free_item_ = nullptr;
};

#include "core/base/myarray_impl.h"
