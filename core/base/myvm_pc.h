#pragma once
#include <cstddef>
#include <cstdint>

#include "core/base/myvm.h"

// The heap allocator behind g_myvm: malloc/realloc/free with failures thrown
// as vq_error code 1. Text measuring no longer hangs off the allocator: it
// uses the font service's measuring context (see mychar::measure).
class myvm_pc final : public myvm {
 public:
  // Largest single request honoured; bigger ones fail as out of memory
  // (the original interface took int32 sizes).
  static constexpr size_t max_block = size_t{0x7FFFFFFF};

  constexpr myvm_pc() = default;
  ~myvm_pc() override = default;

  void* alloc(size_t size) override;
  void* realloc(void* block, size_t size) override;
  void free(void* block) override;

  // Test hook: let `n` more requests succeed, then fail every request
  // until reset_for_tests().
  void fail_after(uint32_t n);
  void reset_for_tests();

 private:
  bool should_fail();
  bool failing_armed_ = false;
  uint32_t fail_remaining_ = 0;
};

// The one allocator of the own library (constant-initialised: usable from any
// static initialiser).
extern myvm_pc g_myvm;
