#pragma once
// A map of at most `capacity` entries that, when full, forgets the entry
// used least recently to make room: a cache in front of a costly answer that
// holds its working set at any count, where one emptied whole when it fills
// pays the cost for every key again, each time round.
#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

namespace vq::platform {

template <class Key, class Value, class Hash = std::hash<Key>>
class lru_map {
 public:
  explicit lru_map(std::size_t capacity) : capacity_(capacity == 0 ? 1 : capacity) {}

  // The value kept for the key, now the most recently used; null when none is.
  Value* find(const Key& key) {
    const auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    order_.splice(order_.begin(), order_, it->second);
    return &it->second->second;
  }

  // Keeps the value for the key (replacing one kept) as the most recently
  // used, forgetting the least recently used entry when the map is full.
  Value& put(const Key& key, Value value) {
    if (Value* kept = find(key)) return *kept = std::move(value);
    if (order_.size() >= capacity_) {
      index_.erase(order_.back().first);
      order_.pop_back();
    }
    order_.emplace_front(key, std::move(value));
    index_.emplace(key, order_.begin());
    return order_.front().second;
  }

  void clear() {
    index_.clear();
    order_.clear();
  }
  std::size_t size() const { return order_.size(); }
  std::size_t capacity() const { return capacity_; }

 private:
  using entry = std::pair<Key, Value>;
  std::size_t capacity_;
  std::list<entry> order_;  // most recently used first
  std::unordered_map<Key, typename std::list<entry>::iterator, Hash> index_;
};

}  // namespace vq::platform
