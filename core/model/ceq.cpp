#include "core/model/ceq.h"

#include <new>

#include "core/base/block_pool.h"
#include "core/model/ceq_info.h"
#include "core/model/ceq_kept_format.h"

namespace {
// Serial number of the next node; its id and hash.
int32_t g_node_counter = 0;
int64_t g_live_nodes = 0;
}  // namespace

int32_t ceq::next_id() { return g_node_counter; }
void ceq::reset_id_counter(int32_t value) { g_node_counter = value; }
int64_t ceq::live_count() { return g_live_nodes; }

void* ceq::operator new(size_t size) {
  void* block = block_pool::take(size);
  if (!block) throw std::bad_alloc();
  return block;
}

void* ceq::operator new(size_t size, const std::nothrow_t&) noexcept { return block_pool::take(size); }

void ceq::operator delete(void* block, size_t size) noexcept { block_pool::give_back(block, size); }

// Only a constructor that throws during a nothrow new gets here.
void ceq::operator delete(void* block, const std::nothrow_t&) noexcept { block_pool::give_back(block, sizeof(ceq)); }

ceq* ceq::create(int32_t kind, int32_t subtype, int32_t value) { return new (std::nothrow) ceq(kind, subtype, value); }

ceq::ceq(int32_t kind_, int32_t subtype_, int32_t value_)
    : id(g_node_counter++), kind(kind_), subtype(subtype_), value(value_) {
  ++g_live_nodes;
}

ceq::~ceq() {
  --g_live_nodes;
  delete info;
  info = nullptr;
}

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
