#pragma once
#include <cstddef>
#include <cstdint>

// Allocator interface of the own library. Every string and container buffer
// goes through it, so an exhausted heap surfaces as vq_error code 1.
class myvm {
 public:
  virtual ~myvm() = default;
  // Size 0 gives null; failure throws vq_error(vq_err_out_of_memory).
  virtual void* alloc(size_t size) = 0;
  // A null block gives null without allocating; failure throws code 1.
  virtual void* realloc(void* block, size_t size) = 0;
  // Ignores the empty-marker values (myvm_markers below).
  virtual void free(void* block) = 0;
};

// Marker pointer values that containers may pass to free(); they are never
// real blocks. Compared as whole pointer values (no 32-bit assumption).
namespace myvm_markers {
inline bool is_marker(const void* p) {
  const uintptr_t v = reinterpret_cast<uintptr_t>(p);
  return v == 0 || v == 1 || v == uintptr_t{0xFFFFFFFFu} || v == uintptr_t{0xEDEDEDEDu};
}
}  // namespace myvm_markers
