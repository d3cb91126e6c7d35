/*
 * Answers class-name queries by trying its own name before the base's, and draws storage from the
 * block pool.
 */
#include "core/model/ceq_info.h"

#include "core/base/block_pool_allocator.h"

bool ceq_info::is_a(const char* name) const { return name_is(name, class_name) || myobj::is_a(name); }

bool ceq_info::equals(const myobj*) const { return false; }

void* ceq_info::operator new(size_t size) { return take_pooled_block(size); }
