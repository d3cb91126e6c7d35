#pragma once
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/base/myhash.h"

// Growable byte string of the engine. Holds arbitrary bytes (NULs allowed);
// the buffer has capacity + 1 bytes and everything from `length` to
// `capacity` reads as zero. Storage comes from g_myvm.
class mystring : public myhash {
 public:
  static constexpr const char* class_name = "mystring";

  mystring() {}  // NOLINT: user-provided, so the inline buffer may stay uninitialised
  mystring(const char* text);  // NOLINT: implicit like the original
  mystring(const mystring& other);
  mystring(mystring&& other) noexcept;
  // Short text lives inline: nothing to free (font records die with every node).
  ~mystring() override {
    if (data_ && data_ != inline_) clear();
  }

  mystring& operator=(const mystring& other) {
    if (copy_inline(other)) return *this;
    return set(other);
  }
  mystring& operator=(mystring&& other) noexcept;
  mystring& operator=(const char* text) { return set_text(text); }
  mystring& operator+=(char c) { return add_char(c); }
  mystring& operator+=(const char* text) { return add_text(text); }
  mystring& operator+=(const mystring& other) {
    append(other);
    return *this;
  }

  bool is_a(const char* name) const override;
  // True for a non-null mystring with the same bytes.
  bool equals(const myobj* other) const override;
  // h = h*31 + signed byte, from the last byte to the first; cached.
  int32_t hash() const override;

  void clear();
  // Room for n more bytes; capacity grows in whole 32-byte steps.
  bool reserve(uint32_t n);
  bool assign_bytes(const void* bytes, uint32_t n);
  bool assign(const mystring& other);
  bool assign_text(const char* text);
  mystring& set(const mystring& other);
  mystring& set_text(const char* text);
  bool append_bytes(const void* bytes, uint32_t n) {
    // With room already there nothing moves, the string's own bytes included.
    if (n != 0 && bytes && n <= capacity_ - length_) {
      std::memmove(data_ + length_, bytes, n);
      length_ += n;
      data_[length_] = 0;
      hash_valid_ = 0;
      return true;
    }
    return append_bytes_growing(bytes, n);
  }
  bool append(const mystring& other);
  bool append_text(const char* text);
  bool append_char(char c) {
    if (length_ < capacity_) {
      data_[length_++] = c;
      data_[length_] = 0;
      hash_valid_ = 0;
      return true;
    }
    return append_bytes_growing(&c, 1);
  }
  // Writing in place: after reserve, up to capacity() - length() bytes may
  // be written from end_of_text() (the room is zero-filled), and
  // extend_length takes the first n of them into the text.
  char* end_of_text() { return data_ + length_; }
  void extend_length(uint32_t n) {
    if (n == 0) return;  // an empty string may have no buffer yet
    length_ += n;
    data_[length_] = 0;
    hash_valid_ = 0;
  }
  mystring& add_char(char c);
  mystring& add_text(const char* text);
  bool append_int(int32_t value);    // "%d"
  bool append_uint(uint32_t value);  // "%u"
  // Inserts at pos (<= length), then shortens to the first NUL (sync_length).
  bool insert_text(uint32_t pos, const char* text);
  char char_at(uint32_t pos) const;
  char at(uint32_t pos) const { return char_at(pos); }
  bool set_char(uint32_t pos, char c);
  // Overwrites bytes from index on, extending (zero-filled gap) as needed.
  bool write_at(uint32_t index, const char* bytes, uint32_t n);
  // Copies min(length, size) bytes; adds a NUL when fewer than size copied.
  void copy_to(char* dst, uint32_t size) const;
  // ASCII A-Z to a-z; bytes 0x80..0xFF stay.
  void to_lower();
  // Cuts the length at the first NUL; false when empty.
  bool sync_length();
  // Terminated text; shortens the string at an embedded NUL.
  const char* c_str();
  // Terminated text without shortening (stops at an embedded NUL).
  const char* c_str() const;
  // Hands the buffer (release with std::free) to the caller; string left empty.
  char* detach(uint32_t& out_length);
  // out = bytes [from, min(to, length)).
  void substring(uint32_t from, uint32_t to, mystring& out) const;
  // First occurrence of `count` pattern bytes (Knuth-Morris-Pratt); pos -1 if none.
  bool find(const char* pattern, int count, int& pos) const;

  const char* data() const { return data_; }
  // The text as a view; empty (never null) when there is none.
  std::string_view view() const { return {data_ ? data_ : "", length_}; }
  uint32_t length() const { return length_; }
  uint32_t capacity() const { return capacity_; }
  bool empty() const { return length_ == 0; }

 private:
  void drop_hash() { hash_valid_ = 0; }
  // Short text inline to inline, whole with its zero tail and cached hash,
  // which leaves what assign would; false (nothing done) for any other case.
  // Inline: style and font names are copied by the hundred with every
  // document. Text of 32 bytes stays out: a fresh string of that length gets
  // the next capacity step.
  bool copy_inline(const mystring& other) {
    if ((data_ && data_ != inline_) || other.data_ != other.inline_ || other.length_ == 0 ||
        other.length_ >= sizeof inline_ - 1 || &other == this)
      return false;
    std::memcpy(inline_, other.inline_, sizeof inline_);
    data_ = inline_;
    length_ = other.length_;
    capacity_ = other.capacity_;
    hash_ = other.hash_;
    hash_valid_ = other.hash_valid_;
    return true;
  }
  bool append_bytes_growing(const void* bytes, uint32_t n);

  // Takes other's text and leaves it empty.
  void take(mystring& other) noexcept;

  char* data_ = nullptr;     // capacity_ + 1 bytes, or null; inline_ for short text
  uint32_t length_ = 0;      // bytes of text
  uint32_t capacity_ = 0;    // usable bytes (buffer has one more)
  mutable int32_t hash_ = 0;
  mutable uint8_t hash_valid_ = 0;
  // The first growth step (32 bytes and the terminator) lives in the object:
  // style and font names are copied by the hundred with every document.
  char inline_[33];
};

// Unsigned byte order; a proper prefix is smaller.
int16_t compare_strings(const mystring& a, const mystring& b);
bool strings_equal(const mystring& a, const mystring& b);
bool strings_differ(const mystring& a, const mystring& b);
bool string_equals_text(const mystring& a, const char* text);
bool string_differs_from_text(const mystring& a, const char* text);
bool string_less(const mystring& a, const mystring& b);
bool string_greater(const mystring& a, const mystring& b);

inline bool operator==(const mystring& a, const mystring& b) { return strings_equal(a, b); }
inline bool operator==(const mystring& a, const char* text) { return string_equals_text(a, text); }
