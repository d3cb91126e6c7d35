#include "core/native/native_font_dictionary.h"

#include "core/services/text_hash.h"

int32_t native_font_dictionary::intern(const std::string& face) {
  int32_t hash = text_hash(face);
  std::vector<entry>& bucket = buckets_[static_cast<uint32_t>(hash) % bucket_count];
  for (auto it = bucket.rbegin(); it != bucket.rend(); ++it)
    if (it->hash == hash && it->name == face) return it->index;
  bucket.push_back({hash, next_index_, face});
  return next_index_++;
}

std::vector<std::pair<int32_t, std::string>> native_font_dictionary::lines() const {
  std::vector<std::pair<int32_t, std::string>> out;
  // Most texts name no face: the hundred buckets are not walked for nothing.
  if (next_index_ == 0) return out;
  for (const auto& bucket : buckets_)
    for (auto it = bucket.rbegin(); it != bucket.rend(); ++it) out.emplace_back(it->index, it->name);
  return out;
}

void native_font_dictionary::clear() {
  // Every entry took an index: none taken, none to drop (each write clears
  // an empty dictionary at its start).
  if (next_index_ == 0) return;
  for (auto& bucket : buckets_) bucket.clear();
  next_index_ = 0;
}

native_font_dictionary& writer_font_dictionary() {
  static native_font_dictionary dictionary;
  return dictionary;
}
