#pragma once
#include <cstddef>
#include <cstdint>
#include <new>

#include "core/base/block_pool.h"
#include "core/base/myobj.h"

// Base of a node's info records (and of the editor's undo records). A record
// belongs to its node and is deleted with it; `equals` is always false.
class ceq_info : public myobj {
 public:
  static constexpr const char* class_name = "ceq_info";

  ceq_info() { ++t_live_records; }
  ceq_info(const ceq_info& other) : myobj(other) { ++t_live_records; }
  ceq_info& operator=(const ceq_info&) = default;
  ~ceq_info() override { --t_live_records; }
  // Records made on this thread and not yet destroyed (leak checks in tests).
  static int64_t live_count() { return t_live_records; }
  // Records come from the thread's block pool, as nodes do; the virtual
  // destructor hands the size of the record's own class back.
  static void* operator new(size_t size);
  static void* operator new(size_t size, const std::nothrow_t&) noexcept { return block_pool::take(size); }
  static void operator delete(void* block, size_t size) noexcept { block_pool::give_back(block, size); }
  bool is_a(const char* name) const override;
  bool equals(const myobj* other) const override;

 private:
  static inline thread_local int64_t t_live_records = 0;
};
