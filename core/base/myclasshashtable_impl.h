#pragma once
// Member definitions of myclasshashtable<T>; included by myclasshashtable.h only.

template <class T>
typename myclasshashtable<T>::entry** myclasshashtable<T>::alloc_buckets(uint32_t n) {
  if (uint64_t{n} * sizeof(entry*) > myvm_pc::max_block) throw_vq_error(vq_err_out_of_memory);
  const size_t bytes = size_t{n} * sizeof(entry*);
  auto** b = static_cast<entry**>(g_myvm.alloc(bytes));
  std::memset(static_cast<void*>(b), 0, bytes);
  return b;
}

template <class T>
void myclasshashtable<T>::init(uint32_t n, float load) {
  if (buckets_) {
    clear();
    g_myvm.free(buckets_);
    buckets_ = nullptr;
  }
  if (n == 0) n = 1;
  buckets_ = alloc_buckets(n);
  bucket_count_ = n;
  count_ = 0;
  load_ = load;
  threshold_ = static_cast<int32_t>(load * static_cast<float>(n));
}

template <class T>
typename myclasshashtable<T>::entry* myclasshashtable<T>::find_entry(const myhash* key, entry*** link_out) const {
  if (!key || !buckets_) return nullptr;
  const int32_t h = key->hash();
  entry** link = &buckets_[bucket_of(h)];
  for (entry* e = *link; e; link = &e->next, e = e->next) {
    if (e->hash == h && e->key && e->key->equals(key)) {
      if (link_out) *link_out = link;
      return e;
    }
  }
  return nullptr;
}

template <class T>
T* myclasshashtable<T>::put(myhash* key, T* value) {
  if (!value || !key) return nullptr;
  if (entry* e = find_entry(key, nullptr)) {
    T* old = e->value;
    e->value = value;
    return old;
  }
  if (static_cast<int64_t>(count_) >= threshold_) rehash();
  auto* e = static_cast<entry*>(g_myvm.alloc(sizeof(entry)));
  e->hash = key->hash();
  e->key = key;
  e->value = value;
  entry*& head = buckets_[bucket_of(e->hash)];
  e->next = head;
  head = e;
  ++count_;
  return nullptr;
}

template <class T>
bool myclasshashtable<T>::find(const myhash* key, T** out) const {
  entry* e = find_entry(key, nullptr);
  if (e && out) *out = e->value;
  return e != nullptr;
}

// Deletes what the table owns of one entry, each object once (a key that is
// also its value is deleted once when either flag covers it), then the entry.
template <class T>
void myclasshashtable<T>::release(entry* e) {
  const bool same = static_cast<const void*>(e->key) == static_cast<const void*>(e->value);
  if (same) {
    if (owns_keys_ || owns_values_) delete e->value;
  } else {
    if (owns_values_) delete e->value;
    if (owns_keys_) delete e->key;
  }
  g_myvm.free(e);
}

template <class T>
bool myclasshashtable<T>::remove(const myhash* key) {
  entry** link = nullptr;
  entry* e = find_entry(key, &link);
  if (!e) return false;
  *link = e->next;
  --count_;
  release(e);
  return true;
}

template <class T>
void myclasshashtable<T>::clear() {
  // Every bucket of an empty table is empty: a document's nudge table, most
  // often empty, is cleared as each equation is read and again when it goes.
  if (count_ == 0) return;
  for (uint32_t b = 0; b < bucket_count_; ++b) {
    entry* e = buckets_[b];
    buckets_[b] = nullptr;
    while (e) {
      entry* next = e->next;
      release(e);
      e = next;
    }
  }
  count_ = 0;
}

// 11, 23, 47, 95, ... buckets; entries move from the last old bucket to the
// first, each to the head of its new chain.
template <class T>
void myclasshashtable<T>::rehash() {
  const uint64_t wanted = uint64_t{bucket_count_} * 2 + 1;
  if (wanted > UINT32_MAX) throw_vq_error(vq_err_out_of_memory);
  const uint32_t new_count = static_cast<uint32_t>(wanted);
  entry** fresh = alloc_buckets(new_count);
  for (uint32_t b = bucket_count_; b-- > 0;) {
    entry* e = buckets_[b];
    while (e) {
      entry* next = e->next;
      const uint32_t nb = (static_cast<uint32_t>(e->hash) & 0x7FFFFFFFu) % new_count;
      e->next = fresh[nb];
      fresh[nb] = e;
      e = next;
    }
  }
  g_myvm.free(buckets_);
  buckets_ = fresh;
  bucket_count_ = new_count;
  threshold_ = static_cast<int32_t>(load_ * static_cast<float>(new_count));
}
