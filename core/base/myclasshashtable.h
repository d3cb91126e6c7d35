#pragma once
#include <cstdint>
#include <cstring>

#include "core/base/myhash.h"
#include "core/base/myvm_pc.h"
#include "core/base/vq_error.h"

template <class T>
struct myhash_entry {
  int32_t hash;      // the key's hash at insertion
  myhash* key;
  T* value;
  myhash_entry* next;
};

// Chained hash table from myhash keys to myhash-derived values. A key matches
// when the stored hash equals its hash and the stored key `equals` it. The
// table grows (2n + 1 buckets) before an insertion that would reach the
// threshold floor(load x buckets).
template <class T>
class myclasshashtable {
 public:
  using entry = myhash_entry<T>;

  myclasshashtable(bool owns_keys, bool owns_values) : owns_keys_(owns_keys), owns_values_(owns_values) {
    init(11, 0.75f);
  }
  myclasshashtable(const myclasshashtable&) = delete;
  myclasshashtable& operator=(const myclasshashtable&) = delete;
  virtual ~myclasshashtable() {
    clear();
    g_myvm.free(buckets_);
  }

  // Empties the table and starts over with n buckets (0 counts as 1).
  void init(uint32_t n, float load);
  // Stores value under key; returns the replaced value (not deleted) or null.
  // A null key or value stores nothing.
  T* put(myhash* key, T* value);
  bool find(const myhash* key, T** out) const;
  bool remove(const myhash* key);
  void clear();
  void rehash();

  uint32_t count() const { return count_; }
  uint32_t bucket_count() const { return bucket_count_; }
  int32_t threshold() const { return threshold_; }
  float load() const { return load_; }

  // Calls f(key, value) for every entry, bucket by bucket.
  template <class F>
  void for_each(F&& f) const {
    for (uint32_t b = 0; b < bucket_count_; ++b)
      for (entry* e = buckets_[b]; e; e = e->next) f(e->key, e->value);
  }

 private:
  uint32_t bucket_of(int32_t hash) const { return (static_cast<uint32_t>(hash) & 0x7FFFFFFFu) % bucket_count_; }
  entry* find_entry(const myhash* key, entry*** link_out) const;
  void release(entry* e);
  static entry** alloc_buckets(uint32_t n);

  entry** buckets_ = nullptr;
  uint32_t bucket_count_ = 0;
  uint32_t count_ = 0;
  int32_t threshold_ = 0;
  float load_ = 0.75f;
  uint8_t owns_keys_;
  uint8_t owns_values_;
};

#include "core/base/myclasshashtable_impl.h"
