#include "core/native/native_args.h"

native_args::native_args(std::initializer_list<std::string_view> args) {
  for (std::string_view a : args) push_view(a);
}

std::string_view native_args::operator[](size_t i) const {
  const entry& e = slot(i);
  return {e.data ? e.data : copies_.data() + e.offset, e.size};
}

void native_args::clear() {
  count_ = 0;
  more_.clear();
  copies_.clear();
}

void native_args::push(const entry& e) {
  if (count_ < k_inline) {
    inline_[count_] = e;
  } else {
    more_.push_back(e);
  }
  ++count_;
}

void native_args::push_view(std::string_view bytes) {
  // A view of nothing still needs a non-null pointer to mark it as a view.
  push({bytes.data() ? bytes.data() : "", 0, static_cast<uint32_t>(bytes.size())});
}

void native_args::push_copy(std::string_view bytes) {
  push({nullptr, static_cast<uint32_t>(copies_.size()), static_cast<uint32_t>(bytes.size())});
  copies_.append(bytes);
}

void native_args::append_to_last(char c) {
  copies_.push_back(c);
  ++slot(count_ - 1).size;
}
