/*
 * Serves heap requests through malloc, realloc and free, and turns a refused or failed one into a
 * thrown vq_error, so callers need no null check after a nonzero alloc.
 */
#include "core/base/myvm_pc.h"

#include <cstdlib>

#include "core/base/vq_error.h"

myvm_pc g_myvm;

// After fail_after(2), two requests pass and the third throws; zero-size allocs and null reallocs
// return before they are counted.
bool myvm_pc::should_fail() {
  if (!failing_armed_) return false;
  if (fail_remaining_ > 0) {
    --fail_remaining_;
    return false;
  }
  return true;
}

void* myvm_pc::alloc(size_t size) {
  if (size == 0) return nullptr;
  if (size > max_block || should_fail()) throw_vq_error(vq_err_out_of_memory);
  void* p = std::malloc(size);
  if (!p) throw_vq_error(vq_err_out_of_memory);
  return p;
}

void* myvm_pc::realloc(void* block, size_t size) {
  if (!block) return nullptr;
  // A zero size would free the block in some runtimes; keep one byte instead.
  if (size == 0) size = 1;
  // Either throw leaves the old block allocated and still the caller's to free.
  if (size > max_block || should_fail()) throw_vq_error(vq_err_out_of_memory);
  void* p = std::realloc(block, size);
  if (!p) throw_vq_error(vq_err_out_of_memory);
  return p;
}

void myvm_pc::free(void* block) {
  if (myvm_markers::is_marker(block)) return;
  std::free(block);
}

void myvm_pc::fail_after(uint32_t n) {
  failing_armed_ = true;
  fail_remaining_ = n;
}

void myvm_pc::reset_for_tests() {
  failing_armed_ = false;
  fail_remaining_ = 0;
}
