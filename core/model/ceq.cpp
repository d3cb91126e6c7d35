#include "core/model/ceq.h"

#include <new>

#include "core/base/block_pool_allocator.h"
#include "core/model/ceq_info.h"
#include "core/model/ceq_kept_format.h"

void* ceq::operator new(size_t size) { return take_pooled_block(size); }

// Only a constructor that throws during a nothrow new gets here.
void ceq::operator delete(void* block, const std::nothrow_t&) noexcept { block_pool::give_back(block, sizeof(ceq)); }

bool ceq::is_a(const char* name) const { return name_is(name, class_name) || myobj::is_a(name); }

bool ceq::equals(const myobj* other) const { return other && other->is_a(class_name); }

uint32_t ceq::set_flags(uint32_t bits, bool set) {
  if (set) {
    flags |= bits;
  } else {
    flags &= ~bits;
  }
  return flags;
}

int32_t ceq::get_size_level() const {
  if (kind == ceq_kind_integral) {
    if (level == 3) return 8;
    if (level == 4) return 9;
  }
  return level;
}

// Styles with bit 0x20 (32 and up: the fixed faces) survive, and keep their
// explicit-style flag.
void ceq::reset_format(int32_t new_level) {
  spacing_class = 0;
  spacing_value = 0.0f;
  level = new_level;
  const bool keep_style = (style & 0x20) != 0;
  if (!keep_style) {
    style = 0;
    font.face.clear();
    font.face_flags = 0;
  }
  flags = (flags & ~ceq_flags_format_mask) | ceq_flags_initial;
  kept.reset();
  if (keep_style) flags |= ceq_flag_style;
}
