#include "core/base/mystring.h"

#include <charconv>
#include <cstring>

#include "core/base/myvm_pc.h"
#include "core/base/vq_error.h"

// Besides the documented invariant (zero bytes from length to capacity after
// growth) every operation keeps data_[length_] == 0, so the const c_str()
// can hand out the buffer as it is.

namespace {
// Offset of p inside [base, base + size], or -1 when p points elsewhere; used
// when a string is given its own bytes (which a reallocation would move).
int64_t offset_in(const char* base, uint32_t size, const void* p) {
  if (!base || !p) return -1;
  const char* c = static_cast<const char*>(p);
  if (c < base || c > base + size) return -1;
  return c - base;
}
}  // namespace

mystring::mystring(const char* text) { append_text(text); }

mystring::mystring(const mystring& other) : myhash() { assign(other); }

mystring::mystring(mystring&& other) noexcept : myhash() { take(other); }

mystring& mystring::operator=(mystring&& other) noexcept {
  if (this != &other) {
    clear();
    take(other);
  }
  return *this;
}

void mystring::take(mystring& other) noexcept {
  if (other.data_ == other.inline_) {
    std::memcpy(inline_, other.inline_, sizeof inline_);
    data_ = inline_;
  } else {
    data_ = other.data_;
  }
  length_ = other.length_;
  capacity_ = other.capacity_;
  hash_ = other.hash_;
  hash_valid_ = other.hash_valid_;
  other.data_ = nullptr;
  other.length_ = other.capacity_ = 0;
  other.hash_valid_ = 0;
}

bool mystring::is_a(const char* name) const { return name_is(name, class_name) || myhash::is_a(name); }

bool mystring::equals(const myobj* other) const {
  if (!other || !other->is_a(class_name)) return false;
  return compare_strings(*this, *static_cast<const mystring*>(other)) == 0;
}

// h = h x 31 + signed byte, last byte first, wrapping in 32 bits.
int32_t mystring::hash() const {
  if (!hash_valid_) {
    uint32_t h = 0;
    for (uint32_t i = length_; i-- > 0;) h = h * 31u + static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(data_[i])));
    hash_ = static_cast<int32_t>(h);
    hash_valid_ = 1;
  }
  return hash_;
}

void mystring::clear() {
  if (data_ && data_ != inline_) g_myvm.free(data_);
  data_ = nullptr;
  length_ = 0;
  capacity_ = 0;
  drop_hash();
}

// Capacity grows by whole 32-byte steps, at least one step beyond the
// shortfall: capacity + 32 x floor((length + n - capacity + 32) / 32).
bool mystring::reserve(uint32_t n) {
  const uint64_t need = uint64_t{length_} + n;
  if (need <= capacity_) return true;
  const uint64_t new_cap = capacity_ + 32 * ((need - capacity_ + 32) / 32);
  if (new_cap + 1 > myvm_pc::max_block) throw_vq_error(vq_err_out_of_memory);
  const size_t bytes = static_cast<size_t>(new_cap) + 1;
  char* p = nullptr;
  if (!data_ && bytes <= sizeof inline_) {
    p = inline_;  // short text needs no allocation
  } else if (data_ == inline_) {
    p = static_cast<char*>(g_myvm.alloc(bytes));
    if (p) std::memcpy(p, inline_, length_);
  } else {
    p = static_cast<char*>(data_ ? g_myvm.realloc(data_, bytes) : g_myvm.alloc(bytes));
  }
  if (!p) return false;
  data_ = p;
  std::memset(data_ + length_, 0, static_cast<size_t>(new_cap) + 1 - length_);
  capacity_ = static_cast<uint32_t>(new_cap);
  return true;
}

