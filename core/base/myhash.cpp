/*
 * Supplies the class-name test and a constant default hash.
 */
#include "core/base/myhash.h"

bool myhash::is_a(const char* name) const { return name_is(name, class_name) || myobj::is_a(name); }

int32_t myhash::hash() const { return 0; }
