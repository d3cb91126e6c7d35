/*
 * Copies, clears and grows an argument list whose overflow entries and copied bytes live outside
 * the inline slots.
 */
#include "core/native/native_args.h"

#include <algorithm>

native_args::native_args(std::initializer_list<std::string_view> args) {
  for (std::string_view a : args) push_view(a);
}

native_args::native_args(const native_args& other)
    : more_(other.more_), count_(other.count_), copies_(other.copies_) {
  // Copied arguments hold an offset, not a pointer, so they stay right against this list's own
  // copies_.
  std::copy_n(other.inline_.begin(), std::min(count_, k_inline), inline_.begin());
}

native_args& native_args::operator=(const native_args& other) {
  if (this == &other) return *this;
  more_ = other.more_;
  count_ = other.count_;
  copies_ = other.copies_;
  std::copy_n(other.inline_.begin(), std::min(count_, k_inline), inline_.begin());
  return *this;
}

void native_args::clear() {
  count_ = 0;
  more_.clear();
  copies_.clear();
}

void native_args::push_more(const char* data, uint32_t offset, uint32_t size) {
  more_.push_back({data, offset, size});
  ++count_;
}

void native_args::push_copy(std::string_view bytes) {
  // Pushed before the append, so the offset is the old end of copies_.
  push(nullptr, static_cast<uint32_t>(copies_.size()), static_cast<uint32_t>(bytes.size()));
  copies_.append(bytes);
}

void native_args::append_to_last(char c) {
  copies_.push_back(c);
  // The last argument must come from push_copy, so that its bytes end where copies_ ends.
  ++slot(count_ - 1).size;
}
