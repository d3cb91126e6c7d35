#pragma once
// The arguments of one list ("(...)" or "[...]") as the lexer reads them:
// views into the text where the bytes stand as read, and copies only for an
// argument whose escapes drop a backslash. Up to k_inline arguments need no
// heap at all, so reading an element allocates nothing for its arguments.
// Views point into the text being read: use the arguments while it lives.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class native_args {
 public:
  static constexpr size_t k_inline = 16;

  native_args() = default;
  // Copies keep their own bytes (views stay views of the text).
  native_args(const native_args& other);
  native_args& operator=(const native_args& other);
  // Views of the given texts (tests and callers building a list by hand).
  native_args(std::initializer_list<std::string_view> args);

  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  std::string_view operator[](size_t i) const {
    const entry& e = slot(i);
    return {e.data ? e.data : copies_.data() + e.offset, e.size};
  }
  void clear();

  // An argument that is a view of bytes the caller keeps alive.
  void push_view(std::string_view bytes) {
    // A view of nothing still needs a non-null pointer to mark it as a view.
    push(bytes.data() ? bytes.data() : "", 0, static_cast<uint32_t>(bytes.size()));
  }
  // An argument copied into the list's own buffer; append_to_last adds to it.
  void push_copy(std::string_view bytes);
  void append_to_last(char c);

  class iterator {
   public:
    iterator(const native_args* args, size_t i) : args_(args), i_(i) {}
    std::string_view operator*() const { return (*args_)[i_]; }
    iterator& operator++() {
      ++i_;
      return *this;
    }
    bool operator!=(const iterator& other) const { return i_ != other.i_; }

   private:
    const native_args* args_;
    size_t i_;
  };
  iterator begin() const { return {this, 0}; }
  iterator end() const { return {this, count_}; }

 private:
  // `data` null: the bytes lie at `offset` in copies_ (which may move as it grows).
  // Plain data: the inline slots past count_ are never read, so they are
  // left unset.
  struct entry {
    const char* data;
    uint32_t offset;
    uint32_t size;
  };
  entry& slot(size_t i) { return i < k_inline ? inline_[i] : more_[i - k_inline]; }
  const entry& slot(size_t i) const { return i < k_inline ? inline_[i] : more_[i - k_inline]; }
  // Field by field: a whole entry built on the stack and copied in one
  // piece stalls on the store it has just been written with.
  void push(const char* data, uint32_t offset, uint32_t size) {
    if (count_ < k_inline) [[likely]] {
      entry& e = inline_[count_++];
      e.data = data;
      e.offset = offset;
      e.size = size;
      return;
    }
    push_more(data, offset, size);
  }
  void push_more(const char* data, uint32_t offset, uint32_t size);

  std::array<entry, k_inline> inline_;
  std::vector<entry> more_;
  size_t count_ = 0;
  std::string copies_;
};