bool mystring::assign_bytes(const void* bytes, uint32_t n) {
  // Settings are copied onto documents that mostly hold them already: the
  // same bytes leave the string as it is, its hash included.
  if (n != 0 && n == length_ && bytes && std::memcmp(data_, bytes, n) == 0) return true;
  // An empty string takes short text straight into its inline buffer, as
  // the first growth step would.
  if (!data_ && bytes && n != 0 && n < sizeof inline_ - 1) {
    std::memcpy(inline_, bytes, n);
    std::memset(inline_ + n, 0, sizeof inline_ - n);
    data_ = inline_;
    length_ = n;
    capacity_ = sizeof inline_ - 1;
    drop_hash();
    return true;
  }
  if (offset_in(data_, capacity_, bytes) >= 0 && bytes && n) {
    mystring copy;
    copy.append_bytes(bytes, n);
    *this = std::move(copy);
    return true;
  }
  // A fresh string of n bytes gets capacity 32 x floor((n + 32) / 32): when
  // the buffer already has exactly that, it is kept instead of freed and
  // made again (styles and font names are copied between documents by the
  // hundred), and the string ends up the same.
  if (bytes && n > 0 && data_ && capacity_ == 32 * ((uint64_t{n} + 32) / 32)) {
    std::memcpy(data_, bytes, n);
    if (length_ > n) std::memset(data_ + n, 0, length_ - n);
    data_[n] = 0;
    length_ = n;
    drop_hash();
    return true;
  }
  clear();
  if (bytes && n > 0) return append_bytes(bytes, n);
  return true;
}

bool mystring::assign(const mystring& other) {
  if (&other == this || copy_inline(other)) return true;
  return assign_bytes(other.data_, other.length_);
}

bool mystring::assign_text(const char* text) { return assign_bytes(text, text ? static_cast<uint32_t>(std::strlen(text)) : 0); }

mystring& mystring::set(const mystring& other) {
  assign(other);
  return *this;
}

mystring& mystring::set_text(const char* text) {
  assign_text(text);
  return *this;
}

bool mystring::append_bytes_growing(const void* bytes, uint32_t n) {
  if (!bytes || n == 0) return true;
  const int64_t self = offset_in(data_, capacity_, bytes);
  if (!reserve(n)) return false;
  const void* src = self >= 0 ? data_ + self : bytes;
  std::memmove(data_ + length_, src, n);
  length_ += n;
  data_[length_] = 0;
  drop_hash();
  return true;
}

bool mystring::append(const mystring& other) { return append_bytes(other.data_, other.length_); }

bool mystring::append_text(const char* text) {
  if (!text) return true;
  return append_bytes(text, static_cast<uint32_t>(std::strlen(text)));
}


mystring& mystring::add_char(char c) {
  append_char(c);
  return *this;
}

mystring& mystring::add_text(const char* text) {
  append_text(text);
  return *this;
}

bool mystring::append_int(int32_t value) {
  char buf[16];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  return append_bytes(buf, static_cast<uint32_t>(r.ptr - buf));
}

bool mystring::append_uint(uint32_t value) {
  char buf[16];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  return append_bytes(buf, static_cast<uint32_t>(r.ptr - buf));
}

bool mystring::insert_text(uint32_t pos, const char* text) {
  if (!text || pos > length_) return false;
  const uint32_t n = static_cast<uint32_t>(std::strlen(text));
  if (n == 0) {
    sync_length();
    return true;
  }
  if (offset_in(data_, capacity_, text) >= 0) {
    mystring copy(text);
    return insert_text(pos, copy.data_);
  }
  if (!reserve(n)) return false;
  std::memmove(data_ + pos + n, data_ + pos, length_ - pos);
  std::memcpy(data_ + pos, text, n);
  length_ += n;
  data_[length_] = 0;
  drop_hash();
  sync_length();
  return true;
}

char mystring::char_at(uint32_t pos) const { return (data_ && pos < length_) ? data_[pos] : 0; }

bool mystring::set_char(uint32_t pos, char c) {
  if (pos >= length_) return false;
  data_[pos] = c;
  drop_hash();
  return true;
}

bool mystring::write_at(uint32_t index, const char* bytes, uint32_t n) {
  if (!bytes || n == 0) return false;
  const uint64_t end = uint64_t{index} + n;
  if (end > UINT32_MAX) throw_vq_error(vq_err_out_of_memory);
  const int64_t self = offset_in(data_, capacity_, bytes);
  if (end > length_ && !reserve(static_cast<uint32_t>(end - length_))) return false;
  const char* src = self >= 0 ? data_ + self : bytes;
  // The gap between the old end and index reads as zero bytes.
  if (index > length_) std::memset(data_ + length_, 0, index - length_);
  std::memmove(data_ + index, src, n);
  if (end > length_) {
    length_ = static_cast<uint32_t>(end);
    data_[length_] = 0;
  }
  drop_hash();
  return true;
}

void mystring::copy_to(char* dst, uint32_t size) const {
  if (!dst || size == 0) return;
  const uint32_t n = length_ < size ? length_ : size;
  if (n) std::memcpy(dst, data_, n);
  if (n < size) dst[n] = 0;
}

void mystring::to_lower() {
  for (uint32_t i = 0; i < length_; ++i) {
    if (data_[i] >= 'A' && data_[i] <= 'Z') data_[i] = static_cast<char>(data_[i] - 'A' + 'a');
  }
  drop_hash();
}

bool mystring::sync_length() {
  if (length_ == 0 || !data_) return false;
  data_[length_] = 0;
  length_ = static_cast<uint32_t>(std::strlen(data_));
  drop_hash();
  return true;
}

const char* mystring::c_str() {
  if (!data_ || length_ == 0) return "";
  sync_length();
  return data_;
}

const char* mystring::c_str() const { return (!data_ || length_ == 0) ? "" : data_; }

char* mystring::detach(uint32_t& out_length) {
  out_length = length_;
  sync_length();
  char* p = data_;
  if (p == inline_) {
    p = static_cast<char*>(g_myvm.alloc(sizeof inline_));
    if (!p) {
      out_length = 0;
      return nullptr;
    }
    std::memcpy(p, inline_, sizeof inline_);
  }
  data_ = nullptr;
  length_ = capacity_ = 0;
  drop_hash();
  return p;
}

void mystring::substring(uint32_t from, uint32_t to, mystring& out) const {
  if (&out == this) {
    mystring tmp;
    substring(from, to, tmp);
    out = std::move(tmp);
    return;
  }
  out.clear();
  const uint32_t end = to < length_ ? to : length_;
  if (from < end) out.append_bytes(data_ + from, end - from);
}

// Knuth-Morris-Pratt; the failure table has `count` int32 entries from g_myvm.
bool mystring::find(const char* pattern, int count, int& pos) const {
  pos = -1;
  if (length_ == 0 || !data_ || !pattern || count <= 0) return false;
  const uint32_t m = static_cast<uint32_t>(count);
  if (m > length_) return false;
  auto* fail = static_cast<int32_t*>(g_myvm.alloc(size_t{m} * sizeof(int32_t)));
  fail[0] = -1;
  for (uint32_t i = 1; i < m; ++i) {
    int32_t k = fail[i - 1];
    while (k >= 0 && pattern[k + 1] != pattern[i]) k = fail[k];
    fail[i] = (pattern[k + 1] == pattern[i]) ? k + 1 : -1;
  }
  int32_t q = -1;  // index of the last matched pattern byte
  bool found = false;
  for (uint32_t i = 0; i < length_; ++i) {
    while (q >= 0 && pattern[q + 1] != data_[i]) q = fail[q];
    if (pattern[q + 1] == data_[i]) ++q;
    if (static_cast<uint32_t>(q + 1) == m) {
      pos = static_cast<int>(i - m + 1);
      found = true;
      break;
    }
  }
  g_myvm.free(fail);
  return found;
}

int16_t compare_strings(const mystring& a, const mystring& b) {
  const uint32_t n = a.length() < b.length() ? a.length() : b.length();
  if (n) {
    const int r = std::memcmp(a.data(), b.data(), n);
    if (r != 0) return r < 0 ? -1 : 1;
  }
  if (a.length() != b.length()) return a.length() < b.length() ? -1 : 1;
  return 0;
}

bool strings_equal(const mystring& a, const mystring& b) { return compare_strings(a, b) == 0; }
bool strings_differ(const mystring& a, const mystring& b) { return compare_strings(a, b) != 0; }
bool string_equals_text(const mystring& a, const char* text) { return compare_strings(a, mystring(text)) == 0; }
bool string_differs_from_text(const mystring& a, const char* text) { return !string_equals_text(a, text); }
bool string_less(const mystring& a, const mystring& b) { return compare_strings(a, b) < 0; }
bool string_greater(const mystring& a, const mystring& b) { return compare_strings(a, b) > 0; }
